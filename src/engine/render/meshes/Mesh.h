#pragma once
// A generated mesh: vertices with texture points and colours, and triangle lists (submeshes) over them.
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "engine/render/cameras/Frustum.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {

/// Plain data in its owner's local units. Submesh i is a list of triangles, three indices each, into `vertices`;
/// an index past the vertices is an error when the mesh is drawn. `bounds` is what RecalculateBounds last found.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> submeshes;
    Bounds bounds;

    /// The box around every vertex; a mesh without vertices gets an empty box at the origin.
    void RecalculateBounds();
    bool Empty() const { return vertices.empty(); }
};

}  // namespace Engine
