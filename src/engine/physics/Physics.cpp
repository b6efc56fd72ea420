/*
 * Answers ray casts by testing every enabled collider in one shared list. Colliders enter and
 * leave that list through Register and Unregister. Both casts first bring the ray to unit length,
 * then skip colliders by layer and leave the geometry to Intersect; one keeps the nearest hit, the
 * other collects and sorts them all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// In the order they were enabled; a collider leaves the list when it is disabled or destroyed.
std::vector<Collider*>& Enabled() {
    // Holds bare pointers, so a collider has to be unregistered before its memory goes.
    static std::vector<Collider*> colliders;
    return colliders;
}

// The ray with a unit direction, or nothing for one that cannot hit anything.
std::optional<Ray> Usable(const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (!std::isfinite(length) || length < 1e-12f || !std::isfinite(glm::dot(ray.origin, ray.origin)))
        return std::nullopt;
    // Infinity passes, as it is the default limit, and so does 0.
    if (std::isnan(maxDistance) || maxDistance < 0) return std::nullopt;
    return Ray{ray.origin, ray.direction / length};
}

}  // namespace

void Physics::Register(Collider& collider) { Enabled().push_back(&collider); }

void Physics::Unregister(Collider& collider) { std::erase(Enabled(), &collider); }

bool Physics::InMask(int layer, uint32_t layerMask) {
    if (layerMask == kAllLayers) return true;
    // The range is checked before the shift, which is undefined for a negative count or one of 32
    // and more. Layer 3 is in mask 8.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& given, float maxDistance, uint32_t layerMask) {
    const std::optional<Ray> ray = Usable(given, maxDistance);
    if (!ray) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (const Collider* collider : Enabled()) {
        if (!InMask(collider->GetNode().Layer(), layerMask)) continue;
        // The limit shrinks to the best hit so far, so farther colliders can give up early.
        const float limit = nearest ? nearest->distance : maxDistance;
        std::optional<RaycastHit> hit = collider->Intersect(*ray, limit);
        // Strictly nearer, so on a tie the collider enabled first wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

void Physics::RaycastAll(const Ray& given, std::vector<RaycastHit>& hits, float maxDistance, uint32_t layerMask) {
    // Cleared before the ray is checked, so an unusable ray leaves no old hits behind.
    hits.clear();
    const std::optional<Ray> ray = Usable(given, maxDistance);
    if (!ray) return;
    for (const Collider* collider : Enabled()) {
        if (!InMask(collider->GetNode().Layer(), layerMask)) continue;
        if (std::optional<RaycastHit> hit = collider->Intersect(*ray, maxDistance)) hits.push_back(*hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace Engine
