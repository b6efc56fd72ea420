#pragma once
// Axis-aligned boxes and box colliders: random points inside, intersections, containment on the ground plane.
#include <optional>

#include "base/Math.h"

namespace Engine {
class BoxCollider;
class Node;
}  // namespace Engine

namespace Dravik {

/// An axis-aligned box by centre and size.
struct Bounds {
    Engine::Vec3 center{0};
    Engine::Vec3 size{0};
    Engine::Vec3 Min() const { return center - size * 0.5f; }
    Engine::Vec3 Max() const { return center + size * 0.5f; }
    bool operator==(const Bounds&) const = default;
};

class ExBounds {
public:
    /// A uniform point inside the box; with yAsZero it keeps the centre's height.
    static Engine::Vec3 GetRandomPoint(const Bounds& box, bool yAsZero);
};

/// Box colliders as boxes. A missing collider gives the zero vector where a point is asked for.
class ExCollider {
public:
    /// A random point inside the collider: in its own space (local without a target), in world space, or in the
    /// target's space (local with a target).
    static Engine::Vec3 GetRandomPoint(const Engine::BoxCollider* collider, bool yAsZero, bool local = false,
                                       const Engine::Node* target = nullptr);
    /// The node's position (local or world) plus the collider's centre offset, not rotated or scaled.
    static Engine::Vec3 GetPoint(const Engine::BoxCollider& collider, bool local);
    static std::optional<Bounds> GetIntersect(const Engine::BoxCollider& a, const Engine::BoxCollider& b);
    /// The overlap of two boxes; touching counts as intersecting.
    static std::optional<Bounds> GetIntersect(const Bounds& a, const Bounds& b);
    static bool GetIntersectFact(const Engine::BoxCollider& a, const Engine::BoxCollider& b);
    /// Whether a lies within b on the ground plane (y is not looked at).
    static bool IsInside(const Bounds& a, const Bounds& b);
    static bool IsInside(Engine::Vec3 point, const Bounds& box);
};

}  // namespace Dravik
