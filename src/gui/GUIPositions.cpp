// The position conversions of the interface root.
#include "engine/input/Input.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"

namespace Dravik {

GUIManager::CoordSpace GUIManager::GetSpace(const Engine::Node* node) {
    if (!node) return CoordSpace::ScreenSpace;
    // Either sign is enough: the layer or a rectangle.
    if (node->Layer() == Engine::LayerFromName("UI") || node->GetComponent<Engine::RectTransform>())
        return CoordSpace::UISpace;
    return CoordSpace::WorldSpace;
}

// Every conversion goes in two steps, from the source to the screen and from there to the target,
// so each space needs only its own way in and out.
Engine::Vec3 GUIManager::PositionConvert(Engine::Vec3 position, CoordSpace from, CoordSpace to) {
    // Equal spaces need no camera and keep the depth as it is.
    if (from == to) return position;
    const Engine::SceneCamera* ui = Engine::SceneCamera::FirstEnabled<Engine::CanvasCamera>();
    const Engine::SceneCamera* world = Engine::SceneCamera::FirstEnabled<Engine::WorldCamera>();
    const Engine::Node* root = RootRect();
    Engine::Vec3 screen = position;
    switch (from) {
        case CoordSpace::UISpaceLocal:
            if (!ui || !root) return position;
            // The local point is first taken to interface world coordinates through the root,
            // since the camera projects only those.
            screen = ui->WorldToScreen(root->TransformPoint(position));
            break;
        case CoordSpace::UISpace:
            if (!ui) return position;
            screen = ui->WorldToScreen(position);
            break;
        case CoordSpace::WorldSpace:
            if (!world) return position;
            screen = world->WorldToScreen(position);
            break;
        case CoordSpace::ScreenSpace: break;
    }
    // Drops the depth; the ray cases below set their own distance, while ScreenSpace returns the
    // full projected point.
    const Engine::Vec2 pixel(screen);
    switch (to) {
        case CoordSpace::ScreenSpace: return screen;
        case CoordSpace::UISpaceLocal: {
            if (!ui || !root) return position;
            Engine::Vec3 local = root->InverseTransformPoint(ui->ScreenPointToRay(pixel).At(1));
            // The point on the ray need not lie in the root's plane, so its local depth is
            // flattened.
            local.z = 0;
            return local;
        }
        case CoordSpace::UISpace: return ui ? ui->ScreenPointToRay(pixel).At(1) : position;
        case CoordSpace::WorldSpace: return world ? world->ScreenPointToRay(pixel).At(100) : position;
    }
    // Reached only for a `to` value outside the enumeration.
    return position;
}

Engine::Vec3 GUIManager::PositionConvert(const Engine::Node* node, CoordSpace to) {
    if (!node)
        return PositionConvert(Engine::Vec3(Engine::Input::Main().PointerPosition(), 0), CoordSpace::ScreenSpace, to);
    return PositionConvert(node->WorldPosition(), GetSpace(node), to);
}

// Only a rectangle makes the node an interface one here; unlike in GetSpace, the layer is not
// considered.
GUIManager::MultispacePosition::MultispacePosition(Engine::Node* node)
    : MultispacePosition(
          node, node && node->GetComponent<Engine::RectTransform>() ? CoordSpace::UISpace : CoordSpace::WorldSpace) {}

GUIManager::MultispacePosition::MultispacePosition(Engine::Node* node, CoordSpace space) {
    // Without a node the defaults stay: the zero point in UISpace, which GetPosition then converts
    // like any other.
    if (!node) return;
    target = node;
    sourceSpace = space;
    lastPosition = node->WorldPosition();
}

Engine::Vec3 GUIManager::MultispacePosition::GetPosition(CoordSpace space) {
    // A hidden object has no place on screen: it is left at the last place it was seen.
    if (target && target->ActiveInHierarchy()) lastPosition = target->WorldPosition();
    // Converted on each call from the stored place, so the result follows camera movement even
    // after the node has gone.
    return PositionConvert(lastPosition, sourceSpace, space);
}

}  // namespace Dravik
