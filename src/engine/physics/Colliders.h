#pragma once
// The three collider shapes. Each is defined in its node's local space and follows the node's placement; a
// sphere and a capsule stay round under uneven scale, taking the largest scale across them. A box may be flat (a
// card); a node scaled to nothing, or a radius of 0, is never hit.
#include "engine/physics/Collider.h"

namespace Engine {

/// A box, possibly rotated and unevenly scaled with its node.
class BoxCollider : public Collider {
    DESCRIBED(BoxCollider, Collider)

public:
    /// Edge lengths in local units.
    Vec3 size{1};

    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
};

class SphereCollider : public Collider {
    DESCRIBED(SphereCollider, Collider)

public:
    float radius = 0.5f;

    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
};

enum class CapsuleAxis : uint8_t { X, Y, Z };

/// A cylinder with round caps along one local axis; `height` includes the caps, and a height below twice the
/// radius makes a sphere.
class CapsuleCollider : public Collider {
    DESCRIBED(CapsuleCollider, Collider)

public:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;

    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace Engine
