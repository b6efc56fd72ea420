/*
 * Moves a factor between 0 and 1 while the component is enabled. Update feeds Advance, which
 * spends the delay, steps the factor by the wrap style and passes it through Sample to the
 * subclass's OnUpdate; a one-shot that reaches its end goes to Complete instead.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/anim/CurveCodec.h"

namespace Engine {

DESCRIBE(Tween)

void Tween::Describe(Type<Tween>& type) {
    type.Field("duration", &Tween::duration);
    type.Field("delay", &Tween::delay);
    type.Field("curve", &Tween::curve);
    type.Field("style", &Tween::style);
    type.Field("ignoreTimeScale", &Tween::ignoreTimeScale);
    type.Field("onFinished", &Tween::finishCalls);
    type.Method("PlayForward", &Tween::PlayForward);
    type.Method("PlayReverse", &Tween::PlayReverse);
    type.Method("ResetToBeginning", &Tween::ResetToBeginning);
    type.Method("Finish", &Tween::Finish);
}

void Tween::PlayForward() { Play(true); }

void Tween::PlayReverse() { Play(false); }

// Keeps the factor and any delay already spent, so turning round midway does not wait again.
void Tween::Play(bool playForward) {
    ++plays;
    forward = playForward;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    ++plays;
    factor = forward ? 0.0f : 1.0f;
    delayLeft = -1;
}

void Tween::Sample(float at, bool isFinished) { OnUpdate(curve.Evaluate(Clamp01(at)), isFinished); }

void Tween::Update() { Advance(static_cast<float>(ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta())); }

// Resets the play settings a reused tween may carry, but keeps ignoreTimeScale and the finish
// listeners.
void Tween::Restart(float seconds) {
    duration = seconds;
    delay = 0;
    style = WrapMode::Once;
    curve = AnimationCurve();
    forward = true;
    ResetToBeginning();
    SetEnabled(true);
    if (duration <= 0) Complete();
}

void Tween::Advance(float seconds) {
    if (delayLeft < 0) delayLeft = delay;
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft > 0) return;
        // The frame's surplus goes into motion: 0.1 left and a 0.25 frame move the tween by 0.15
        // seconds.
        seconds = -delayLeft;
        delayLeft = 0;
    }
    const float step = duration > 0 ? seconds / duration : 1.0f;
    if (style == WrapMode::PingPong) {
        // The way there and back as one run from 0 to 2; each crossing of an end turns the direction.
        float run = std::fmod((forward ? factor : 2 - factor) + step, 2.0f);
        if (run < 0) run += 2;
        forward = run < 1;
        factor = forward ? run : 2 - run;
    } else {
        factor += forward ? step : -step;
        if (style == WrapMode::Loop) {
            // Wraps both ways: 1.2 becomes 0.2 and -0.2 becomes 0.8.
            factor -= std::floor(factor);
        } else if (forward ? factor >= 1 : factor <= 0) {
            Complete();
            return;
        }
    }
    Sample(factor, false);
}

void Tween::Finish() {
    if (!Enabled()) return;  // not playing: it finished already or never started
    Complete();
}

void Tween::Complete() {
    factor = forward ? 1.0f : 0.0f;
    Sample(factor, true);
    // A listener that plays or resets the tween changes the count, and the tween then stays
    // enabled.
    const uint64_t before = plays;
    onFinished.Raise();
    finishCalls.Invoke();
    if (plays == before) SetEnabled(false);
}

}  // namespace Engine
