/*
 * Drives a bubble's visibility through its node's active state, so that OnEnable and OnDisable
 * raise the events whoever switches the node. OnCreate finds out once how the template can play
 * its hide animation, and Hide uses that to choose between a routine and switching off at once.
 * Glides run as a routine that reads its target from the bubble's fields.
 */
#include "town/bubbles/Bubble.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Hash.h"
#include "core_ext/scene/ExAnimator.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "town/bubbles/BubbleGroup.h"

namespace Dravik {

DESCRIBE(Bubble)
void Bubble::Describe(Engine::Type<Bubble>& type) { type.Field("animations", &Bubble::animations); }

uint32_t Bubble::aHideHash() {
    static const uint32_t hash = Engine::Crc32(aHide);
    return hash;
}

void Bubble::OnCreate() {
    if (!animations) return;
    // 1 means that hiding sets a trigger, 2 that it plays the state directly, and 0 that there is
    // no animation; the trigger is preferred when both exist.
    if (ExAnimator::HasParameter(*animations, aHideHash()))
        gotHideAnimation = 1;
    else if (animations->HasState(aHide))
        gotHideAnimation = 2;
}

void Bubble::OnEnable() {
    if (isHidden) {
        GetNode().SetActive(false);
        return;
    }
    OnShow.Raise();
}

void Bubble::OnDisable() {
    // A glide cut short by the disabling jumps to its end, so the bubble is in its right place
    // when shown again.
    if (gliding) PlaceAt(glideTarget, glideAngle);
    OnHide.Raise();
}

void Bubble::OnDestroy() { OnRemove.Raise(); }

void Bubble::Show() {
    // Cleared before the activation, because OnEnable would switch the node off again while it is
    // set.
    isHidden = false;
    GetNode().SetActive(true);
}

Engine::RoutineHandle Bubble::Hide() {
    isHidden = true;
    if (animations && gotHideAnimation != 0 && IsActiveAndEnabled())
        return StartRoutine(HideRoutine(Engine::Ref<Bubble>(this)));
    GetNode().SetActive(false);
    return {};
}

Engine::Routine Bubble::HideRoutine(Engine::Ref<Bubble> bubble) {
    if (bubble->gotHideAnimation == 1)
        bubble->animations->SetTrigger(aHide);
    else
        bubble->animations->Play(aHide);
    Engine::Routine ended = ExAnimator::WaitForAnimationEnd(bubble->animations);
    co_await ended;
    // The bubble may have been destroyed during the wait, which the reference shows.
    if (bubble) bubble->GetNode().SetActive(false);
}

void Bubble::Owner(BubbleGroup* group) { owner = Engine::Ref<BubbleGroup>(group); }

Engine::RoutineHandle Bubble::Remove(float delay, bool updatePositions) {
    return owner ? owner->RemoveBubble(this, delay, updatePositions) : Engine::RoutineHandle();
}

void Bubble::PlaceAt(Engine::Vec2 position, float angle) {
    StopRoutine(glide);
    gliding = false;
    GetNode().SetLocalPosition({position.x, position.y, 0});
    Rotation(angle);
}

void Bubble::GlideTo(Engine::Vec2 position, float angle) {
    StopRoutine(glide);
    glideTarget = position;
    glideAngle = angle;
    gliding = true;
    glide = StartRoutine(Glide(Engine::Ref<Bubble>(this), GetNode().LocalPosition(), Rotation()));
}

Engine::Routine Bubble::Glide(Engine::Ref<Bubble> bubble, Engine::Vec3 start, float startAngle) {
    const Engine::Vec3 target(bubble->glideTarget, 0);
    // The shorter way round.
    float turn = std::fmod(bubble->glideAngle - startAngle, 360.0f);
    if (turn < 0) turn += 360.0f;
    if (turn > 180.0f) turn -= 360.0f;
    float f = 0;
    while (f < 1) {
        Engine::NextFrame next;
        co_await next;
        if (!bubble) co_return;
        f = std::min(1.0f, f + static_cast<float>(Engine::Time::Delta()));
        const float p = Engine::Evaluate(Engine::Ease::BackInOut, f);
        const Engine::Vec3 at = start + (target - start) * p;
        bubble->GetNode().SetLocalPosition({at.x, at.y, 0});
        // The easing leaves the range 0 to 1; the position may overshoot with it, but the tilt is
        // held between its start and end.
        bubble->Rotation(startAngle + turn * std::clamp(p, 0.0f, 1.0f));
    }
    bubble->gliding = false;
    bubble->GetNode().SetLocalPosition(target);
    bubble->Rotation(bubble->glideAngle);
}

}  // namespace Dravik
