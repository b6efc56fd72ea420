#pragma once
// Self-contained tweeners that move a value toward either end and report the end.
#include <functional>

#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Runs one play at a time toward the end (forward) or the start; a play request while running only turns the
/// running play around. Deactivating its object ends the play without reporting it, so that the next play starts.
class Tweener : public Engine::Component {
    DESCRIBED(Tweener, Engine::Component)

public:
    /// Called once when a play reaches its end, with the direction of that play.
    using EventHandler = std::function<void(bool direction)>;

    bool done() const { return isDone; }
    bool direction() const { return isForward; }

    virtual void ResetToBeginning();
    virtual void SetToFinished();
    virtual void PlayForward();
    virtual void PlayReverse();
    /// Ends the play without reporting it.
    virtual void Stop();

    EventHandler onFinished;

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual Engine::Routine TweenRoutine();
    /// One step of each direction; true when the end is reached.
    virtual bool TweenForward() = 0;
    virtual bool TweenReverse() = 0;
    virtual void ApplyValue() = 0;

    bool isDone = true;
    bool isForward = false;

private:
    void Play(bool forward);
};

/// Moves one float toward either end at a constant speed and hands every value, the last included, to its
/// callback. Configured from code with Set; nothing runs until a play is asked for.
class FloatLinearTweener : public Tweener {
    DESCRIBED(FloatLinearTweener, Tweener)

public:
    using FloatEventHandler = std::function<void(float value)>;

    void Set(float value, float from, float to, float forwardSpeed, float reverseSpeed, FloatEventHandler onApplyValue,
             EventHandler onFinished);
    void PlayForward() override;
    void PlayReverse() override;
    void ResetToBeginning() override;
    void SetToFinished() override;

    float value = 0;
    float from = 0;
    float to = 0;
    /// Units per second of the running play.
    float speed = 0;
    float forwardSpeed = 0;
    float reverseSpeed = 0;
    FloatEventHandler onApplyValue;

protected:
    bool TweenForward() override { return Tween(to); }
    bool TweenReverse() override { return Tween(from); }
    void ApplyValue() override;

private:
    bool Tween(float target);
};

}  // namespace Dravik
