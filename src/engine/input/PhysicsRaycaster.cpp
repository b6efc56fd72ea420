/*
 * Turns the pointer position into a ray through the node's camera and adds one RaycastResult for
 * each physics hit, using the member `hits` as the query's buffer.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/cameras/SceneCamera.h"

namespace Engine {

DESCRIBE(PhysicsRaycaster)

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) { type.Field("eventMask", &PhysicsRaycaster::eventMask); }

SceneCamera* PhysicsRaycaster::Camera() const { return GetNode().GetComponent<SceneCamera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    const SceneCamera* camera = Camera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Vec2 viewport = camera->ScreenToViewport(data.position);
    // The edges count as inside: a viewport x of exactly 1 still casts, 1.01 does not.
    if (viewport.x < 0 || viewport.y < 0 || viewport.x > 1 || viewport.y > 1) return;
    Physics::RaycastAll(camera->ScreenPointToRay(data.position), hits, Physics::kUnlimited,
                        eventMask & camera->CullingMask());
    for (const RaycastHit& hit : hits) {
        // Results are appended, so entries already in the list stay. `depth` is left at 0, which
        // leaves `distance` to order these hits among themselves.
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
