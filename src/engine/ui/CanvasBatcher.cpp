/*
 * Gathers a canvas's quads as separate draws, then emits them reordered so that equal material,
 * texture and clip end up side by side. Begin empties the lists, Add hands out vertex space that
 * the caller fills, and Write reads those vertices back for bounds, so filling must be finished
 * before Write.
 */
#include "engine/ui/CanvasBatcher.h"

#include <algorithm>
#include <cstring>

#include "engine/render/CanvasGeometry.h"

namespace Engine {

void CanvasBatcher::Begin() {
    vertices.clear();
    draws.clear();
    keys.clear();
}

Vertex* CanvasBatcher::Add(const Material* material, const Texture* texture, int clip, uint32_t vertexCount) {
    const auto first = static_cast<uint32_t>(vertices.size());
    draws.push_back({material, texture, clip, first, vertexCount, {}, 0, 0});
    vertices.resize(vertices.size() + vertexCount);
    return vertices.data() + first;
}

// Returns the index in `keys` of the first draw that batches alike. `draw` must be an element of
// `draws`, since a new key is stored as its offset in that vector.
int CanvasBatcher::KeyOf(const Draw& draw) {
    for (size_t k = 0; k < keys.size(); ++k) {
        const Draw& other = draws[keys[k]];
        if (other.material == draw.material && other.texture == draw.texture && other.clip == draw.clip)
            return static_cast<int>(k);
    }
    keys.push_back(static_cast<uint32_t>(&draw - draws.data()));
    return static_cast<int>(keys.size()) - 1;
}

void CanvasBatcher::Write(CanvasGeometry& geometry) {
    for (Draw& draw : draws) {
        Vec2 min{vertices[draw.firstVertex].x, vertices[draw.firstVertex].y}, max = min;
        for (uint32_t i = draw.firstVertex; i < draw.firstVertex + draw.vertexCount; ++i) {
            min = glm::min(min, Vec2(vertices[i].x, vertices[i].y));
            max = glm::max(max, Vec2(vertices[i].x, vertices[i].y));
        }
        draw.bounds = Rect::FromMinMax(min, max);
        draw.key = KeyOf(draw);
    }
    // A draw lies one level above every earlier draw it overlaps that batches differently, and level with those
    // that batch alike: drawing level by level keeps each overlapping pair in order.
    for (size_t i = 0; i < draws.size(); ++i) {
        // Say A has key 0, B key 1 over A, and C key 0. If C overlaps B, the depths are 0, 1, 2
        // and nothing merges; if C touches only A, it gets depth 0 and is written right after A,
        // ahead of B.
        Draw& draw = draws[i];
        for (size_t j = 0; j < i; ++j) {
            const Draw& below = draws[j];
            if (!below.bounds.Overlaps(draw.bounds)) continue;
            draw.depth = std::max(draw.depth, below.depth + (below.key == draw.key ? 0 : 1));
        }
    }
    order.resize(draws.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    // Overlapping draws of equal depth share a key, so the final comparison by index keeps them in
    // the order they were added; std::sort alone would not.
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
        const Draw &x = draws[a], &y = draws[b];
        if (x.depth != y.depth) return x.depth < y.depth;
        if (x.key != y.key) return x.key < y.key;
        return a < b;
    });
    for (uint32_t index : order) {
        const Draw& draw = draws[index];
        Vertex* out = geometry.AddQuads(draw.material, draw.texture, draw.clip, draw.vertexCount / 4);
        std::memcpy(out, vertices.data() + draw.firstVertex, draw.vertexCount * sizeof(Vertex));
    }
}

}  // namespace Engine
