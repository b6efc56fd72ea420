#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What an animator tells about a state it plays. `normalizedTime` is not wrapped: 2.25 is a quarter into the
/// third pass of a loop, and a one-shot state stays at 1 or more once it has ended.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    uint32_t nameHash = 0;
    uint32_t tagHash = 0;
    double normalizedTime = 0;
    float length = 0;
    float speed = 1;

    bool IsValid() const { return !name.empty(); }
    bool IsName(std::string_view other) const { return name == other; }
};

/// Plays the states of a controller on its node: one state at a time, or two while one fades into the other.
/// Code sets parameters, plays or cross-fades to states by name; transitions whose conditions hold are taken on
/// their own. Each frame moves the states by the frame time times `speed`, then writes the blended pose and
/// calls the clip events passed. An unknown state or parameter is ignored with a warning.
class Animator : public Component {
    DESCRIBED(Animator, Component)

public:
    Ref<AnimatorController> controller;
    float speed = 1;
    /// Keeps state, time and parameters while disabled; otherwise enabling starts again from the default state.
    bool keepStateOnDisable = false;

    /// Plays a state from `normalizedTime` (0 the beginning, 0.5 half way), dropping any fade in progress.
    /// The pose follows at the next update (Advance(0) applies it now).
    void Play(std::string_view state, float normalizedTime = 0);
    void Play(uint32_t stateHash, float normalizedTime = 0);
    /// Fades from the current state into `state` over `seconds`, starting it at `normalizedTime`.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    /// Plays a state given by name; what clip events and buttons call.
    void PlayState(std::string state) { Play(state); }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetTrigger(std::string parameter);
    void ResetTrigger(std::string parameter);
    bool HasParameter(std::string_view parameter) const;
    bool HasParameter(uint32_t nameHash) const;
    bool HasState(std::string_view state) const;

    AnimatorStateInfo CurrentState() const;
    /// The state being faded into; invalid when there is no fade.
    AnimatorStateInfo NextState() const;
    bool IsInTransition() const { return next.state >= 0; }

    /// Puts back what every state played so far found before it first drove it.
    void WriteDefaultValues();

    /// Moves the states by `seconds` (before `speed`), takes due transitions, writes the pose and fires the
    /// events passed. With 0 it only applies what Play and the parameters set.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Layer {
        int state = -1;
        ClipPlayback playback;
    };
    void Rebuild();
    void Enter(Layer& layer, int state, float normalizedTime);
    void TakeTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    int Parameter(std::string_view name, ParameterKind kind) const;
    int Settable(std::string_view name, ParameterKind kind);
    AnimatorStateInfo Info(const Layer& layer) const;
    const AnimatorController* Controller() const { return controller.Get(); }

    Layer current;
    Layer next;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    std::vector<float> values;
    std::vector<EventHit> events;
    Pose pose;
    Pose defaults;
    const AnimatorController* built = nullptr;
};

}  // namespace Engine
