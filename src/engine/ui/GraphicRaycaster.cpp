/*
 * Turns the canvas graphics lying under the pointer into hits for the event system. The shared
 * front-first list from Canvas is narrowed to the graphics whose ray caster up the hierarchy is
 * this one, and each hit takes its depth from its place in the shared list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

DESCRIBE(GraphicRaycaster)

void GraphicRaycaster::Describe(Type<GraphicRaycaster>&) {}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    graphics.clear();
    Canvas::GraphicsAt(data.position, graphics);
    // Every interface ray caster sees the same front-first list, so depths agree across canvases.
    const int count = static_cast<int>(graphics.size());
    for (int i = 0; i < count; ++i) {
        Graphic* graphic = graphics[static_cast<size_t>(i)];
        if (graphic->GetNode().GetComponentInParent<GraphicRaycaster>() != this) continue;
        RaycastResult& result = results.emplace_back();
        result.node = Ref<Node>(&graphic->GetNode());
        result.raycaster = Ref<Raycaster>(this);
        // With five graphics the front one gets 5 and the last 1; skipped ones still use up their
        // number.
        result.depth = count - i;
        const Canvas* canvas = graphic->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        result.worldPosition = Vec3(data.position / scale, 0);
        result.screenPosition = data.position;
    }
}

}  // namespace Engine
