#include "engine/render/CanvasGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "platform/graphics/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

const std::array<Vertex, 4> kQuad{};

struct Placed {
    int layer;
    int order;
    float z;
};

std::vector<uint32_t> SortedOrder(RenderQueue& queue) {
    queue.Sort();
    return {queue.DrawOrder().begin(), queue.DrawOrder().end()};
}

TEST(RenderQueueSort, LayerThenOrderThenFarFirstThenSubmission) {
    // Each row: items in submission order and the expected drawing order (indices into the row).
    struct Case {
        std::vector<Placed> items;
        std::vector<uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {{{1, 0, 0}, {0, 0, 0}}, {1, 0}},                  // layer beats submission
        {{{0, 5, 0}, {0, -5, 0}, {0, 0, 0}}, {1, 2, 0}},   // negative orders sort first
        {{{1, -100, 0}, {0, 100, 0}}, {1, 0}},             // layer beats order
        {{{0, 0, 1}, {0, 0, 9}, {0, 0, 5}}, {1, 2, 0}},    // equal orders: farther along the view axis first
        {{{0, 1, 9}, {0, 0, 1}}, {1, 0}},                  // order beats depth
        {{{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}, {0, 1, 2}},    // ties keep submission order
        {{{0, INT32_MAX, 0}, {0, INT32_MIN, 0}}, {1, 0}},  // the whole 32-bit range
        {{{0, 0, NAN}, {0, 0, 0}}, {0, 1}},                // a broken position sorts as depth 0
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        RenderQueue queue;
        // A texture each, so that no two quads join into one item.
        std::vector<Texture> textures(cases[c].items.size());
        for (size_t i = 0; i < textures.size(); ++i) {
            const Placed& item = cases[c].items[i];
            queue.AddQuad({Material::Normal().get(), &textures[i], {item.layer, item.order, {0, 0, item.z}}}, kQuad);
        }
        EXPECT_EQ(SortedOrder(queue), cases[c].expected) << "case " << c;
    }
}

TEST(RenderQueueSort, DepthFollowsTheCameraAxis) {
    RenderQueue queue;
    for (const Vec3 forward : {Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        queue.Clear(forward);
        queue.AddQuad({Material::Normal().get(), nullptr, {0, 0, {0, 0, 0}}}, kQuad);
        queue.AddQuad({Material::Normal().get(), nullptr, {0, 0, {5, 0, 0}}}, kQuad);
        EXPECT_EQ(SortedOrder(queue), forward.x > 0 ? (std::vector<uint32_t>{1, 0}) : (std::vector<uint32_t>{0, 1}));
    }
}

TEST(RenderQueueSort, QuadsInARowOfOneStateAndDepthAreOneItem) {
    RenderQueue queue;
    const Material* m = Material::Normal().get();
    Texture other;
    queue.AddQuad({m, nullptr, {0, 0, {1, 2, 3}}}, kQuad);
    queue.AddQuads({m, nullptr, {0, 0, {7, 8, 3}}}, 2);     // joins: same depth along z
    queue.AddQuad({m, nullptr, {0, 0, {0, 0, 4}}}, kQuad);  // deeper: an item of its own
    queue.AddQuad({m, nullptr, {0, 1, {0, 0, 4}}}, kQuad);  // another order
    queue.AddQuad({m, &other, {0, 1, {0, 0, 4}}}, kQuad);   // another texture
    const int group = queue.AddGroup({0, 1, {0, 0, 4}});
    queue.AddQuad({m, &other, {0, 1, {0, 0, 4}}}, kQuad);         // a group came between: it must sort between them
    queue.AddQuad({m, &other, {0, 1, {0, 0, 4}}, group}, kQuad);  // inside the group
    EXPECT_EQ(queue.ItemCount(), 6u);
    EXPECT_EQ(queue.Vertices().size(), 32u);
    // Far first: the deeper quad, then the joined three, then order 1.
    EXPECT_EQ(SortedOrder(queue), (std::vector<uint32_t>{1, 0, 2, 3, 5, 4}));
    queue.BuildBatches();
    ASSERT_EQ(queue.Batches().size(), 2u);
    EXPECT_EQ(queue.Batches()[0].indexCount, 30u);
}

TEST(RenderQueueSort, GroupSortsAsOneItemAtItsRootKey) {
    RenderQueue queue;
    const Material* m = Material::Normal().get();
    queue.AddQuad({m, nullptr, {0, 6, {}}}, kQuad);  // 0
    const int group = queue.AddGroup({0, 5, {}});
    queue.AddQuad({m, nullptr, {0, 100, {}}, group}, kQuad);   // 1
    queue.AddQuad({m, nullptr, {0, -100, {}}, group}, kQuad);  // 2
    queue.AddQuad({m, nullptr, {0, 4, {}}}, kQuad);            // 3
    queue.AddQuad({m, nullptr, {0, 5, {}}}, kQuad);            // 4: same key as the group, submitted later
    const int inner = queue.AddGroup({0, 0, {}}, group);
    queue.AddQuad({m, nullptr, {0, 50, {}}, inner}, kQuad);   // 5
    queue.AddQuad({m, nullptr, {0, -50, {}}, inner}, kQuad);  // 6
    // Inside the group: -100, then the inner group at 0 (its -50 before its 50), then 100.
    EXPECT_EQ(SortedOrder(queue), (std::vector<uint32_t>{3, 2, 6, 5, 1, 4, 0}));
}

TEST(RenderQueueSort, BadIdsAndDeepNestingThrow) {
    RenderQueue queue;
    EXPECT_THROW(queue.AddQuad({Material::Normal().get(), nullptr, {}, 3}, kQuad), std::out_of_range);
    EXPECT_THROW(queue.AddQuad({Material::Normal().get(), nullptr, {}, -1, 0}, kQuad), std::out_of_range);
    const uint32_t triangle[3] = {0, 1, 7};
    EXPECT_THROW(queue.AddMesh({Material::Normal().get()}, kQuad, triangle), std::out_of_range);
    int group = -1;
    EXPECT_THROW(for (int i = 0; i < RenderQueue::kMaxGroupDepth + 1; ++i) group = queue.AddGroup({}, group),
                 std::out_of_range);
}

class RenderQueueBatches : public ::testing::Test {
protected:
    RenderQueue queue;
    Texture first, second;
    const Material* normal = Material::Normal().get();
    const Material* additive = Material::Additive().get();
};

TEST_F(RenderQueueBatches, MergeOnlyConsecutiveItemsOfOneState) {
    const int clip = queue.AddClip({0, 0, 10, 10});
    queue.AddQuad({normal, &first, {0, 0}}, kQuad);
    queue.AddQuad({normal, &first, {0, 1}}, kQuad);
    queue.AddQuad({normal, &second, {0, 2}}, kQuad);
    queue.AddQuad({additive, &second, {0, 3}}, kQuad);
    queue.AddQuad({additive, &second, {0, 4}, -1, clip}, kQuad);
    queue.AddQuad({normal, &first, {0, 5}}, kQuad);
    // Out of submission order, but sorting puts it between the first two: still one batch with them.
    queue.AddQuad({normal, &first, {0, 0}}, kQuad);
    queue.Sort();
    queue.BuildBatches();
    const auto& batches = queue.Batches();
    ASSERT_EQ(batches.size(), 5u);
    EXPECT_EQ(batches[0].indexCount, 18u);
    EXPECT_EQ(batches[1].texture, &second);
    EXPECT_EQ(batches[2].material, additive);
    EXPECT_EQ(batches[3].clip, (PixelRect{0, 0, 10, 10}));
    EXPECT_EQ(batches[4].firstIndex, 36u);
    EXPECT_EQ(queue.Indices().size(), 42u);
}

TEST_F(RenderQueueBatches, IndicesFollowDrawingOrderOverSubmittedVertices) {
    std::array<Vertex, 3> triangle{};
    const uint32_t mesh[] = {2, 1, 0, 0};  // a trailing partial triangle is dropped
    queue.AddQuad({normal, nullptr, {0, 1}}, kQuad);
    queue.AddMesh({normal, nullptr, {0, 0}}, triangle, mesh);
    queue.Sort();
    queue.BuildBatches();
    ASSERT_EQ(queue.Batches().size(), 1u);
    EXPECT_EQ(queue.Indices(), (std::vector<uint32_t>{6, 5, 4, 0, 1, 2, 2, 3, 0}));
}

TEST_F(RenderQueueBatches, UnchangedCanvasIsCopiedWithoutRebuilding) {
    CanvasGeometry canvas;
    auto build = [&] {
        canvas.Begin();
        const int clip = canvas.AddClip({1, 2, 3, 4});
        canvas.AddQuads(normal, &first, -1, 2)[0].x = 7;
        canvas.AddQuads(normal, &first, -1, 1);
        canvas.AddQuads(normal, &first, clip, 1);
        canvas.End();
    };
    for (int frame = 0; frame < 3; ++frame) {
        if (canvas.Dirty()) build();
        queue.Clear();
        queue.AddClip({9, 9, 9, 9});
        queue.AddQuad({normal, &first, {0, 10}}, kQuad);
        queue.AddCanvas(canvas, {0, 5});
        queue.Sort();
        queue.BuildBatches();
    }
    EXPECT_EQ(canvas.Builds(), 1u);
    ASSERT_EQ(canvas.Runs().size(), 2u);
    ASSERT_EQ(queue.Batches().size(), 3u);
    EXPECT_EQ(queue.Batches()[0].indexCount, 18u);
    EXPECT_EQ(queue.Batches()[1].clip, (PixelRect{1, 2, 3, 4}));
    EXPECT_EQ(queue.Vertices()[4].x, 7);
    canvas.MarkDirty();
    EXPECT_TRUE(canvas.Dirty());
}

}  // namespace
}  // namespace Engine
