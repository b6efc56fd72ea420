/*
 * Places a hint bubble beside its target, points an arrow at the target and closes the hint on the
 * next full press and release. OnInit picks the orientation and reduces the target to screen
 * points, and SetPosition chooses the side and the pivot. UpdateArrow, scheduled from there, has
 * KeepInside slide the bubble into its parent and then sets the arrow. Between these steps
 * placedAt holds the position before sliding and slid holds the correction, while isPressed holds
 * the press phase that Update advances.
 */
#include "windows/hints/UIHint.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/helpers/ExRoutine.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(UIHint)

void UIHint::Describe(Engine::Type<UIHint>& type) {
    type.Field("hintTransform", &UIHint::hintTransform).Required();
    type.Field("cursorOffset", &UIHint::cursorOffset);
    type.Field("arrow", &UIHint::arrow);
    type.Field("left", &UIHint::left);
    type.Field("right", &UIHint::right);
    type.Field("pivotBounds", &UIHint::pivotBounds);
    type.Field("horizontalFlip", &UIHint::horizontalFlip);
    type.Field("useVerticalHint", &UIHint::useVerticalHint);
    type.Field("verticalCursorOffset", &UIHint::verticalCursorOffset);
    type.Field("verticalArrow", &UIHint::verticalArrow);
    type.Field("up", &UIHint::up);
    type.Field("down", &UIHint::down);
    type.Field("verticalForAllCases", &UIHint::verticalForAllCases);
    type.Field("WindowWithVerticalView", &UIHint::WindowWithVerticalView);
}

namespace {

// Takes two corners in UI space and returns the point between them in screen space, which is what
// SetPosition works in.
Engine::Vec3 Midpoint(Engine::Vec3 a, Engine::Vec3 b) {
    return GUIManager::PositionConvert((a + b) * 0.5f, GUIManager::CoordSpace::UISpace,
                                       GUIManager::CoordSpace::ScreenSpace);
}

void ShowArrow(Engine::RectTransform* shown, bool visible) {
    if (shown) shown->GetNode().SetActive(visible);
}

// Equal minimum and maximum anchors pin the arrow to one point of the bubble, so it does not
// stretch with it; a scale of -1 mirrors it.
void PlaceArrow(Engine::RectTransform& shown, Engine::Vec2 anchor, Engine::Vec3 scale, Engine::Vec2 position) {
    shown.SetAnchors(anchor, anchor);
    shown.GetNode().SetLocalScale(scale);
    shown.SetAnchoredPosition(position);
}

}  // namespace

void UIHint::Initialize() {
    WindowBase::Initialize();
    if (!useVerticalHint) return;
    verticalUIsTypes.clear();
    // Types that resolve to no class are skipped. The list is needed only with useVerticalHint,
    // because OnInit does not consult it otherwise.
    for (const TypeSerialized& window : WindowWithVerticalView)
        if (window.Type()) verticalUIsTypes.push_back(window.Type());
}

// Has to run before OnInit, which works the orientation out for itself only when none was forced.
void UIHint::Init(Engine::Node*, const HintData& data) {
    if (data.forceViewType == HintDispalyOption::None) return;
    isOrientationForce = true;
    isVertical = data.forceViewType == HintDispalyOption::Vertical;
}

