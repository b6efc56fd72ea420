#include "gui/pointers/TargetCover.h"

#include <vector>

#include "base/Describe.h"

#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "gui/backgrounds/WindowBackground.h"

namespace Dravik {

DESCRIBE(PointerBackdrop)

void PointerBackdrop::Describe(Engine::Type<PointerBackdrop>&) {}

namespace {

/// Whether `front` comes after `back` in the depth-first order of their drawing canvas, so that it is drawn later,
/// over it. Neither is inside the other.
bool DrawnLater(const Engine::Node& front, const Engine::Node& back) {
    std::vector<const Engine::Node*> backPath;
    for (const Engine::Node* n = &back; n; n = n->Parent()) backPath.push_back(n);
    for (const Engine::Node* n = &front; n->Parent(); n = n->Parent()) {
        const Engine::Node* parent = n->Parent();
        for (size_t i = 1; i < backPath.size(); ++i)
            if (backPath[i] == parent) return n->SiblingIndex() > backPath[i - 1]->SiblingIndex();
    }
    return false;
}

/// Whether a hit is on a backdrop of pointers, or on the veil that lies just below one.
bool OnBackdrop(const Engine::Node& hit) {
    if (hit.GetComponentInParent<PointerBackdrop>()) return true;
    const auto* veil = hit.GetComponentInParent<WindowBackground>();
    const Engine::Node* parent = veil ? veil->GetNode().Parent() : nullptr;
    if (!parent) return false;
    const auto above = static_cast<size_t>(veil->GetNode().SiblingIndex() + 1);
    return above < parent->ChildCount() && parent->Child(above)->GetComponent<PointerBackdrop>();
}

/// Brings the interface's layout and what takes taps up to date, since frames that are not drawn leave them as
/// they were.
void PrepareInterface() {
    if (const auto* camera = Engine::SceneCamera::FirstEnabled<Engine::CanvasCamera>())
        Engine::Canvas::PrepareAll(camera->Interface());
}

}  // namespace

bool TargetCover::IsCovered(Engine::Node& target, const Engine::Node* ignored) {
    PrepareInterface();
    if (const auto* rect = target.GetComponent<Engine::RectTransform>()) {
        Engine::Canvas* canvas = target.GetComponentInParent<Engine::Canvas>();
        if (!canvas) return false;
        const Engine::Rect bounds = rect->WorldBounds();
        const Engine::Vec2 centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        // A part of the interface slid off the screen (the town's buttons under a screen that hides them) is out of
        // sight: a pointer at it would point at nothing.
        Engine::Canvas* root = canvas->RootCanvas();
        const auto* screen = root ? root->GetNode().GetComponent<Engine::RectTransform>() : nullptr;
        if (screen && !screen->WorldBounds().Contains(centre)) return true;
        return IsCoveredAt(target, centre * canvas->RootCanvas()->ScaleFactor(), ignored);
    }
    const auto* world = Engine::SceneCamera::FirstEnabled<Engine::WorldCamera>();
    if (!world) return false;
    const Engine::Vec3 screen = world->WorldToScreen(target.WorldPosition());
    // Behind the camera it is out of sight, not covered.
    if (!(screen.z >= 0)) return false;
    return IsCoveredAt(target, Engine::Vec2(screen), ignored);
}

bool TargetCover::IsCoveredAt(Engine::Node& target, Engine::Vec2 screen, const Engine::Node* ignored) {
    std::vector<Engine::Graphic*> hits;
    Engine::Canvas::GraphicsAt(screen, hits);
    const bool inInterface = target.GetComponent<Engine::RectTransform>() != nullptr;
    Engine::Canvas* targetCanvas = inInterface ? target.GetComponentInParent<Engine::Canvas>() : nullptr;
    for (Engine::Graphic* graphic : hits) {
        Engine::Node& hit = graphic->GetNode();
        if ((ignored && (&hit == ignored || hit.IsChildOf(*ignored))) || OnBackdrop(hit)) continue;
        if (!targetCanvas) return true;
        // The target itself, a part of it, or what it lies on: nothing is drawn over it here.
        if (&hit == &target || hit.IsChildOf(target) || target.IsChildOf(hit)) return false;
        Engine::Canvas* hitCanvas = graphic->GetCanvas();
        if (!hitCanvas) continue;
        if (hitCanvas->DrawingCanvas() != targetCanvas->DrawingCanvas()) return hitCanvas->DrawsOver(*targetCanvas);
        // The hits come front first: the first one drawn before the target has everything else behind it too.
        return DrawnLater(hit, target);
    }
    return false;
}

}  // namespace Dravik
