#include "engine/input/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"

namespace Engine {

DESCRIBE(PhysicsRaycaster)

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) { type.Field("eventMask", &PhysicsRaycaster::eventMask); }

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    if (!camera) return;
    const Vec2 viewport = camera->ScreenToViewport(data.position);
    if (viewport.x < 0 || viewport.y < 0 || viewport.x > 1 || viewport.y > 1) return;
    Physics::RaycastAll(camera->ScreenPointToRay(data.position), hits, Physics::kUnlimited, eventMask);
    for (const RaycastHit& hit : hits) {
        RaycastResult& result = results.emplace_back();
        result.node = Ref<Node>(hit.GetNode());
        result.raycaster = Ref<Raycaster>(this);
        result.distance = hit.distance;
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = data.position;
    }
}

}  // namespace Engine