void UIHint::OnInit(Engine::Node* tapTarget) {
    // If the tap that opened the hint is still held, its release must not count as the closing
    // one, so that press is waited out first.
    isPressed = Engine::Input::Main().PointerDown() ? PressPhase::InitHolding : PressPhase::InitRelease;
    if (Engine::Node* parent = GetNode().Parent())
        GetNode().SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    if (!isOrientationForce)
        isVertical = useVerticalHint && (verticalForAllCases || GUIManager::GetOpened(verticalUIsTypes) != nullptr);

    if (!tapTarget) {
        // Without a node the pointer's position stands in for the target; it is passed on
        // unconverted as a screen point.
        SetPosition(Engine::Vec3(Engine::Input::Main().PointerPosition(), 0));
        return;
    }
    if (const auto* rect = tapTarget->GetComponent<Engine::RectTransform>()) {
        // Corners run bottom left, bottom right, top right, top left.
        Engine::Vec3 corners[4];
        rect->WorldCorners(corners);
        // The order is left, right, top, bottom. Corners 0 and 3 at (0, 0) and (0, 40), for
        // example, give a left edge point of (0, 20) before conversion.
        SetPosition(Midpoint(corners[0], corners[3]), Midpoint(corners[1], corners[2]),
                    Midpoint(corners[2], corners[3]), Midpoint(corners[0], corners[1]));
        return;
    }
    // A node without a rectangle is taken as a single point in world space.
    SetPosition(GUIManager::PositionConvert(tapTarget->WorldPosition(), GUIManager::CoordSpace::WorldSpace,
                                            GUIManager::CoordSpace::ScreenSpace));
}

Engine::Vec3 UIHint::ToParentLocal(Engine::Vec3 screenPoint) const {
    const Engine::Vec3 world =
        GUIManager::PositionConvert(screenPoint, GUIManager::CoordSpace::ScreenSpace, GUIManager::CoordSpace::UISpace);
    const Engine::Node* parent = hintTransform ? hintTransform->GetNode().Parent() : nullptr;
    return parent ? parent->InverseTransformPoint(world) : world;
}

void UIHint::SetPosition(Engine::Vec3 leftEdge, Engine::Vec3 rightEdge, Engine::Vec3 topEdge, Engine::Vec3 bottomEdge) {
    Engine::RectTransform* bubble = hintTransform.Get();
    if (!bubble) return;
    const Engine::Vec2 screen = Engine::Input::Main().ScreenSize();
    const float height = std::max(screen.y, 1.0f);
    const float width = std::max(screen.x, 1.0f);
    // The height of the target's centre as a share of the screen, kept within pivotBounds: a
    // centre at 900 of 1000 gives 0.9, and bounds of 0.2 to 0.8 make it 0.8. The inner max is
    // there because std::clamp requires an upper bound no lower than the lower one.
    const float v = std::clamp((leftEdge.y + (rightEdge.y - leftEdge.y) * 0.5f) / height, pivotBounds.x,
                               std::max(pivotBounds.x, pivotBounds.y));
    Engine::Vec2 pivot;
    Engine::Vec3 position;
    if (isVertical) {
        // A target in the lower half gives 0: the bubble's bottom sits at the target's top edge
        // and the offset factor is +1, moving it up. In the upper half p is 1, the bubble hangs
        // from the bottom edge and the factor is -1.
        const float p = v < 0.5f ? 0.0f : 1.0f;
        const Engine::Vec3 local = ToParentLocal(topEdge + (bottomEdge - topEdge) * p);
        position =
            Engine::Vec3(local.x + verticalCursorOffset.x, local.y + (p - 0.5f) * -2 * verticalCursorOffset.y, 0);
        pivot = Engine::Vec2(0.5f, p);
    } else {
        // A target in the left half gives 0, which puts the bubble's left side at the target's
        // right edge with the offset added; in the right half everything is mirrored.
        const float h = (leftEdge.x + (rightEdge.x - leftEdge.x) * 0.5f) / width < 0.5f ? 0.0f : 1.0f;
        const Engine::Vec3 local = ToParentLocal(rightEdge + (leftEdge - rightEdge) * h);
        position =
            Engine::Vec3(local.x - (h - 0.5f) * 2 * cursorOffset.x, local.y - (v - 0.5f) * 2 * cursorOffset.y, 0);
        pivot = Engine::Vec2(h, v);
    }
    bubble->SetPivot(pivot);
    bubble->GetNode().SetLocalPosition(position);
    // Kept apart from the node's position so that KeepInside starts from the unslid place each
    // time and corrections do not add up.
    placedAt = position;
    // Both arrows stay hidden until UpdateArrow knows where they belong.
    ShowArrow(arrow.Get(), false);
    if (useVerticalHint) ShowArrow(verticalArrow.Get(), false);
    // On the next frame, once the bubble's layout has its size.
    ExRoutine::CallTimeout(
        this, [this] { UpdateArrow(); }, 0);
}

