/*
 * Runs a play as a frame routine: Play records the direction and starts TweenRoutine when none is
 * running, and the routine steps once a frame until the step function says the end is reached.
 * isForward is read afresh at each step, which is how a new request turns a running play around.
 * FloatLinearTweener supplies the step, moving value toward to or from and passing it to
 * onApplyValue.
 */
#include "visuals/tweens/Tweener.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/Time.h"

namespace Dravik {

DESCRIBE(Tweener)
DESCRIBE(FloatLinearTweener)

void Tweener::Describe(Engine::Type<Tweener>&) {}

void FloatLinearTweener::Describe(Engine::Type<FloatLinearTweener>& type) {
    type.Field("value", &FloatLinearTweener::value);
    type.Field("from", &FloatLinearTweener::from);
    type.Field("to", &FloatLinearTweener::to);
    type.Field("forwardSpeed", &FloatLinearTweener::forwardSpeed);
    type.Field("reverseSpeed", &FloatLinearTweener::reverseSpeed);
    type.Method("PlayForward", &FloatLinearTweener::PlayForward);
    type.Method("PlayReverse", &FloatLinearTweener::PlayReverse);
}

void Tweener::OnCreate() {
    isDone = true;
    isForward = false;
}

// The engine ends the routines of an inactive object; the play is over then.
void Tweener::OnDisable() {
    // Disabling just this component while its object stays active does not stop the play here.
    if (!GetNode().ActiveInHierarchy()) Stop();
}

void Tweener::PlayForward() { Play(true); }
void Tweener::PlayReverse() { Play(false); }

void Tweener::Play(bool forward) {
    isForward = forward;
    if (isDone && GetNode().ActiveInHierarchy()) StartRoutine(TweenRoutine());
}

void Tweener::Stop() {
    isDone = true;
    StopAllRoutines();
}

void Tweener::ResetToBeginning() {
    isForward = false;
    Stop();
}

void Tweener::SetToFinished() {
    isForward = true;
    Stop();
}

// The first step is taken at the end of the frame of the play call.
Engine::Routine Tweener::TweenRoutine() {
    isDone = false;
    co_await Engine::EndOfFrame();
    while (!isDone) {
        if (isForward ? TweenForward() : TweenReverse()) {
            // Set before the callback, so that a play asked for inside onFinished finds isDone
            // true and starts a new routine.
            isDone = true;
            if (onFinished) onFinished(isForward);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void FloatLinearTweener::Set(float startValue, float fromValue, float toValue, float forward, float reverse,
                             FloatEventHandler onApply, EventHandler onFinish) {
    value = startValue;
    from = fromValue;
    to = toValue;
    forwardSpeed = forward;
    reverseSpeed = reverse;
    onApplyValue = std::move(onApply);
    onFinished = std::move(onFinish);
}

void FloatLinearTweener::PlayForward() {
    // Set before the base call; a play already running takes the new speed at its next step.
    speed = forwardSpeed;
    Tweener::PlayForward();
}

void FloatLinearTweener::PlayReverse() {
    speed = reverseSpeed;
    Tweener::PlayReverse();
}

void FloatLinearTweener::ResetToBeginning() {
    // Stops first, then jumps to from and applies it; onFinished is not called.
    Tweener::ResetToBeginning();
    value = from;
    ApplyValue();
}

void FloatLinearTweener::SetToFinished() {
    Tweener::SetToFinished();
    value = to;
    ApplyValue();
}

void FloatLinearTweener::ApplyValue() {
    if (onApplyValue) onApplyValue(value);
}

bool FloatLinearTweener::Tween(float target) {
    const auto step = static_cast<float>(Engine::Time::Delta()) * speed;
    // The step is clamped to the target: at value 0.9, target 1, speed 2 and a 0.1 s frame, 1.1
    // becomes 1. A value already at the target is still applied once and ends the play, while a
    // speed of 0 short of it keeps the play running.
    if (target > value) {
        value = std::min(target, value + step);
    } else if (target < value) {
        value = std::max(target, value - step);
    }
    ApplyValue();
    return std::abs(target - value) <= 1e-10f;
}

}  // namespace Dravik
