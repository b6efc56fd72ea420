/*
 * Steps the states of a controller through time and writes the blended result to the node. One
 * layer plays; a second one exists during a fade and takes the first one's place when the fade
 * ends. Parameter values sit in an array in the order of the controller's parameters, and the
 * conditions of transitions read them there. Calls that play a state, set a parameter or advance
 * time first rebuild if the assigned controller is not the built one, so that indices and values
 * fit it. An advance moves the layers, finishes a fade, takes a transition, applies the pose and
 * fires events last.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "base/Hash.h"
#include "base/Log.h"
#include "engine/Time.h"

namespace Engine {

DESCRIBE(Animator)

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    // Play is overloaded, so its bare address would be ambiguous here; PlayState is the single
    // function that stands for it.
    type.Method("Play", &Animator::PlayState);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnEnable() {
    // Even with kept state, a controller swapped while disabled forces a rebuild, since the old
    // state indices mean nothing in the new one. Advance(0) then writes the pose at once instead
    // of at the next update.
    if (!keepStateOnDisable || built != Controller()) Rebuild();
    Advance(0);
}

void Animator::Update() { Advance(static_cast<float>(Time::Delta())); }

// Starts over with the assigned controller: parameters return to their starting values and a fade
// is dropped. The layers are cleared before the early return, so that no state index is left when
// the controller is null. The pose is not written here; that takes an Advance.
void Animator::Rebuild() {
    built = Controller();
    values.clear();
    current = {};
    next = {};
    if (!built) return;
    for (const auto& parameter : built->parameters) values.push_back(parameter.value);
    if (const int first = built->DefaultState(); first >= 0) Enter(current, first, 0);
}

// Puts a layer on a state, which must be a valid index into the built controller. The start is a
// fraction of the clip: 0.5 of a 2 second clip starts at 1 second. A state without a clip is
// allowed and only resets the playback. Fade times are left to the caller.
void Animator::Enter(Layer& layer, int state, float normalizedTime) {
    layer.state = state;
    const AnimatorState& info = built->states[static_cast<size_t>(state)];
    if (!info.clip) {
        layer.playback.Reset();
        return;
    }
    layer.playback.Start(*info.clip, GetNode(), static_cast<double>(normalizedTime) * info.clip->Length());
    layer.playback.Capture(defaults);
}

void Animator::WriteDefaultValues() { defaults.Apply(); }

void Animator::Play(std::string_view state, float normalizedTime) {
    if (built != Controller()) Rebuild();
    // Looked up by name here only so that the warning can show the name; the overload below would
    // know just the hash.
    if (!built || built->FindState(state) < 0) {
        Log::Warning("{}: the animator has no state \"{}\"", GetNode().Path(), state);
        return;
    }
    Play(Crc32(state), normalizedTime);
}

void Animator::Play(uint32_t stateHash, float normalizedTime) {
    if (built != Controller()) Rebuild();
    const int index = built ? built->FindState(stateHash) : -1;
    if (index < 0) {
        Log::Warning("{}: the animator has no state with hash {:08x}", GetNode().Path(), stateHash);
        return;
    }
    // Without this, a fade in progress would go on and replace the state entered here when it
    // ended.
    next = {};
    Enter(current, index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    if (seconds <= 0) {
        Play(state, normalizedTime);
        return;
    }
    if (built != Controller()) Rebuild();
    const int index = built ? built->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("{}: the animator has no state \"{}\"", GetNode().Path(), state);
        return;
    }
    // During a fade this replaces the incoming state and starts the fade again from 0; the current
    // state plays on. Nothing compares the target with the current state, so a state can fade into
    // itself.
    Enter(next, index, normalizedTime);
    fadeElapsed = 0;
    fadeDuration = seconds;
}

// Finds a parameter only if its kind matches too: GetBool on a trigger warns and gives false.
// Being const it cannot rebuild, so getters on an animator that has built nothing yet warn and
// return false or 0.
int Animator::Parameter(std::string_view name, ParameterKind kind) const {
    const int index = built ? built->FindParameter(name) : -1;
    if (index < 0 || built->parameters[static_cast<size_t>(index)].kind != kind) {
        Log::Warning("{}: the animator has no such parameter \"{}\"", GetNode().Path(), name);
        return -1;
    }
    return index;
}

// An animator that was never enabled (its node hidden so far) has built nothing yet: setting a parameter builds
// the controller first, so that a name the controller has is found rather than warned about.
int Animator::Settable(std::string_view name, ParameterKind kind) {
    if (built != Controller()) Rebuild();
    return Parameter(name, kind);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (const int i = Settable(parameter, ParameterKind::Bool); i >= 0) values[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int i = Parameter(parameter, ParameterKind::Bool);
    return i >= 0 && values[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int i = Settable(parameter, ParameterKind::Float); i >= 0) values[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int i = Parameter(parameter, ParameterKind::Float);
    return i >= 0 ? values[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetTrigger(std::string parameter) {
    if (const int i = Settable(parameter, ParameterKind::Trigger); i >= 0) values[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string parameter) {
    if (const int i = Settable(parameter, ParameterKind::Trigger); i >= 0) values[static_cast<size_t>(i)] = 0;
}

// Asks the assigned controller rather than the built one, so it answers before the animator was
// ever enabled, and without a warning.
bool Animator::HasParameter(std::string_view parameter) const {
    return Controller() && Controller()->FindParameter(parameter) >= 0;
}

bool Animator::HasParameter(uint32_t nameHash) const {
    if (!Controller()) return false;
    for (const auto& parameter : Controller()->parameters) {
        if (Crc32(parameter.name) == nameHash) return true;
    }
    return false;
}

bool Animator::HasState(std::string_view state) const { return Controller() && Controller()->FindState(state) >= 0; }

// The name and tag are views into the controller's strings, so a caller that keeps them longer
// than the controller has to copy them.
AnimatorStateInfo Animator::Info(const Layer& layer) const {
    if (!built || layer.state < 0) return {};
    const AnimatorState& state = built->states[static_cast<size_t>(layer.state)];
    AnimatorStateInfo info{state.name, state.tag, Crc32(state.name), Crc32(state.tag)};
    info.normalizedTime = layer.playback.NormalizedTime();
    info.length = state.clip ? state.clip->Length() : 0;
    info.speed = state.speed;
    return info;
}

AnimatorStateInfo Animator::CurrentState() const { return Info(current); }

AnimatorStateInfo Animator::NextState() const { return Info(next); }

// An unknown parameter makes the condition false, whatever its mode, IfNot included.
// TakeTransitions relies on this when it indexes the parameters again.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const int index = built->FindParameter(condition.parameter);
    if (index < 0) return false;
    const float value = values[static_cast<size_t>(index)];
    switch (condition.mode) {
        case ConditionMode::If: return value != 0;
        case ConditionMode::IfNot: return value == 0;
        case ConditionMode::Greater: return value > condition.threshold;
        case ConditionMode::Less: return value < condition.threshold;
    }
    return false;
}

// Takes at most one transition per call: the first in the controller's list that fits, so their
// order is their priority. One with neither conditions nor an exit time is taken as soon as its
// source state plays.
void Animator::TakeTransitions() {
    // While a fade runs nothing is taken, and a trigger set meanwhile stays set until a transition
    // can use it.
    if (IsInTransition() || current.state < 0) return;
    const std::string& here = built->states[static_cast<size_t>(current.state)].name;
    for (const auto& transition : built->transitions) {
        // A transition from any state leaves out its own target; otherwise one whose conditions
        // stay true would restart that state at each advance.
        const bool fromHere = transition.from.empty() ? transition.to != here : transition.from == here;
        if (!fromHere) continue;
        if (transition.exitTime >= 0 && current.playback.NormalizedTime() < transition.exitTime) continue;
        bool holds = true;
        for (const auto& condition : transition.conditions) holds = holds && Holds(condition);
        if (!holds) continue;
        // Triggers are used up only after all conditions held, so a transition that fails on
        // another condition does not swallow them.
        for (const auto& condition : transition.conditions) {
            const int index = built->FindParameter(condition.parameter);
            if (built->parameters[static_cast<size_t>(index)].kind == ParameterKind::Trigger) {
                values[static_cast<size_t>(index)] = 0;
            }
        }
        const int target = built->FindState(transition.to);
        if (transition.duration > 0) {
            Enter(next, target, transition.offset);
            fadeElapsed = 0;
            fadeDuration = transition.duration;
        } else {
            Enter(current, target, transition.offset);
        }
        return;
    }
}

void Animator::Advance(float seconds) {
    if (built != Controller()) Rebuild();
    if (!built) return;
    events.clear();
    const double step = static_cast<double>(seconds) * speed;
    auto stateSpeed = [this](const Layer& layer) { return built->states[static_cast<size_t>(layer.state)].speed; };
    if (current.state >= 0) current.playback.Advance(step * stateSpeed(current), events);
    if (IsInTransition()) {
        next.playback.Advance(step * stateSpeed(next), events);
        // The absolute step lets a fade end even when playing backward. The speeds of the states
        // do not count: at speed 2, a 0.05 second frame adds 0.1, which is 0.4 of a 0.25 second
        // fade.
        fadeElapsed += static_cast<float>(std::abs(step));
        if (fadeElapsed >= fadeDuration) {
            current = std::move(next);
            next = {};
        }
    }
    // Comes after the fade may have ended, so a waiting transition can start in the same call, and
    // before sampling, so the pose already shows a state entered without a fade.
    TakeTransitions();
    pose.Clear();
    // The division is sound because a fade starts only with a duration above 0; CrossFade and
    // TakeTransitions enter the state directly otherwise.
    const float weight = IsInTransition() ? fadeElapsed / fadeDuration : 0.0f;
    current.playback.Sample(1 - weight, pose);
    if (IsInTransition()) next.playback.Sample(weight, pose);
    pose.Apply();
    if (events.empty()) return;
    // An event may play another state, which refills the list.
    const std::vector<EventHit> passed = events;
    FireClipEvents(GetNode(), passed);
}

}  // namespace Engine
