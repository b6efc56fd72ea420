/*
 * Picks random points in boxes and compares boxes by their minimum and maximum corners. Colliders
 * are first turned into world-space boxes from the node position, centre offset and raw size, so
 * the intersection tests take no account of a node's rotation or scale.
 */
#include "core_ext/geometry/ExBounds.h"

#include "core_ext/geometry/ExVectors.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Node.h"

namespace Dravik {

Engine::Vec3 ExBounds::GetRandomPoint(const Bounds& box, bool yAsZero) {
    return box.center +
           (yAsZero ? ExVectors::RandomXZ(box.size, -0.5f, 0.5f) : ExVectors::RandomXYZ(box.size, -0.5f, 0.5f));
}

Engine::Vec3 ExCollider::GetRandomPoint(const Engine::BoxCollider* collider, bool yAsZero, bool local,
                                        const Engine::Node* target) {
    if (!collider) return Engine::Vec3(0);
    const Engine::Vec3 p = ExBounds::GetRandomPoint({collider->center, collider->size}, yAsZero);
    // The point is already in the collider's own space. Any other request goes through world
    // space, and a target is ignored unless local is set.
    if (local && !target) return p;
    const Engine::Vec3 world = collider->GetNode().TransformPoint(p);
    return local ? target->InverseTransformPoint(world) : world;
}

Engine::Vec3 ExCollider::GetPoint(const Engine::BoxCollider& collider, bool local) {
    const Engine::Node* node = &collider.GetNode();
    return (local ? node->LocalPosition() : node->WorldPosition()) + collider.center;
}

std::optional<Bounds> ExCollider::GetIntersect(const Engine::BoxCollider& a, const Engine::BoxCollider& b) {
    return GetIntersect(Bounds{GetPoint(a, false), a.size}, Bounds{GetPoint(b, false), b.size});
}

std::optional<Bounds> ExCollider::GetIntersect(const Bounds& a, const Bounds& b) {
    const Engine::Vec3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    for (int i = 0; i < 3; ++i) {
        // The strict comparison lets boxes that share just a face, edge or corner pass, with size
        // 0 on the touching axis.
        if (aMin[i] > bMax[i] || bMin[i] > aMax[i]) return std::nullopt;
    }
    Bounds overlap;
    for (int i = 0; i < 3; ++i) {
        const float start = std::max(aMin[i], bMin[i]);
        // Spans 0 to 2 and 1 to 4 give start 1, size 1 and centre 1.5; spans 0 to 2 and 2 to 5
        // give size 0 at 2.
        const float size = std::max(std::min(aMax[i], bMax[i]) - start, 0.0f);
        overlap.size[i] = size;
        overlap.center[i] = start + size / 2;
    }
    return overlap;
}

bool ExCollider::GetIntersectFact(const Engine::BoxCollider& a, const Engine::BoxCollider& b) {
    return GetIntersect(a, b).has_value();
}

bool ExCollider::IsInside(const Bounds& a, const Bounds& b) {
    const Engine::Vec3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    // Borders count as inside, so a box lies within itself.
    return aMin.x >= bMin.x && aMin.z >= bMin.z && aMax.x <= bMax.x && aMax.z <= bMax.z;
}

bool ExCollider::IsInside(Engine::Vec3 point, const Bounds& box) {
    const Engine::Vec3 min = box.Min(), max = box.Max();
    return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z;
}

}  // namespace Dravik
