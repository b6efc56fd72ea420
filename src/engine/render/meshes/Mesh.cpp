/*
 * Fits a mesh's box to its vertices.
 */
#include "engine/render/meshes/Mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    Vec3 low{vertices.front().x, vertices.front().y, vertices.front().z}, high = low;
    for (const Vertex& v : vertices) {
        low = glm::min(low, Vec3(v.x, v.y, v.z));
        high = glm::max(high, Vec3(v.x, v.y, v.z));
    }
    bounds = {low, high};
}

}  // namespace Engine
