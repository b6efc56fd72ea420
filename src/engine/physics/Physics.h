#pragma once
// Ray casts against the colliders of every loaded scene. There is no simulation: colliders only answer rays.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class Physics {
public:
    static constexpr uint32_t kAllLayers = ~0u;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit of a collider whose node's layer is in `layerMask`; a ray's direction need not
    /// have unit length; one without a direction hits nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             uint32_t layerMask = kAllLayers);
    /// Every hit, nearest first (equal distances keep the order in which the colliders were enabled). `hits` is
    /// replaced and keeps its capacity.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kUnlimited,
                           uint32_t layerMask = kAllLayers);
    /// Whether a node's layer is in a mask; layers outside 0..31 are in no mask but the full one.
    static bool InMask(int layer, uint32_t layerMask);

private:
    friend class Collider;
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
};

}  // namespace Engine