// Slides the bubble along the side the arrow is on until it is inside its parent; the arrow moves back by as much
// to keep pointing at the target.
void UIHint::KeepInside() {
    Engine::RectTransform* bubble = hintTransform.Get();
    const Engine::RectTransform* parent = bubble ? bubble->ParentRect() : nullptr;
    if (!parent) return;
    // The bubble's layout has its new content only after this.
    Engine::LayoutRebuilder::ForceRebuild(*bubble);
    // A vertical hint has its arrow on the top or bottom side and slides along x; a horizontal one
    // slides along y.
    const int axis = isVertical ? 0 : 1;
    const Engine::Rect area = parent->LocalRect();
    const float size = bubble->Size()[axis];
    // The bubble's lower end on that axis: placed at 100 with size 300 and pivot 0.5 it is -50, so
    // with a minimum of 12 the shift becomes 62.
    const float low = placedAt[axis] - size * bubble->Pivot()[axis];
    constexpr float margin = 12;
    const float min = area.Min()[axis] + margin, max = area.Max()[axis] - margin;
    Engine::Vec2 shift(0);
    // A bubble larger than the room is not slid at all. For one that fits, at most one of the two
    // tests can hold.
    if (size <= max - min) {
        if (low < min) shift[axis] = min - low;
        if (low + size > max) shift[axis] = max - (low + size);
    }
    slid = shift;
    bubble->GetNode().SetLocalPosition(placedAt + Engine::Vec3(shift, 0));
}

void UIHint::UpdateArrow() {
    const Engine::RectTransform* bubble = hintTransform.Get();
    if (!bubble) return;
    // Must come first, since it sets the slide that the arrow offsets below undo: a bubble moved
    // 62 to the right gets its arrow moved 62 to the left.
    KeepInside();
    const Engine::Vec2 back = -slid;
    const Engine::Vec2 pivot = bubble->Pivot();
    ShowArrow(arrow.Get(), !isVertical);
    if (useVerticalHint) ShowArrow(verticalArrow.Get(), isVertical);
    if (isVertical) {
        Engine::RectTransform* shown = useVerticalHint ? verticalArrow.Get() : nullptr;
        if (!shown) return;
        // A pivot at the bottom means the bubble stands above the target, so the arrow goes on its
        // lower edge; otherwise it goes on the upper edge, turned over.
        if (pivot.y < 0.5f)
            PlaceArrow(*shown, {0.5f, 0}, Engine::Vec3(1, 1, 1), down + back);
        else
            PlaceArrow(*shown, {0.5f, 1}, Engine::Vec3(1, -1, 1), up + back);
        return;
    }
    Engine::RectTransform* shown = arrow.Get();
    if (!shown) return;
    // A pivot on the left puts the arrow on the bubble's left edge. On the right edge
    // horizontalFlip chooses whether the arrow is mirrored along x or along y.
    if (pivot.x < 0.5f)
        PlaceArrow(*shown, {0, 0.5f}, Engine::Vec3(1, 1, 1), left + back);
    else
        PlaceArrow(*shown, {1, 0.5f}, horizontalFlip ? Engine::Vec3(-1, 1, 1) : Engine::Vec3(1, -1, 1), right + back);
}

void UIHint::Update() {
    const bool held = Engine::Input::Main().PointerDown();
    // Moves at most one phase per call, so the hint closes on the update after the second release
    // is seen, and the phase then stays there until OnInit sets it again.
    switch (isPressed) {
        case PressPhase::InitHolding:
            if (!held) isPressed = PressPhase::InitRelease;
            break;
        case PressPhase::InitRelease:
            if (held) isPressed = PressPhase::SecondHolding;
            break;
        case PressPhase::SecondHolding:
            if (!held) isPressed = PressPhase::SecondRelease;
            break;
        case PressPhase::SecondRelease:
            if (IsOpened()) Close();
            break;
    }
}

}  // namespace Dravik
