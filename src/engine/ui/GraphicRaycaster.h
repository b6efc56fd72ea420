#pragma once
// Finds the interface graphics under the pointer for the event system: those of the canvas it sits on (with the
// canvases drawn with it) that catch rays, front first, so that whatever is drawn on top of a button takes its
// taps. On a node without a canvas it finds nothing.
#include <vector>

#include "engine/input/Raycaster.h"

namespace Engine {

class Graphic;

class GraphicRaycaster : public Raycaster {
    DESCRIBED(GraphicRaycaster, Raycaster)

public:
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    bool IsInterface() const override { return true; }

private:
    std::vector<Graphic*> graphics;
};

}  // namespace Engine
