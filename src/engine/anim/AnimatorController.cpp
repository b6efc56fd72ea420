/*
 * Describes the controller's data to the loader, checks it after loading and looks things up in
 * it. States, parameters and transitions refer to each other by name; the lookups turn a name or
 * its hash into an index, which animators use for the state they play and for their parameter
 * values. The check reports names that do not resolve, and it must fill in missing state names
 * before it looks any up.
 */
#include "engine/anim/AnimatorController.h"

#include "base/Describe.h"
#include "base/Hash.h"

namespace Engine {

// The numbers repeat the order of the enumerators in the header, so a change there has to be made
// here too.
DESCRIBE_ENUM(ParameterKind, {"Bool", 0}, {"Float", 1}, {"Trigger", 2})
DESCRIBE_ENUM(ConditionMode, {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3})
DESCRIBE(AnimatorParameter)
DESCRIBE(AnimatorState)
DESCRIBE(AnimatorCondition)
DESCRIBE(AnimatorTransition)
DESCRIBE(AnimatorController)

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name).Required();
    type.Field("kind", &AnimatorParameter::kind);
    type.Field("value", &AnimatorParameter::value);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name);
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("tag", &AnimatorState::tag);
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter).Required();
    type.Field("mode", &AnimatorCondition::mode);
    type.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to).Required();
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("exitTime", &AnimatorTransition::exitTime);
    type.Field("duration", &AnimatorTransition::duration);
    type.Field("offset", &AnimatorTransition::offset);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("states", &AnimatorController::states);
    type.Field("transitions", &AnimatorController::transitions);
    type.Field("defaultState", &AnimatorController::defaultState);
}

// Reports each problem it finds instead of stopping at the first, so one load shows them all.
void AnimatorController::Check(LoadContext& context) {
    // The scope names the field for as long as the error is being reported, then ends with the
    // lambda.
    auto at = [&](std::string field, std::string_view message) {
        LoadContext::Scope scope(context, std::move(field));
        context.Error(message);
    };
    // Runs first because the lookups below compare names: a state given only by a clip named
    // "window_show" can be the target of a transition only once it has taken that name.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name.empty() && states[i].clip) states[i].name = states[i].clip->name;
        if (states[i].name.empty()) at(fmt::format("states[{}]", i), "a state needs a name or a clip");
    }
    if (!defaultState.empty() && FindState(defaultState) < 0) {
        at("defaultState", fmt::format("no state \"{}\"", defaultState));
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& transition = transitions[i];
        // An empty source is valid and means any state, so only a name that was given is looked
        // up; the target is looked up in every case.
        if (!transition.from.empty() && FindState(transition.from) < 0) {
            at(fmt::format("transitions[{}].from", i), fmt::format("no state \"{}\"", transition.from));
        }
        if (FindState(transition.to) < 0) {
            at(fmt::format("transitions[{}].to", i), fmt::format("no state \"{}\"", transition.to));
        }
        for (size_t c = 0; c < transition.conditions.size(); ++c) {
            const std::string& name = transition.conditions[c].parameter;
            if (FindParameter(name) < 0) {
                at(fmt::format("transitions[{}].conditions[{}].parameter", i, c),
                   fmt::format("no parameter \"{}\"", name));
            }
        }
    }
}

// The first match wins: of two states with the same name, the later one cannot be reached by name.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Hashes the state names anew on each call, up to the match, so its cost grows with the number of
// states and the length of their names.
int AnimatorController::FindState(uint32_t nameHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (Crc32(states[i].name) == nameHash) return static_cast<int>(i);
    }
    return -1;
}

// The index also serves as the position in an animator's list of values, which is filled in the
// order of the parameters.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

// Gives -1 only when there are no states. A default name that is empty or unknown falls back to
// the first state, so the order of states matters: with "show" and "hide" and no default, "show"
// plays.
int AnimatorController::DefaultState() const {
    if (states.empty()) return -1;
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    return named < 0 ? 0 : named;
}

}  // namespace Engine
