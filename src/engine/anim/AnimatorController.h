#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Type.h"
#include "engine/anim/Clip.h"
#include "engine/assets/Asset.h"

namespace Engine {

enum class ParameterKind : uint8_t { Bool, Float, Trigger };

/// A value that code sets on an animator and transitions test. A trigger is a flag that the transition it
/// starts uses up.
struct AnimatorParameter {
    DESCRIBED_STRUCT(AnimatorParameter)

    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    /// The starting value; for a bool or trigger, 0 is false.
    float value = 0;
};

/// A state plays one clip at a speed. Its name is the clip's when left out.
struct AnimatorState {
    DESCRIBED_STRUCT(AnimatorState)

    std::string name;
    Ref<Clip> clip;
    float speed = 1;
    std::string tag;
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less };

/// A test of one parameter: If and IfNot for bools and triggers, Greater and Less than `threshold` for floats.
struct AnimatorCondition {
    DESCRIBED_STRUCT(AnimatorCondition)

    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// A way from one state (empty `from`: from any state but the target) to another, taken when all conditions
/// hold and, with `exitTime`, once the state's normalised time has reached it. The target starts at
/// `offset` (normalised) and fades in over `duration` seconds.
struct AnimatorTransition {
    DESCRIBED_STRUCT(AnimatorTransition)

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Below 0: no exit time.
    float exitTime = -1;
    float duration = 0;
    float offset = 0;
};

/// The states, parameters and transitions that animators share: an asset such as "anim/window" =
/// {"class": "AnimatorController", "states": [{"clip": "anim/window_show"}, {"clip": "anim/window_hide"}]}.
/// The first state (or `defaultState`) plays when an animator starts. Names that do not resolve are reported
/// with the file when it loads.
class AnimatorController : public Asset {
    DESCRIBED(AnimatorController, Asset)

public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    /// The index of a state, or -1.
    int FindState(std::string_view stateName) const;
    int FindState(uint32_t nameHash) const;
    int FindParameter(std::string_view parameterName) const;
    int DefaultState() const;

protected:
    void Check(LoadContext& context) override;
};

}  // namespace Engine
