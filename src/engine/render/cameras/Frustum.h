#pragma once
#include "base/Math.h"

namespace Engine {

/// A world-space axis-aligned box, for culling.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// The same box by its centre and half its size along each axis: the form in which a placement carries a box.
struct CentredBox {
    Vec3 centre{0};
    Vec3 half{0};
};

/// The six planes of a view-projection's clip volume (z from 0 to 1), each as (normal, offset) with the inside
/// positive: what a camera sees, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Whether any of the box may be in view; a box that only nears a corner outside may count as in view.
    bool Touches(const CentredBox& box) const {
        for (int i = 0; i < 6; ++i) {
            // The box's corner furthest along the plane's normal lies `reach` beyond its centre.
            const float reach = glm::dot(spans[i], box.half);
            if (glm::dot(Vec3(planes[i]), box.centre) + planes[i].w + reach < 0) return false;
        }
        return true;
    }
    bool Touches(const Bounds& box) const {
        return Touches(CentredBox{(box.min + box.max) * 0.5f, (box.max - box.min) * 0.5f});
    }

private:
    Vec4 planes[6];
    // Each plane's normal with its signs dropped.
    Vec3 spans[6];
};

}  // namespace Engine
