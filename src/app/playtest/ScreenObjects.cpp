#include "app/playtest/ScreenObjects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderable.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/TextTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "gui/fonts/SpriteText.h"
#include "town/bubbles/Bubble.h"

namespace Dravik {
namespace {

/// Canvas units to screenshot pixels: scaled by the root canvas, y turned to run down from the top.
Engine::Rect CanvasToScreenshot(const Engine::Rect& bounds, float scale, Engine::IVec2 screen) {
    return Engine::Rect{bounds.x * scale, static_cast<float>(screen.y) - (bounds.y + bounds.height) * scale,
                        bounds.width * scale, bounds.height * scale};
}

std::optional<Engine::Rect> Intersection(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Vec2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    if (max.x < min.x || max.y < min.y) return std::nullopt;
    return Engine::Rect::FromMinMax(min, max);
}

/// Where an interface object on a drawing canvas shows, in screenshot pixels: its rectangle cut to the masks above
/// it, as the canvas clips it. `clipped` tells that the masks hide all of it.
std::optional<Engine::Rect> InterfaceRect(const Engine::Node& node, Engine::IVec2 screen, bool& clipped) {
    const Engine::RectTransform* rect = Engine::RectOf(node);
    Engine::Canvas* canvas = node.GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const Engine::Rect own = rect->WorldBounds();
    std::optional<Engine::Rect> visible = own;
    for (const Engine::Node* at = &node; at && visible; at = at->Parent()) {
        const auto* mask = at->GetComponent<Engine::RectMask2D>();
        const Engine::RectTransform* maskRect = Engine::RectOf(*at);
        if (mask && mask->IsActiveAndEnabled() && maskRect) visible = Intersection(*visible, maskRect->WorldBounds());
    }
    // A row whose visible part has no area is out of sight; an object of no size shows where it stands.
    if (visible && own.width > 0 && own.height > 0 && (visible->width <= 0 || visible->height <= 0)) visible.reset();
    clipped = !visible;
    if (!visible) return std::nullopt;
    return CanvasToScreenshot(*visible, canvas->RootCanvas()->ScaleFactor(), screen);
}

/// The world camera drawn last among those that draw the node's layer, or null.
const Engine::WorldCamera* CameraFor(const Engine::Node& node) {
    const Engine::WorldCamera* found = nullptr;
    for (const Engine::SceneCamera* camera : Engine::SceneCamera::Enabled()) {
        const auto* world = dynamic_cast<const Engine::WorldCamera*>(camera);
        if (world && world->DrawsLayer(node.Layer()) && (!found || world->Depth() >= found->Depth())) found = world;
    }
    return found;
}

/// The box around both boxes, either of which may be absent.
std::optional<Engine::Bounds> Merge(std::optional<Engine::Bounds> a, const std::optional<Engine::Bounds>& b) {
    if (!a) return b;
    if (b) a = Engine::Bounds{glm::min(a->min, b->min), glm::max(a->max, b->max)};
    return a;
}

/// A world box as the camera shows it, in screenshot pixels, cut to the camera's viewport; nothing when it is out
/// of view or behind the camera.
std::optional<Engine::Rect> ProjectedRect(const Engine::Bounds& box, const Engine::WorldCamera& camera,
                                          Engine::IVec2 screen) {
    Engine::Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
        const Engine::Vec3 at = camera.WorldToScreen(world);
        if (!(at.z >= 0) || !std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
        min = glm::min(min, Engine::Vec2(at));
        max = glm::max(max, Engine::Vec2(at));
    }
    const Engine::PixelRect area = camera.View().ViewportPixels();
    const Engine::Rect view{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                            static_cast<float>(area.height)};
    const auto shown = Intersection(Engine::Rect::FromMinMax(min, max), view);
    if (!shown || shown->width <= 0 || shown->height <= 0) return std::nullopt;
    return Engine::Rect{shown->x, static_cast<float>(screen.y) - (shown->y + shown->height), shown->width,
                        shown->height};
}

/// Where the box's centre is projected, in screenshot pixels, wherever that lies; none behind the camera.
std::optional<Engine::Vec2> ProjectedCentre(const Engine::Bounds& box, const Engine::WorldCamera& camera,
                                            Engine::IVec2 screen) {
    const Engine::Vec3 at = camera.WorldToScreen((box.min + box.max) * 0.5f);
    if (!(at.z >= 0) || !std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    return Engine::Vec2{at.x, static_cast<float>(screen.y) - at.y};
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

/// Whether a tap at a world object's centre reaches it: the interface does not cover the point, and the first
/// collider the camera's ray meets there is the object's own or one of its parts'.
bool TappableInWorld(Engine::Node& node, ScreenObject& object, const Engine::WorldCamera& camera,
                     Engine::IVec2 screen) {
    if (!object.rect) return false;
    const Engine::Rect& r = *object.rect;
    // The middle first; where something lies over it (an errand's bubble over a building, a button of the display
    // over the town's edge), a finger taps the picture where it shows.
    std::vector<Engine::Vec2> points{{0.5f, 0.5f}};
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) points.emplace_back(static_cast<float>(i) / 10.0f, static_cast<float>(j) / 10.0f);
    for (const Engine::Vec2 at : points) {
        const Engine::Vec2 point{r.x + r.width * at.x, r.y + r.height * at.y};
        const Engine::Vec2 input{point.x, static_cast<float>(screen.y) - point.y};
        if (Engine::EventSystem* events = Engine::EventSystem::Current();
            events && events->IsPointerOverInterface(input))
            continue;
        const auto hit =
            Engine::Physics::Raycast(camera.ScreenPointToRay(input), Engine::Physics::kUnlimited, camera.CullingMask());
        Engine::Node* reached = hit ? hit->GetNode() : nullptr;
        if (!reached || (reached != &node && !reached->IsChildOf(node))) continue;
        // A bubble over the object takes the tap for itself: the object shows beside it.
        bool onBubble = false;
        for (Engine::Node* part = reached; part && part != &node && !onBubble; part = part->Parent())
            onBubble = part->GetComponent<Bubble>() != nullptr;
        if (onBubble) continue;
        if (at != Engine::Vec2{0.5f, 0.5f}) object.aim = point;
        return true;
    }
    return false;
}

/// Whether a drawn label's text runs out of its rectangle: a line past its sides, or wrapped lines past its top and
/// bottom by more than a tenth. One line may reach a little above and below, as the font's ascender and descender
/// leave room that few glyphs use.
bool Overflows(const Engine::Node& node) {
    auto* text = const_cast<Engine::Node&>(node).GetComponent<Engine::Text>();
    const Engine::RectTransform* rect = Engine::RectOf(node);
    if (!text || !rect || !text->IsActiveAndEnabled() || text->GetText().empty()) return false;
    const Engine::Vec2 box = rect->Size();
    const Engine::TextLayout& layout = text->Layout();
    const Engine::Vec2 used = layout.Size();
    return used.x > box.x + 0.5f || (layout.Lines().size() > 1 && used.y > box.y * 1.1f + 0.5f);
}

/// Whether a component of the node could take a press, enabled or not.
bool MayTakePresses(const Engine::Node& node) {
    for (const auto& component : node.Components()) {
        const Engine::Component* c = component.get();
        if (dynamic_cast<const Engine::IPointerDownHandler*>(c) ||
            dynamic_cast<const Engine::IPointerClickHandler*>(c) || dynamic_cast<const Engine::IDragHandler*>(c))
            return true;
    }
    return false;
}

/// What a subtree holds for the objects above it: the world box of its renderers, and whether a ray can hit it.
struct Subtree {
    std::optional<Engine::Bounds> box;
    bool collider = false;
};

/// Lists the node and its subtree. A tap reaches an interface object only through a handler on it or above it, and
/// a world object only through a collider on it or below it: without one, no ray is cast, as a look casts rays from
/// hundreds of objects across every graphic.
Subtree Visit(Engine::Node& node, Engine::IVec2 screen, std::vector<ScreenObject>& out, bool pressableAbove) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return {};
    const Engine::TextTarget* label = node.GetComponent<Engine::TextTarget>();
    const size_t index = out.size();
    const bool pressable = pressableAbove || MayTakePresses(node);
    {
        // A label with pictures reads as written, with its tags.
        const auto* pictured = dynamic_cast<const Dravik::SpriteText*>(label);
        ScreenObject object{node.Path(), pictured ? pictured->WrittenText() : label ? label->GetText() : std::string()};
        object.rect = InterfaceRect(node, screen, object.clipped);
        // Slid off the screen (a hidden part of the display, say): out of view like a world object behind the
        // camera. An object of no size still shows where it stands.
        if (const auto& r = object.rect; r && r->width > 0 && r->height > 0)
            object.outOfView = r->x + r->width <= 0 || r->y + r->height <= 0 || r->x >= screen.x || r->y >= screen.y;
        object.tappable = pressable && !object.clipped && !object.outOfView && Tappable(node, object, screen);
        object.overflows = object.rect && !object.clipped && !object.outOfView && Overflows(node);
        out.push_back(std::move(object));
    }
    Subtree subtree;
    std::optional<Engine::Bounds>& box = subtree.box;
    for (const auto& component : node.Components()) {
        const auto* renderable = dynamic_cast<const Engine::Renderable*>(component.get());
        Engine::Bounds bounds;
        if (renderable && renderable->IsActiveAndEnabled() && renderable->WorldBounds(bounds)) box = Merge(box, bounds);
        subtree.collider = subtree.collider || dynamic_cast<const Engine::Collider*>(component.get());
    }
    for (const auto& child : node.Children()) {
        const Subtree below = Visit(*child, screen, out, pressable);
        box = Merge(box, below.box);
        subtree.collider = subtree.collider || below.collider;
    }
    // Interface objects keep their rectangle; a world object takes what its renderers cover on screen.
    ScreenObject& object = out[index];
    if (!object.rect && !object.clipped && box && !Engine::RectOf(node)) {
        if (const Engine::WorldCamera* camera = CameraFor(node)) {
            object.rect = ProjectedRect(*box, *camera, screen);
            object.outOfView = !object.rect;
            if (object.outOfView) object.offScreenCentre = ProjectedCentre(*box, *camera, screen);
            object.tappable = subtree.collider && TappableInWorld(node, object, *camera, screen);
        }
    }
    return subtree;
}

}  // namespace

std::optional<Engine::Vec2> ScreenObject::Centre() const {
    if (aim) return aim;
    if (!rect) return std::nullopt;
    return Engine::Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

bool ScreenObject::PathEndsWith(std::string_view tail) const {
    if (tail.empty()) return false;
    if (path == tail) return true;
    return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/';
}

std::optional<Engine::Rect> ScreenObjects::InterfaceRectOf(const Engine::Node& node, Engine::IVec2 screenPixels) {
    PrepareInterface(screenPixels);
    bool clipped = false;
    return InterfaceRect(node, screenPixels, clipped);
}

ScreenObjects ScreenObjects::Collect(Engine::IVec2 screenPixels) {
    ScreenObjects result;
    result.screen = screenPixels;
    PrepareInterface(screenPixels);
    for (const auto& scene : Engine::World::Main().Scenes()) {
        for (const auto& root : scene->Roots()) Visit(*root, screenPixels, result.objects, false);
    }
    return result;
}

bool ScreenObjects::OpenGround(Engine::Vec2 point, Engine::IVec2 screenPixels) {
    const Engine::Vec2 input{point.x, static_cast<float>(screenPixels.y) - point.y};
    if (Engine::EventSystem* events = Engine::EventSystem::Current(); events && events->IsPointerOverInterface(input))
        return false;
    const Engine::WorldCamera* camera = nullptr;
    for (const Engine::SceneCamera* each : Engine::SceneCamera::Enabled())
        if (const auto* world = dynamic_cast<const Engine::WorldCamera*>(each);
            world && (!camera || world->Depth() >= camera->Depth()))
            camera = world;
    if (!camera) return false;
    return !Engine::Physics::Raycast(camera->ScreenPointToRay(input), Engine::Physics::kUnlimited,
                                     camera->CullingMask());
}

std::vector<const ScreenObject*> ScreenObjects::Matching(const PlayTarget& target) const {
    std::vector<const ScreenObject*> found;
    for (const auto& object : objects) {
        if (object.clipped || object.outOfView) continue;
        const bool match = target.kind == PlayTarget::Kind::Path   ? object.PathEndsWith(target.value)
                           : target.kind == PlayTarget::Kind::Text ? !object.text.empty() && object.text == target.value
                                                                   : false;
        if (match) found.push_back(&object);
    }
    std::stable_partition(found.begin(), found.end(), [](const ScreenObject* o) { return o->tappable; });
    return found;
}

const ScreenObject* ScreenObjects::FirstTappable(std::initializer_list<std::string_view> tails,
                                                 std::string_view except) const {
    for (const std::string_view tail : tails)
        for (const auto& object : objects)
            if (object.tappable && object.Centre() && object.PathEndsWith(tail) && !object.PathEndsWith(except))
                return &object;
    return nullptr;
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
        if (object.clipped) lines += " clipped";
        if (object.outOfView) lines += " out of view";
        if (object.overflows) lines += " overflows";
        lines += object.tappable ? " tappable\n" : "\n";
    }
    return lines;
}

std::string ScreenObjects::Overflowing() const {
    std::string lines;
    for (const auto& object : objects)
        if (object.overflows) lines += fmt::format("  {} \"{}\"\n", object.path, object.text);
    return lines;
}

}  // namespace Dravik
