/*
 * Casts into a private list, lets OnRaycast handlers edit it, and only then appends it to the
 * caller's results. A cast that hits nothing raises OnEmptyRaycast instead and adds nothing.
 */
#include "town/GraphicRaycasterRestricted.h"

#include "base/Describe.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(GraphicRaycasterRestricted)

void GraphicRaycasterRestricted::Describe(Engine::Type<GraphicRaycasterRestricted>& /*type*/) {}

void GraphicRaycasterRestricted::Raycast(const Engine::PointerEventData& data,
                                         std::vector<Engine::RaycastResult>& results) {
    // The base appends to the list it is given; only this caster's own hits are filtered.
    std::vector<Engine::RaycastResult> own;
    Engine::GraphicRaycaster::Raycast(data, own);
    if (own.empty()) {
        OnEmptyRaycast.Raise(data);
        return;
    }
    OnRaycast.Raise(own, data);
    if (own.empty()) {
        Engine::RaycastResult swallowed;
        swallowed.node = Engine::Ref<Engine::Node>(GameCamera::Transform() ? GameCamera::Transform() : NodePtr());
        swallowed.raycaster = Engine::Ref<Engine::Raycaster>(this);
        swallowed.screenPosition = data.position;
        own.push_back(swallowed);
    }
    results.insert(results.end(), own.begin(), own.end());
}

}  // namespace Dravik
