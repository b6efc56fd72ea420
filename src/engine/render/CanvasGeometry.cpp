/*
 * Collects a canvas's quads into one vertex array split into runs of equal state. Begin empties
 * it, AddClip and AddQuads fill it, and End clears the dirty mark and counts the build.
 */
#include "engine/render/CanvasGeometry.h"

#include <stdexcept>

namespace Engine {

void CanvasGeometry::Begin() {
    vertices.clear();
    runs.clear();
    clips.clear();
    building = true;
}

int CanvasGeometry::AddClip(const PixelRect& rect) {
    clips.push_back(rect);
    return static_cast<int>(clips.size()) - 1;
}

Vertex* CanvasGeometry::AddQuads(const Material* material, const Texture* texture, int clip, uint32_t count) {
    if (!building) throw std::logic_error("canvas geometry: quads added outside Begin and End");
    if (clip >= static_cast<int>(clips.size())) throw std::out_of_range("canvas geometry: unknown clip");
    const auto first = static_cast<uint32_t>(vertices.size());
    // Only the last run can grow, since its vertices end where the new ones begin: 2 quads and
    // then 1 more of the same state give one run of 12 vertices.
    if (!runs.empty() && runs.back().material == material && runs.back().texture == texture && runs.back().clip == clip)
        runs.back().vertexCount += count * 4;
    else
        runs.push_back({material, texture, clip, first, count * 4});
    vertices.resize(vertices.size() + count * 4);
    return vertices.data() + first;
}

void CanvasGeometry::End() {
    building = false;
    dirty = false;
    ++builds;
}

}  // namespace Engine
