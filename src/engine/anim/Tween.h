#pragma once
#include "base/Event.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of tweens: moves a factor from 0 to 1 (or back) over `duration` seconds after `delay`, shapes it by
/// `curve` and hands the result to OnUpdate. A tween plays while it is enabled. A one-shot tween that reaches its
/// end calls its finish listeners once and disables itself, unless a listener played it again. A listener that
/// throws is logged; the others still run.
class Tween : public Component {
    DESCRIBED(Tween, Component)

public:
    /// The tween of class T on `node`, added when missing and reused otherwise, set to play once forward from
    /// the beginning over `duration` seconds with a linear curve and no delay, and enabled. A duration of 0 or
    /// less applies the end at once and leaves the tween disabled.
    template <typename T>
    requires std::is_base_of_v<Tween, T>
    static T* Begin(Node& node, float duration) {
        T* tween = node.GetComponent<T>();
        if (!tween) tween = node.AddComponent<T>();
        tween->Restart(duration);
        return tween;
    }

    /// Plays towards the end from where the tween stands, and enables it.
    void PlayForward();
    /// Plays towards the beginning from where the tween stands, and enables it.
    void PlayReverse();
    void Play(bool forward);
    /// Goes back to the beginning of the current direction and waits for the delay again; applies nothing.
    void ResetToBeginning();
    /// Jumps to the end of the current direction, applies it and finishes as if it had played there. Does nothing
    /// to a tween that is not playing.
    void Finish();
    /// Applies the value at `factor` (0..1, before the curve) without changing where the tween stands.
    void Sample(float factor, bool isFinished = false);

    /// Where the tween stands, 0 at the beginning and 1 at the end, before the curve.
    float Factor() const { return factor; }
    bool IsForward() const { return forward; }

    float duration = 1;
    float delay = 0;
    AnimationCurve curve;
    WrapMode style = WrapMode::Once;
    /// Plays in real time, unaffected by the game's time scale.
    bool ignoreTimeScale = false;
    /// Code listeners of the end of a one-shot play; content listeners are `finishCalls`.
    Event<> onFinished;
    CallList finishCalls;

protected:
    Tween() = default;
    /// Applies the tween at `value`: the curve's output, 0 at the beginning and 1 at the end (easings that
    /// overshoot pass beyond them in between).
    virtual void OnUpdate(float value, bool isFinished) = 0;
    void Update() override;

private:
    void Restart(float seconds);
    void Advance(float seconds);
    void Complete();

    float factor = 0;
    bool forward = true;
    float delayLeft = -1;  // below 0: the delay is still to start
    uint64_t plays = 0;    // counts Play and Reset calls, to tell whether a finish listener played again
};

}  // namespace Engine
