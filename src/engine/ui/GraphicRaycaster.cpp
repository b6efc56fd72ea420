#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

DESCRIBE(GraphicRaycaster)
void GraphicRaycaster::Describe(Type<GraphicRaycaster>&) {}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* own = GetNode().GetComponent<Canvas>();
    if (!own) return;
    Canvas* root = own->RootCanvas();
    graphics.clear();
    Canvas::GraphicsAt(data.position, graphics);
    // Graphics come front first over every canvas; the depth keeps that order among several ray casters.
    const int count = static_cast<int>(graphics.size());
    for (int i = 0; i < count; ++i) {
        Graphic* graphic = graphics[static_cast<size_t>(i)];
        Canvas* canvas = graphic->GetCanvas();
        if (!canvas || canvas->RootCanvas() != root) continue;
        RaycastResult& result = results.emplace_back();
        result.node = Ref<Node>(&graphic->GetNode());
        result.depth = count - i;
        result.screenPosition = data.position;
    }
}

}  // namespace Engine
