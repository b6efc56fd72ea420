#pragma once
// The animated look of a walking unit or a car on the town map.
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/numbers/StringHashed.h"
#include "engine/scene/Component.h"
#include "town/units/UnitPath.h"

namespace Engine {
class Animator;
}

namespace Dravik {

/// Drives the animation controller of a unit's object: a move state while it walks, a random idle state when it
/// stops, the "speed" and "random" parameters, and waits for the end of the current animation. It knows nothing of
/// paths; the unit calls OnMove and OnStop. Without a controller, or before it has its states, every driving call
/// does nothing and the time queries answer 0.
class UnitAppearance : public Engine::Component {
    DESCRIBED(UnitAppearance, Engine::Component)

public:
    static uint32_t MoveHash();
    static uint32_t SpeedHash();
    static uint32_t RandomHash();

    virtual bool Reverted() const = 0;
    virtual void Reverted(bool value) = 0;
    virtual void TurnToward(Engine::Vec3 position) = 0;
    void TurnToPlayer();
    virtual void TriggerState(uint32_t hash, bool forced);
    virtual void TriggerState(const std::string& name);
    /// `speed` is relative: 1 is the unit's nominal speed.
    virtual void OnMove(Engine::Vec3 position, float speed);
    virtual void OnStop();
    virtual void OnPause();

    bool IsAnimatorReady() const;
    void SetSpeed(float value);
    void StartRandomUpdater();
    /// Seconds of layer 0's current state; its rest from the current time.
    float CurrentAnimationTime() const;
    float CurrentAnimationTimeLeft() const;
    /// A routine on the appearance that ends with the current animation: precisely when the state changes, or
    /// after the rest of its length.
    Engine::RoutineHandle WaitForAnim(bool precise);
    bool IsMoving() const { return isMoving; }

    static bool GotState(const Engine::Animator& controller, const std::string& name);
    /// Loops one animation on a controller (the unit's, else the first below the owner); the routine is the
    /// caller's to keep and stop.
    static void StartSingleAnimationLoop(UnitAppearance* unit, Engine::Component& owner, Engine::RoutineHandle& routine,
                                         const StringHashed& animation, float transitionTime);
    /// Loops the unit's idle states, starting with firstAnimation; without a unit or idle states, cross-fades to
    /// firstAnimation once.
    static void StartAnimationLoop(UnitAppearance* unit, Engine::Component& owner, Engine::RoutineHandle& routine,
                                   const StringHashed& firstAnimation, float transitionTime);

    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Node> ScalingNode;
    bool CallWithTriggers = false;
    std::vector<UnitPath::AnimationState> IdleAnimationStates;
    /// The older form of the idle list: plain names, turned into states after loading.
    std::vector<StringHashed> idleAnimationStates;
    StringHashed OnPauseAnimation;
    bool IsFlipped = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isMoving = false;

private:
    static Engine::Routine EnableAfterFrames(Engine::Ref<UnitAppearance> unit);
    static Engine::Routine RandomUpdater(Engine::Ref<UnitAppearance> unit);
    static Engine::Routine WaitPrecise(Engine::Ref<UnitAppearance> unit);
    static Engine::Routine WaitRest(Engine::Ref<UnitAppearance> unit);
    static Engine::Routine UpdateAnimation(Engine::Ref<Engine::Animator> controller,
                                           std::vector<UnitPath::AnimationState> states,
                                           std::optional<UnitPath::AnimationState> first, float transitionTime);
    std::optional<std::string> ParameterName(uint32_t hash) const;

    Engine::Ref<Engine::Node> trans;
    bool gotSpeedParam = false;
    bool gotRandomParam = false;
    Engine::RoutineHandle randomUpdater;
};

/// Sizes the interface copy of a character that has an appearance.
class UnitAppearanceConfig : public Engine::Component {
    DESCRIBED(UnitAppearanceConfig, Engine::Component)

public:
    float Height = 1;
    bool IsInvertedHorizontal = false;
};

}  // namespace Dravik
