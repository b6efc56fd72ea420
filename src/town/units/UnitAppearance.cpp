/*
 * Turns the walk and stop calls of a unit into animator states and parameters. `OnCreate` gathers
 * the idle list, finds the animator and notes which float parameters its controller has; the other
 * calls rely on that. `isMoving` links the rest: `OnMove` triggers the move state only when it is
 * clear, and the loop feeding "random" ends once it finds it set. Random picks draw from
 * `Unit::Strolls()`. The static loop starters at the end need no appearance: they run on an owner
 * component and leave the routine handle with the caller.
 */
#include "town/units/UnitAppearance.h"

#include <cmath>

#include "base/Hash.h"
#include "core_ext/scene/ExAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "town/units/Unit.h"

namespace Dravik {

DESCRIBE(UnitAppearance)
DESCRIBE(UnitAppearanceConfig)
DESCRIBE_NESTED(UnitPath::AnimationState, UnitPathAnimationState)
DESCRIBE_ENUM(UnitFlipState, {"Unchanged", 0}, {"Right", 1}, {"Left", 2})

void UnitPath::AnimationState::Describe(Engine::Type<AnimationState>& type) {
    type.Field("AnimationName", &AnimationState::AnimationName);
    type.Field("FlipState", &AnimationState::FlipState);
    type.Field("DurationOffset", &AnimationState::DurationOffset);
}

void UnitAppearance::Describe(Engine::Type<UnitAppearance>& type) {
    type.Field("Animator", &UnitAppearance::Animator);
    type.Field("ScalingNode", &UnitAppearance::ScalingNode);
    type.Field("CallWithTriggers", &UnitAppearance::CallWithTriggers);
    type.Field("IdleAnimationStates", &UnitAppearance::IdleAnimationStates);
    // Differs from the list above only in the case of its first letter; `OnCreate` moves these
    // entries into that one.
    type.Field("idleAnimationStates", &UnitAppearance::idleAnimationStates);
    type.Field("OnPauseAnimation", &UnitAppearance::OnPauseAnimation);
    type.Field("IsFlipped", &UnitAppearance::IsFlipped);
}

void UnitAppearanceConfig::Describe(Engine::Type<UnitAppearanceConfig>& type) {
    type.Field("Height", &UnitAppearanceConfig::Height);
    type.Field("IsInvertedHorizontal", &UnitAppearanceConfig::IsInvertedHorizontal);
}

uint32_t UnitAppearance::MoveHash() {
    static const uint32_t hash = Engine::Crc32("Move");
    return hash;
}
uint32_t UnitAppearance::SpeedHash() {
    static const uint32_t hash = Engine::Crc32("speed");
    return hash;
}
uint32_t UnitAppearance::RandomHash() {
    static const uint32_t hash = Engine::Crc32("random");
    return hash;
}

// `OnStop` comes last because it picks from the merged idle list and, through
// `StartRandomUpdater`, needs `gotRandomParam`.
void UnitAppearance::OnCreate() {
    // The older list of plain names becomes states once the fields are read.
    for (const StringHashed& name : idleAnimationStates) IdleAnimationStates.emplace_back(name);
    idleAnimationStates.clear();
    if (!Animator) Animator = Engine::Ref<Engine::Animator>(GetNode().GetComponentInChildren<Engine::Animator>(true));
    if (Animator) {
        gotRandomParam = ExAnimator::HasParameter(*Animator, RandomHash(), Engine::ParameterKind::Float);
        gotSpeedParam = ExAnimator::HasParameter(*Animator, SpeedHash(), Engine::ParameterKind::Float);
    }
    trans = Engine::Ref<Engine::Node>(&GetNode());
    if (!ScalingNode) ScalingNode = trans;
    OnStop();
}

void UnitAppearance::OnEnable() { StartRoutine(EnableAfterFrames(Engine::Ref<UnitAppearance>(this))); }

// Clearing `isMoving` after the two frames makes the next `OnMove` trigger the move state again,
// even if one already did so during the wait.
Engine::Routine UnitAppearance::EnableAfterFrames(Engine::Ref<UnitAppearance> unit) {
    for (int i = 0; i < 2; ++i) {
        Engine::NextFrame next;
        co_await next;
    }
    unit->isMoving = false;
    unit->StartRandomUpdater();
}

// `StartRandomUpdater` refuses while the kept handle is running, so the handle is dropped here to
// let a later enable start a new loop.
void UnitAppearance::OnDisable() {
    randomUpdater = {};
    isMoving = false;
}

bool UnitAppearance::IsAnimatorReady() const { return Animator && Animator->controller; }

// Finds the name behind a hash by hashing each parameter of the controller, since triggers are set
// by name; no match gives nullopt.
std::optional<std::string> UnitAppearance::ParameterName(uint32_t hash) const {
    if (!IsAnimatorReady()) return std::nullopt;
    for (const auto& parameter : Animator->controller->parameters)
        if (Engine::Crc32(parameter.name) == hash) return parameter.name;
    return std::nullopt;
}

// With `CallWithTriggers` the hash must be that of a parameter, `forced` has no effect, and an
// unknown hash does nothing. Otherwise it is taken as the hash of a state to play.
void UnitAppearance::TriggerState(uint32_t hash, bool forced) {
    if (!IsAnimatorReady()) return;
    if (CallWithTriggers) {
        if (auto name = ParameterName(hash)) Animator->SetTrigger(*name);
    } else if (forced) {
        // 0.04 s into the state, so that a repeated idle does not restart on its first frame.
        const Engine::AnimatorController& states = *Animator->controller;
        const int index = states.FindState(hash);
        const Engine::Clip* clip = index >= 0 ? states.states[static_cast<size_t>(index)].clip.Get() : nullptr;
        const float length = clip ? clip->Length() : 0;
        // The start is given as a fraction of the clip: a 2 s clip starts at 0.02. An unknown
        // state, a missing clip or a zero length starts at 0, which also avoids dividing by zero.
        Animator->Play(hash, length > 0 ? 0.04f / length : 0);
    } else {
        Animator->Play(hash);
    }
}

void UnitAppearance::TriggerState(const std::string& name) { TriggerState(Engine::Crc32(name), false); }

// Meant to be called on every step: the state is triggered once per walk, the speed set each time.
// While the animator is not ready `isMoving` stays clear, so the first call after that still
// triggers the state.
void UnitAppearance::OnMove(Engine::Vec3 /*position*/, float speed) {
    if (!IsAnimatorReady()) return;
    if (!isMoving) {
        isMoving = true;
        TriggerState(MoveHash(), false);
    }
    // A speed of 0 plays at 0.1 and one of 3 at 2.5.
    SetSpeed(std::clamp(speed, 0.1f, 2.5f));
}

void UnitAppearance::SetSpeed(float value) {
    if (gotSpeedParam && IsAnimatorReady()) Animator->SetFloat("speed", value);
}

void UnitAppearance::OnStop() {
    isMoving = false;
    if (!IsAnimatorReady()) return;
    // A "Move" trigger not yet consumed would otherwise set the figure walking again after the
    // stop.
    if (CallWithTriggers) Animator->ResetTrigger("Move");
    if (IdleAnimationStates.empty()) return;
    StartRandomUpdater();
    // The upper bound must be exclusive, as the pick is an index: three states give 0, 1 or 2.
    const int pick = Unit::Strolls().Range(0, static_cast<int>(IdleAnimationStates.size()));
    TriggerState(IdleAnimationStates[static_cast<size_t>(pick)].Hash(), true);
}

// Plays the state directly, even with `CallWithTriggers`, and leaves `isMoving` alone; `OnMove`
// triggers the move state again only after something has cleared that flag.
void UnitAppearance::OnPause() {
    if (IsAnimatorReady() && !OnPauseAnimation.ToString().empty()) Animator->Play(OnPauseAnimation.Hash());
}

// The target is offset from the unit's own position, so the direction is the same wherever it
// stands.
void UnitAppearance::TurnToPlayer() { TurnToward(GetNode().WorldPosition() + Engine::Vec3(1, 1, 1)); }

void UnitAppearance::StartRandomUpdater() {
    if (!gotRandomParam || !IsAnimatorReady() || randomUpdater.IsRunning() || !IsActiveAndEnabled()) return;
    randomUpdater = StartRoutine(RandomUpdater(Engine::Ref<UnitAppearance>(this)));
}

Engine::Routine UnitAppearance::RandomUpdater(Engine::Ref<UnitAppearance> unit) {
    for (;;) {
        if (unit->IsAnimatorReady()) unit->Animator->SetFloat("random", Unit::Strolls().Value());
        Engine::Seconds second(1);
        co_await second;
        // Checked only after the wait, so a walk shorter than the rest of that second does not end
        // the loop.
        if (!unit || unit->isMoving) break;
    }
}

float UnitAppearance::CurrentAnimationTime() const { return Animator ? Animator->CurrentState().length : 0.0f; }

float UnitAppearance::CurrentAnimationTimeLeft() const {
    if (!Animator) return 0;
    const Engine::AnimatorStateInfo state = Animator->CurrentState();
    // Drops the finished loops: at 2.25 in a 4 s state the fraction is 0.25 and 3 s are left.
    const double fraction = state.normalizedTime - std::floor(state.normalizedTime);
    return static_cast<float>(state.length * (1.0 - fraction));
}

Engine::RoutineHandle UnitAppearance::WaitForAnim(bool precise) {
    const Engine::Ref<UnitAppearance> self(this);
    return StartRoutine(precise ? WaitPrecise(self) : WaitRest(self));
}

Engine::Routine UnitAppearance::WaitPrecise(Engine::Ref<UnitAppearance> unit) {
    if (!unit->Animator) co_return;
    const uint32_t started = unit->Animator->CurrentState().nameHash;
    // Compares state hashes, so a state that loops into itself keeps the wait going until another
    // one takes over.
    while (unit && unit->Animator && unit->Animator->CurrentState().nameHash == started) {
        Engine::NextFrame next;
        co_await next;
    }
}

Engine::Routine UnitAppearance::WaitRest(Engine::Ref<UnitAppearance> unit) {
    // A state change requested just before the call gets a frame to take effect before the state
    // is read.
    Engine::NextFrame next;
    co_await next;
    if (!unit || !unit->Animator) co_return;
    // Not wrapped: a state past its first loop ends the wait at once.
    const Engine::AnimatorStateInfo state = unit->Animator->CurrentState();
    Engine::Seconds rest(std::max(0.0, state.length * (1.0 - state.normalizedTime)));
    co_await rest;
}

namespace {
/// Fades to a state chosen at random; its duration offset.
float CrossFadeToRandom(Engine::Animator& controller, const std::vector<UnitPath::AnimationState>& states,
                        float transitionTime) {
    // `states` must not be empty; both calls in `UpdateAnimation` check that first.
    const auto& pick = states[static_cast<size_t>(Unit::Strolls().Range(0, static_cast<int>(states.size())))];
    controller.CrossFade(pick.ToString(), transitionTime);
    return pick.DurationOffset;
}
}  // namespace

bool UnitAppearance::GotState(const Engine::Animator& controller, const std::string& name) {
    return controller.HasState(name);
}

// Fades to `first` once, then to a random state each time the running one ends. Without `first` it
// waits out the state already playing. The lists are taken by value because the routine outlives
// the call that started it.
Engine::Routine UnitAppearance::UpdateAnimation(Engine::Ref<Engine::Animator> controller,
                                                std::vector<UnitPath::AnimationState> states,
                                                std::optional<UnitPath::AnimationState> first, float transitionTime) {
    float offset = 0;
    for (;;) {
        if (!controller) co_return;
        if (!controller->IsActiveAndEnabled()) {
            Engine::NextFrame later;
            co_await later;
            continue;
        }
        if (first) {
            if (controller->HasState(first->ToString())) {
                controller->CrossFade(first->ToString(), transitionTime);
                offset = 0;
            } else if (!states.empty()) {
                // Stands in for a first state the controller lacks; with no states either, nothing
                // fades and the routine ends after the current state.
                offset = CrossFadeToRandom(*controller, states, transitionTime);
            }
            first.reset();
            continue;
        }
        // The fade just requested needs a frame before the animator reports it.
        Engine::NextFrame settle;
        co_await settle;
        if (!controller) co_return;
        Engine::AnimatorStateInfo state = controller->NextState();
        // A next state without length means no fade is in progress, so the current state is timed
        // instead.
        if (state.length <= 0) state = controller->CurrentState();
        const double fraction = state.normalizedTime - std::floor(state.normalizedTime);
        // The offset lengthens or, if negative, shortens the stay: a 2 s state at 0.1 with an
        // offset of -0.3 waits 1.5 s.
        Engine::Seconds rest(offset + state.length * (1.0 - fraction));
        co_await rest;
        if (!controller || states.empty()) co_return;
        offset = CrossFadeToRandom(*controller, states, transitionTime);
    }
}

void UnitAppearance::StartSingleAnimationLoop(UnitAppearance* unit, Engine::Component& owner,
                                              Engine::RoutineHandle& routine, const StringHashed& animation,
                                              float transitionTime) {
    // Stopped before any check, so a call with an undefined or unknown animation still ends the
    // old loop.
    owner.StopRoutine(routine);
    if (!animation.IsDefined()) return;
    Engine::Animator* controller =
        unit ? unit->Animator.Get() : owner.GetNode().GetComponentInChildren<Engine::Animator>(true);
    if (!controller || !controller->HasState(animation.ToString())) return;
    const UnitPath::AnimationState state(animation);
    // The same state is both `first` and the whole list, so every later random pick fades to it
    // again.
    routine =
        owner.StartRoutine(UpdateAnimation(Engine::Ref<Engine::Animator>(controller), {state}, state, transitionTime));
}

// The old routine is stopped in every case. With idle states a new loop is started, and
// `UpdateAnimation` checks that the first state exists.
void UnitAppearance::StartAnimationLoop(UnitAppearance* unit, Engine::Component& owner, Engine::RoutineHandle& routine,
                                        const StringHashed& firstAnimation, float transitionTime) {
    owner.StopRoutine(routine);
    if (unit && !unit->IdleAnimationStates.empty()) {
        if (!unit->Animator) return;
        std::optional<UnitPath::AnimationState> first;
        if (firstAnimation.IsDefined()) first = UnitPath::AnimationState(firstAnimation);
        routine = owner.StartRoutine(UpdateAnimation(unit->Animator, unit->IdleAnimationStates, first, transitionTime));
        return;
    }
    if (!firstAnimation.IsDefined()) return;
    // A single fade with no routine behind it; the animator is looked up below the owner even when
    // a unit was given.
    Engine::Animator* controller = owner.GetNode().GetComponentInChildren<Engine::Animator>(true);
    if (controller && controller->HasState(firstAnimation.ToString()))
        controller->CrossFade(firstAnimation.ToString(), transitionTime);
}

}  // namespace Dravik
