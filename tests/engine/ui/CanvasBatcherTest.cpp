#include <gtest/gtest.h>

#include "engine/render/CanvasGeometry.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasBatcher.h"
#include "platform/graphics/Texture.h"

namespace Engine {
namespace {

struct Square {
    const Texture* texture;
    Rect at;
};

// Batches squares and answers, run by run, which texture it draws and how many squares.
std::vector<std::pair<const Texture*, uint32_t>> Runs(const std::vector<Square>& squares) {
    CanvasBatcher batcher;
    CanvasGeometry geometry;
    batcher.Begin();
    for (const Square& s : squares) {
        Vertex* v = batcher.Add(Material::Normal().get(), s.texture, -1, 4);
        const Vec2 min = s.at.Min(), max = s.at.Max();
        v[0] = {min.x, min.y};
        v[1] = {max.x, min.y};
        v[2] = {max.x, max.y};
        v[3] = {min.x, max.y};
    }
    geometry.Begin();
    batcher.Write(geometry);
    geometry.End();
    std::vector<std::pair<const Texture*, uint32_t>> runs;
    for (const auto& run : geometry.Runs()) runs.emplace_back(run.texture, run.vertexCount / 4);
    return runs;
}

TEST(CanvasBatcher, DrawsThatDoNotOverlapGatherAndOverlappingOnesKeepTheirOrder) {
    const Texture slots, icons;
    using RunList = std::vector<std::pair<const Texture*, uint32_t>>;
    // A row of slots, each with an icon on it: two runs instead of six.
    EXPECT_EQ(Runs({{&slots, {0, 0, 10, 10}},
                    {&icons, {1, 1, 8, 8}},
                    {&slots, {20, 0, 10, 10}},
                    {&icons, {21, 1, 8, 8}},
                    {&slots, {40, 0, 10, 10}},
                    {&icons, {41, 1, 8, 8}}}),
              (RunList{{&slots, 3}, {&icons, 3}}));
    // A slot over an icon over a slot: each must stay above the one before.
    EXPECT_EQ(Runs({{&slots, {0, 0, 10, 10}}, {&icons, {5, 5, 10, 10}}, {&slots, {10, 10, 10, 10}}}),
              (RunList{{&slots, 1}, {&icons, 1}, {&slots, 1}}));
    // Touching edges do not overlap.
    EXPECT_EQ(Runs({{&slots, {0, 0, 10, 10}}, {&icons, {10, 0, 10, 10}}, {&slots, {20, 0, 10, 10}}}),
              (RunList{{&slots, 2}, {&icons, 1}}));
}

}  // namespace
}  // namespace Engine
