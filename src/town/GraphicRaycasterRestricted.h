#pragma once
#include <vector>

#include "base/Event.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Dravik {

/// The interface ray caster of the town's canvases: its hits pass through `OnRaycast`, where the camera's
/// restrictions may remove them. When every hit was removed the press is swallowed: a single hit on the camera
/// rig stands in, so neither the interface nor the map receives it.
class GraphicRaycasterRestricted : public Engine::GraphicRaycaster {
    DESCRIBED(GraphicRaycasterRestricted, Engine::GraphicRaycaster)

public:
    static inline Engine::Event<std::vector<Engine::RaycastResult>&, const Engine::PointerEventData&> OnRaycast;
    static inline Engine::Event<const Engine::PointerEventData&> OnEmptyRaycast;

    void Raycast(const Engine::PointerEventData& data, std::vector<Engine::RaycastResult>& results) override;
};

}  // namespace Dravik
