#pragma once
// Finds the interface graphics under the pointer for the event system: those below its node that catch rays, front
// first. Placed on a canvas; a canvas further down with a ray caster of its own answers for its part itself. A
// subclass may filter or replace the hits after calling Raycast.
#include "engine/input/Raycaster.h"

namespace Engine {

class Graphic;

class GraphicRaycaster : public Raycaster {
    DESCRIBED(GraphicRaycaster, Raycaster)

public:
    bool IsInterface() const override { return true; }
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;

private:
    std::vector<Graphic*> graphics;
};

}  // namespace Engine
