/*
 * Keeps a pointer on a path of targets and hides its pictures while one of them is covered. `Set`
 * moves the node under a canvas near the target and starts the path anew with one point, and `Add`
 * appends further points. `currentTarget` is a fractional index into that path. On each
 * `LateUpdate` the dead points go first, then `OnUpdate` places the node between the two
 * neighbouring points, and last the cover is tested. Positions are worked out in the rectangle of
 * the parent, cached in `canvasRectT`, so that reference must follow each change of parent.
 */
#include "gui/pointers/FloatingElement.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/ui/Canvas.h"
#include "gui/pointers/FloatingGUI.h"
#include "gui/pointers/TargetCover.h"

namespace Dravik {

DESCRIBE_ENUM(CoordSpace, {"UISpace", 0}, {"WorldSpace", 1}, {"ScreenSpace", 2}, {"UISpaceLocal", 3})
DESCRIBE(FloatingElement)
DESCRIBE(FloatingFrame)
DESCRIBE(TutorialArrow)
DESCRIBE(TutorialHand)

namespace {
float Linear(float start, float end, float t) { return start + (end - start) * t; }

}  // namespace

// A missing easing becomes `Linear`, so `OnUpdate` can call `Tweener` without a check on points
// built here. A null target counts as a world target.
FloatingElement::TargetElement::TargetElement(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing)
    : Target(target), Offset(offset), Tweener(easing ? easing : &Linear) {
    Space = target && target->GetComponent<Engine::RectTransform>() ? CoordSpace::UISpace : CoordSpace::WorldSpace;
}

Engine::Vec3 FloatingElement::TargetElement::PlacedOffset() const {
    const Engine::Node* target = Target.Get();
    const auto* rect = Space == CoordSpace::UISpace && target ? target->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return Offset;
    // Offsets of interface targets are in the target's own size: (0, 0) is its centre, (0, 1) 0.85 of its height
    // above the centre. Measured now, for a display part that hides swaps its pivot and back.
    const Engine::Vec2 size = rect->SizeDelta();
    // The first term leads from the pivot to the centre, the second from the centre to the asked
    // side. With a size of (100, 40), a pivot of (0, 0) and an offset of (0, 1) that is (50, 20) +
    // (0, 34) = (50, 54).
    const Engine::Vec2 xy = size * (Engine::Vec2(0.5f) - rect->Pivot()) + size * Engine::Vec2(Offset) * 0.85f;
    return {xy.x, xy.y, 0};
}

void FloatingElement::Describe(Engine::Type<FloatingElement>& type) {
    type.Field("alphaTweener", &FloatingElement::alphaTweener);
}

void FloatingElement::OnCreate() {
    if (Engine::TweenAlpha* fade = alphaTweener.Get()) fade->duration = 0.2f;
    rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
    if (!canvas) canvas = GetNode().AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(false);
    ownCanvas = Engine::Ref<Engine::Canvas>(canvas);
    OnParentChanged();
}

// With no parent, or one without a rectangle, the reference is empty and `GetPosition` leaves
// canvas points unconverted.
void FloatingElement::OnParentChanged() {
    Engine::Node* parent = GetNode().Parent();
    canvasRectT = Engine::Ref<Engine::RectTransform>(parent ? parent->GetComponent<Engine::RectTransform>() : nullptr);
}

void FloatingElement::OnEnable() {
    if (Engine::TweenAlpha* fade = alphaTweener.Get()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void FloatingElement::Show() {
    OnShow();
    if (Engine::TweenAlpha* fade = alphaTweener.Get()) {
        fade->PlayForward();
        // Finish handlers do not carry over from an earlier use of the pooled object.
        fade->onFinished.Clear();
    }
}

void FloatingElement::Hide() {
    OnHide();
    if (owner != Engine::Key()) {
        // The owner is cleared before the event, so a listener that calls `Hide` again does not
        // have the same owner announced twice.
        const Engine::Key was = owner;
        owner = Engine::Key();
        OnHidden.Raise(was);
    }
    Despawn();
}

void FloatingElement::Set(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing, Engine::Key newOwner) {
    Engine::Canvas* canvas = ownCanvas.Get();
    if (canvas) {
        // The canvas stays off while its sorting and parent change. The order restarts from 0
        // because the loop below only raises it, and a value from the previous target would
        // otherwise persist.
        canvas->SetEnabled(false);
        canvas->SetOverrideSorting(false);
        canvas->SetSortingOrder(0);
    }
    owner = newOwner;
    if (target && target->GetComponent<Engine::RectTransform>()) {
        // Drawn within the highest canvas below the root on the target's path, and above every canvas on it that
        // sorts on its own, so that it is never hidden behind its target.
        Engine::Node* chosen = target->Parent();
        // The walk stops before the root, so a canvas there is not considered. For root > A (order
        // 5) > B (order 8) > target, with A and B both overriding, the order becomes 8, while the
        // layer and the new parent come from A, the last one met. With no canvas on the way the
        // target's direct parent is used.
        for (Engine::Node* n = target->Parent(); n && n->Parent(); n = n->Parent()) {
            const auto* above = n->GetComponent<Engine::Canvas>();
            if (!above) continue;
            if (above->OverrideSorting() && canvas) {
                canvas->SetOverrideSorting(true);
                canvas->SetSortingLayer(above->SortingLayer());
                canvas->SetSortingOrder(std::max(canvas->SortingOrder(), above->SortingOrder()));
            }
            chosen = n;
        }
        if (chosen && chosen != GetNode().Parent()) GetNode().SetParent(chosen, false);
        GetNode().SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    }
    // Needed also when the node kept its parent, and before the new path is measured against
    // `canvasRectT`.
    OnParentChanged();
    Targets.clear();
    Add(target, offset, easing);
    // Shown until its first frame, before any drawing, finds the new target covered.
    SetCovered(false);
    if (canvas) canvas->SetEnabled(true);
}

void FloatingElement::Add(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing) {
    Targets.emplace_back(target, offset, easing);
}

// The whole part picks a point and the fraction is the way to the next one: with three points the
// range is 0 to 2, and 1.25 lies a quarter of the way from the second to the third.
void FloatingElement::CurrentTarget(float value) {
    const float last = Targets.empty() ? 0 : static_cast<float>(Targets.size() - 1);
    currentTarget = std::clamp(value, 0.0f, last);
}

// An index outside the path gives its nearest end, and an empty path gives a shared point without
// a target. The reference into `Targets` does not outlive a change of the path.
const FloatingElement::TargetElement& FloatingElement::GetTarget(int index) const {
    static const TargetElement nullTarget(nullptr, Engine::Vec3(0), nullptr);
    if (Targets.empty()) return nullTarget;
    return Targets[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(Targets.size()) - 1))];
}

Engine::Vec2 FloatingElement::GetPosition(Engine::Vec3 position, Engine::Vec3 offset,
                                          const Engine::RectTransform* canvasRect, CoordSpace space) {
    Engine::Vec3 canvasPoint = position;
    // The offset of a world point is added before projection, in world units, whereas that of an
    // interface point is added at the end, in units of the rectangle. Without both cameras enabled
    // the result is (0, 0).
    if (space != CoordSpace::UISpace) {
        const auto* world = Engine::SceneCamera::FirstEnabled<Engine::WorldCamera>();
        const auto* canvas = Engine::SceneCamera::FirstEnabled<Engine::CanvasCamera>();
        if (!world || !canvas) return {0, 0};
        const Engine::Vec3 screen = world->WorldToScreen(position + offset);
        canvasPoint = Engine::Vec3(canvas->ScreenToCanvas(Engine::Vec2(screen)), 0);
    }
    Engine::Vec2 local(canvasPoint);
    if (canvasRect) local = Engine::Vec2(canvasRect->GetNode().InverseTransformPoint(canvasPoint));
    if (space == CoordSpace::UISpace) local += Engine::Vec2(offset);
    return local;
}

Engine::Vec2 FloatingElement::PointPosition(const TargetElement& point) const {
    const Engine::Node* target = point.Target.Get();
    if (!target) return {0, 0};
    return GetPosition(target->WorldPosition(), point.PlacedOffset(), canvasRectT.Get(), point.Space);
}

void FloatingElement::LateUpdate() {
    // Runs backwards, so an erase shifts only points already checked.
    for (size_t i = Targets.size(); i-- > 0;)
        if (!Targets[i].Target) Targets.erase(Targets.begin() + static_cast<std::ptrdiff_t>(i));
    if (Targets.empty()) {
        // The call may hide this very pointer and return it to the pool, so nothing is done with
        // it afterwards.
        FloatingGUI::CheckUnused();
        return;
    }
    if (Targets.size() == 1) {
        OnUpdate(Targets[0], Targets[0], 0);
    } else {
        const int i = static_cast<int>(std::floor(currentTarget));
        // At the end of the path both indices clamp to the last point, which also covers a
        // `currentTarget` left too high by dropped points.
        OnUpdate(GetTarget(i), GetTarget(i + 1), currentTarget - static_cast<float>(i));
    }
    SetCovered(AnyTargetCovered());
}

bool FloatingElement::AnyTargetCovered() {
    const Engine::Node* previous = nullptr;
    for (const TargetElement& point : Targets) {
        Engine::Node* target = point.Target.Get();
        // Skips a target repeated in a row, as at the start of a hand's path, to save a second
        // test.
        if (!target || target == previous) continue;
        previous = target;
        if (TargetCover::IsCovered(*target, &GetNode())) return true;
    }
    return false;
}

void FloatingElement::SetCovered(bool value) {
    if (covered == value) return;
    covered = value;
    // Its pictures, not itself, so that it goes on following its path and notices when the cover goes.
    if (covered) {
        // Only children that are active now are remembered, so those switched off for other
        // reasons stay off when the cover goes.
        for (const auto& child : GetNode().Children())
            if (child->ActiveSelf()) {
                hiddenParts.emplace_back(child.get());
                child->SetActive(false);
            }
    } else {
        for (const Engine::Ref<Engine::Node>& part : hiddenParts)
            if (part) part->SetActive(true);
        hiddenParts.clear();
    }
}

void FloatingElement::OnUpdate(const TargetElement& left, const TargetElement& right, float mix) {
    Engine::Vec2 p = PointPosition(left);
    // Two points on the same node give the left position alone, whatever the right offset.
    // Otherwise the left point's easing drives both axes: from x 0 to 80 at a mix of 0.25,
    // `Linear` gives 20.
    if (right.Target.Get() != left.Target.Get()) {
        const Engine::Vec2 to = PointPosition(right);
        p = {left.Tweener(p.x, to.x, mix), left.Tweener(p.y, to.y, mix)};
    }
    GetNode().SetLocalPosition({p, 0});
}

}  // namespace Dravik
