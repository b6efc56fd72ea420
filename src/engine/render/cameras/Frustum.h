#pragma once
#include "base/Math.h"

namespace Engine {

/// A world-space axis-aligned box, for culling.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// The six planes of a view-projection's clip volume (z from 0 to 1), each as (normal, offset) with the inside
/// positive: what a camera sees, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Whether any of the box may be in view; a box that only nears a corner outside may count as in view.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            // The box's corner furthest along the plane's normal.
            const Vec3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                           plane.z >= 0 ? box.max.z : box.min.z};
            if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
        }
        return true;
    }

private:
    Vec4 planes[6];
};

}  // namespace Engine
