/*
 * Places and animates the frame, the arrow and the hand on top of what they share in
 * FloatingElement. The frame is fitted anew in OnUpdate: Box measures a target on the canvas, a
 * blend joins two targets, and the padding widens the result. The arrow swings its first child to
 * and fro in Update, while the hand runs an endless routine that walks its points between two
 * fades. Arrow and hand start over when enabled, and raise OnCycleEnd for their owner after each
 * round.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/Time.h"
#include "engine/anim/CurveCodec.h"
#include "engine/physics/Colliders.h"
#include "gui/pointers/FloatingElement.h"

namespace Dravik {

namespace {

// Finds the first live component that tells its size, or null. The result is not owned and is good
// only while that component lives.
const ISizeDefine* SizeOf(const Engine::Node& node) {
    for (const auto& component : node.Components())
        if (const auto* sized = dynamic_cast<const ISizeDefine*>(component.get()); sized && component->IsAlive())
            return sized;
    return nullptr;
}

}  // namespace

void FloatingFrame::Describe(Engine::Type<FloatingFrame>& type) {
    type.Field("Padding", &FloatingFrame::Padding);
    type.Field("sizeTransform", &FloatingFrame::sizeTransform);
    type.Field("arrowRotation", &FloatingFrame::arrowRotation);
    type.Field("hand", &FloatingFrame::hand);
}

void FloatingFrame::SetRotation(float degrees) {
    Engine::RectTransform* arrow = arrowRotation.Get();
    if (!arrow) return;
    const float a = degrees * Engine::kDegToRad;
    // Walks the ellipse inside the parent's rectangle, counter-clockwise from the top: 0 degrees
    // gives (0.5, 1), the middle of the top edge, and 90 gives (0, 0.5), the middle of the left
    // one. Both anchors are the same point, so resizing the parent moves the arrow without
    // stretching it.
    const Engine::Vec2 anchor{0.5f - std::sin(a) * 0.5f, std::cos(a) * 0.5f + 0.5f};
    arrow->SetAnchors(anchor, anchor);
    arrow->GetNode().SetLocalEuler({0, 0, degrees});
}

void FloatingFrame::SetMode(bool arrowActive, bool handActive) {
    if (Engine::RectTransform* arrow = arrowRotation.Get()) arrow->GetNode().SetActive(arrowActive);
    if (Engine::RectTransform* h = hand.Get()) h->GetNode().SetActive(handActive);
}

// Returns the centre in x and y, not a corner, with the full width and height. Without a target,
// or for a world target with neither collider nor size, the box has no extent and only the padding
// gives the outline its size.
Engine::Rect FloatingFrame::Box(const TargetElement& point) const {
    const Engine::Vec2 centre = PointPosition(point);
    const Engine::Node* target = point.Target.Get();
    if (!target) return {centre.x, centre.y, 0, 0};
    if (point.Space == CoordSpace::UISpace) {
        const auto* rect = target->GetComponent<Engine::RectTransform>();
        const Engine::Vec2 size = rect ? rect->Size() : Engine::Vec2(0);
        return {centre.x, centre.y, size.x, size.y};
    }
    if (point.Space != CoordSpace::WorldSpace) return {centre.x, centre.y, 0, 0};
    // A world target: the eight corners of its box as the canvas sees them, and their bounding rectangle.
    Engine::Vec3 half{0}, middle{0};
    Engine::Mat4 toWorld(1);
    if (const auto* collider = target->GetComponent<Engine::BoxCollider>()) {
        half = collider->size * 0.5f;
        middle = collider->center;
        // The collider's box is in local space, so the node's rotation and scale come in through
        // the matrix.
        toWorld = target->LocalToWorld();
    } else if (const ISizeDefine* sized = SizeOf(*target)) {
        const Engine::Vec3 size = sized->Size();
        half = size * 0.5f;
        // This box is in world space already, hence the identity matrix. The node stands at the
        // middle of its base: a height of 4 puts the centre 2 above it.
        middle = target->WorldPosition() + Engine::Vec3(0, size.y * 0.5f, 0);
    } else {
        return {centre.x, centre.y, 0, 0};
    }
    for (int i = 0; i < 8; ++i) {
        const Engine::Vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        boxPointList[static_cast<size_t>(i)] = Engine::Vec3(toWorld * Engine::Vec4(middle + sign * half, 1));
    }
    // lowest() and not min(), which for a float is the smallest positive number and would spoil a
    // box lying wholly at negative coordinates.
    Engine::Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Engine::Vec3& corner : boxPointList) {
        const Engine::Vec2 at = GetPosition(corner, Engine::Vec3(0), canvasRectT.Get(), CoordSpace::WorldSpace);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, high.x - low.x, high.y - low.y};
}

void FloatingFrame::OnUpdate(const TargetElement& left, const TargetElement& right, float mix) {
    Engine::Rect box = Box(left);
    if (right.Target.Get() != left.Target.Get()) {
        const Engine::Rect to = Box(right);
        box = {left.Tweener(box.x, to.x, mix), left.Tweener(box.y, to.y, mix), left.Tweener(box.width, to.width, mix),
               left.Tweener(box.height, to.height, mix)};
    }
    // Padding is left, bottom, right, top.
    const Engine::Vec2 shift = (Engine::Vec2(Padding.z, Padding.w) - Engine::Vec2(Padding.x, Padding.y)) * 0.5f;
    // Unequal padding moves the centre as well as the size: with (10, 20, 30, 40) it shifts by
    // (10, 10), and the outline grows by 40 in width and 60 in height.
    GetNode().SetLocalPosition({box.x + shift.x, box.y + shift.y, 0});
    if (Engine::RectTransform* outline = sizeTransform.Get())
        outline->SetSizeDelta({box.width + Padding.x + Padding.z, box.height + Padding.y + Padding.w});
}

void TutorialArrow::Describe(Engine::Type<TutorialArrow>& type) {
    type.Field("tweenerCurve", &TutorialArrow::tweenerCurve);
    type.Field("fromScale", &TutorialArrow::fromScale);
    type.Field("toScale", &TutorialArrow::toScale);
    type.Field("fromPosition", &TutorialArrow::fromPosition);
    type.Field("toPosition", &TutorialArrow::toPosition);
    type.Field("fromColor", &TutorialArrow::fromColor);
    type.Field("toColor", &TutorialArrow::toColor);
}

// Turns on from the rotation the node already has, so 90 after 90 ends at 180; the frame's version
// sets an absolute angle.
void TutorialArrow::SetRotation(float degrees) {
    Engine::Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees({0, 0, degrees}));
}

void TutorialArrow::OnEnable() {
    FloatingElement::OnEnable();
    bounce = 0;
    rising = true;
}

void TutorialArrow::Update() {
    Engine::Node* child = GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
    if (!child) return;
    // Two units a second each way: one bounce, there and back, takes a second.
    const float step = static_cast<float>(Engine::Time::Delta()) * 2;
    bounce += rising ? step : -step;
    if (bounce >= 1) {
        // What a long frame overshoots is dropped: 0.9 with a step of 0.3 stops at 1 and turns
        // back from there.
        bounce = 1;
        rising = false;
    } else if (bounce <= 0) {
        bounce = 0;
        rising = true;
        if (owner != Engine::Key()) OnCycleEnd.Raise(owner);
    }
    // A curve may run past its ends; the clamp keeps the child between the two poses.
    const float a = std::clamp(tweenerCurve.Evaluate(bounce), 0.0f, 1.0f);
    child->SetLocalScale(fromScale + (toScale - fromScale) * a);
    child->SetLocalPosition(fromPosition + (toPosition - fromPosition) * a);
}

void TutorialHand::Describe(Engine::Type<TutorialHand>& type) {
    type.Field("img", &TutorialHand::img);
    type.Field("spriteNormal", &TutorialHand::spriteNormal);
    type.Field("spritePressed", &TutorialHand::spritePressed);
}

void TutorialHand::OnEnable() {
    FloatingElement::OnEnable();
    OnShow();
}

void TutorialHand::OnDisable() { StopRoutine(animation); }

void TutorialHand::OnShow() {
    // Stopping first keeps two animations from driving one hand. While inactive nothing is
    // started, since OnEnable comes back here.
    StopRoutine(animation);
    if (IsActiveAndEnabled()) animation = StartRoutine(Animate());
}

void TutorialHand::OnHide() { StopRoutine(animation); }

Engine::Routine TutorialHand::Animate() {
    Engine::RoutineScheduler& scheduler = Engine::RoutineScheduler::Main();
    for (;;) {
        if (Engine::Ui::Image* image = img.Get()) image->SetSprite(spriteNormal);
        CurrentTarget(0);
        if (Engine::TweenAlpha* fade = alphaTweener.Get()) fade->PlayForward();
        // This wait is reached on every pass, so the endless loop yields even when there is no
        // fade and no point to visit.
        Engine::EndOfFrame endOfFrame;
        co_await endOfFrame;
        while (alphaTweener && alphaTweener->Enabled()) {
            Engine::NextFrame frame;
            co_await frame;
        }
        if (Engine::Ui::Image* image = img.Get()) image->SetSprite(spritePressed);
        // 1.5 points a second, resting briefly on the first and the last point.
        double last = scheduler.GameTime();
        // With 3 points t runs from -0.1 to 2.1, about 1.5 seconds in all; with none the limit is
        // -0.9 and the walk is skipped.
        for (float t = -0.1f; t <= static_cast<float>(PointCount()) - 0.9f;) {
            CurrentTarget(t);
            Engine::NextFrame frame;
            co_await frame;
            t += static_cast<float>(scheduler.GameTime() - last) * 1.5f;
            last = scheduler.GameTime();
        }
        if (Engine::Ui::Image* image = img.Get()) image->SetSprite(spriteNormal);
        if (Engine::TweenAlpha* fade = alphaTweener.Get()) {
            fade->PlayReverse();
            while (alphaTweener && alphaTweener->Enabled()) {
                Engine::NextFrame frame;
                co_await frame;
            }
        }
        if (owner != Engine::Key()) OnCycleEnd.Raise(owner);
    }
}

}  // namespace Dravik
