#pragma once
// The shape of a scene object for ray casts. Only enabled colliders on active objects are hit; the node's layer
// decides which layer masks see it. A subclass that overrides OnEnable or OnDisable calls the base, which enrols it
// with the ray casts.
#include <optional>

#include "base/Math.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// Where a ray met a collider: the point and outward surface normal in world space, and the distance along the
/// ray from its origin in world units.
struct RaycastHit {
    Ref<Engine::Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;

    /// The collider's node, or nullptr when the collider is gone.
    Node* GetNode() const;
};

class Collider : public Component {
    DESCRIBED(Collider, Component)

public:
    /// The shape's centre in the node's local space.
    Vec3 center{0};
    /// A trigger marks a shape that walkers may step into, as a unit approaching the object does; rays meet it
    /// as any other, so a tap still reaches it.
    bool isTrigger = false;

    /// The first point where the ray enters the shape within `maxDistance`; a ray that starts inside the shape
    /// does not hit it. `ray.direction` must have unit length.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
