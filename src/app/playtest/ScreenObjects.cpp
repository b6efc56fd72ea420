#include "app/playtest/ScreenObjects.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/render/CanvasCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/TextTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Dravik {
namespace {

bool PathEndsWith(const std::string& path, const std::string& tail) {
    if (tail.empty()) return false;
    if (path == tail) return true;
    return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
}

/// The rectangle of an interface object on a drawing canvas, in screenshot pixels. Canvas units are scaled to
/// screen pixels (origin bottom left) by the root canvas.
std::optional<Engine::Rect> ScreenRect(const Engine::Node& node, Engine::IVec2 screen) {
    const Engine::RectTransform* rect = Engine::RectOf(node);
    Engine::Canvas* canvas = node.GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const float scale = canvas->RootCanvas()->ScaleFactor();
    const Engine::Rect bounds = rect->WorldBounds();
    return Engine::Rect{bounds.x * scale, static_cast<float>(screen.y) - (bounds.y + bounds.height) * scale,
                        bounds.width * scale, bounds.height * scale};
}

/// Brings the interface's layout up to date, as a drawn frame would: frames that are not drawn leave it as it was.
void PrepareInterface(Engine::IVec2 screen) {
    Engine::SceneCamera::SetScreenSize(screen);
    for (const Engine::SceneCamera* camera : Engine::SceneCamera::Enabled()) {
        if (const auto* canvasCamera = dynamic_cast<const Engine::CanvasCamera*>(camera)) {
            Engine::Canvas::PrepareAll(canvasCamera->Interface());
            return;
        }
    }
    Engine::Canvas::PrepareAll(screen);
}

/// Whether a tap at the object's centre reaches it or what it is part of (a button's label, a panel's icon): nothing
/// covers it there, something takes the press, and a widget taking it is usable.
bool Tappable(Engine::Node& node, const ScreenObject& object, Engine::IVec2 screen) {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    const auto centre = object.Centre();
    if (!events || !centre) return false;
    Engine::Node* taker = events->PressTargetAt({centre->x, static_cast<float>(screen.y) - centre->y});
    if (!taker || (taker != &node && !node.IsChildOf(*taker))) return false;
    const Engine::Selectable* widget = taker->GetComponent<Engine::Selectable>();
    return !widget || widget->IsUsable();
}

void Visit(Engine::Node& node, Engine::IVec2 screen, std::vector<ScreenObject>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    const Engine::TextTarget* label = node.GetComponent<Engine::TextTarget>();
    ScreenObject object{node.Path(), label ? label->GetText() : std::string(), ScreenRect(node, screen), false};
    object.tappable = Tappable(node, object, screen);
    out.push_back(std::move(object));
    for (const auto& child : node.Children()) Visit(*child, screen, out);
}

}  // namespace

std::optional<Engine::Vec2> ScreenObject::Centre() const {
    if (!rect) return std::nullopt;
    return Engine::Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

ScreenObjects ScreenObjects::Collect(Engine::IVec2 screenPixels) {
    ScreenObjects result;
    result.screen = screenPixels;
    PrepareInterface(screenPixels);
    for (const auto& scene : Engine::World::Main().Scenes()) {
        for (const auto& root : scene->Roots()) Visit(*root, screenPixels, result.objects);
    }
    return result;
}

std::vector<const ScreenObject*> ScreenObjects::Matching(const PlayTarget& target) const {
    std::vector<const ScreenObject*> found;
    for (const auto& object : objects) {
        const bool match = target.kind == PlayTarget::Kind::Path   ? PathEndsWith(object.path, target.value)
                           : target.kind == PlayTarget::Kind::Text ? !object.text.empty() && object.text == target.value
                                                                   : false;
        if (match) found.push_back(&object);
    }
    std::stable_partition(found.begin(), found.end(), [](const ScreenObject* o) { return o->tappable; });
    return found;
}

bool ScreenObjects::Shows(const PlayTarget& target) const {
    if (target.kind == PlayTarget::Kind::Pixel) return target.position.x < screen.x && target.position.y < screen.y;
    return !Matching(target).empty();
}

std::string ScreenObjects::Describe() const {
    std::string lines;
    for (const auto& object : objects) {
        lines += object.path;
        if (!object.text.empty()) lines += fmt::format(" \"{}\"", object.text);
        if (object.rect)
            lines +=
                fmt::format(" [{} {} {}x{}]", object.rect->x, object.rect->y, object.rect->width, object.rect->height);
        lines += object.tappable ? " tappable\n" : "\n";
    }
    return lines;
}

}  // namespace Dravik
