#pragma once
// The switch items that start something: animation parameters, tweens, content calls and sounds.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Calls.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Engine {
class Animator;
class AnimatorController;
class Tween;
}  // namespace Engine

namespace Dravik {

/// Sets bool parameters, fires triggers and optionally swaps the controller of an animator, in a mode only; it
/// is re-applied on every repeat of the mode.
class ModeSwitcherAnimator : public SwitchData<ModeSwitcherAnimator> {
    DESCRIBED(ModeSwitcherAnimator, ISwitchData)

public:
    struct Controls {
        DESCRIBED_STRUCT(Controls)

    public:
        const std::string& Name() const { return name; }
        bool operator==(const Controls&) const = default;

        std::string name;
        bool value = false;
    };

    bool AlwaysUpdate() const override { return true; }
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Animator> _animator;
    std::vector<Controls> controls;
    std::vector<std::string> triggers;
    Engine::Ref<Engine::AnimatorController> controller;

protected:
    bool TypedEquals(const ModeSwitcherAnimator& other) const override;
};

/// Plays a tween toward its end or its start; a hard switch jumps there at once.
class SwitchTweener : public SwitchData<SwitchTweener> {
    DESCRIBED(SwitchTweener, ISwitchData)

public:
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Tween> tweener;
    bool forward = true;
    bool hardSwitch = false;

protected:
    bool TypedEquals(const SwitchTweener& other) const override {
        return tweener == other.tweener && forward == other.forward && hardSwitch == other.hardSwitch;
    }
};

/// Makes content calls; a soft one also on repeats of the mode.
class ModeSwitcherEvent : public SwitchData<ModeSwitcherEvent> {
    DESCRIBED(ModeSwitcherEvent, ISwitchData)

public:
    bool AlwaysUpdate() const override { return IsSoft; }
    void Apply(bool isDefault) override;

    Engine::CallList OnMode;
    bool IsSoft = false;

protected:
    bool TypedEquals(const ModeSwitcherEvent& other) const override { return &other == this; }
};

/// Plays a sound of the sound table by its id.
class SwitchPlaySound : public SwitchData<SwitchPlaySound> {
    DESCRIBED(SwitchPlaySound, ISwitchData)

public:
    void Apply(bool isDefault) override;

    std::string sound;

protected:
    bool TypedEquals(const SwitchPlaySound& other) const override { return sound == other.sound; }
};

/// Re-applies its switcher's mode in full each time its object is enabled once the player's profile has loaded,
/// and again every `reloadSequence` seconds while it stays enabled. Enabled before the profile loaded, it waits
/// for the next enabling.
class ModeSwitherRefreshOnEnable : public Engine::Component {
    DESCRIBED(ModeSwitherRefreshOnEnable, Engine::Component)

public:
    void Refresh();

    Engine::Ref<ModeSwitcher> switcher;
    /// Seconds between repeats; 0 or less: no repeat.
    float reloadSequence = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { active = false; }

private:
    static void RefreshLater(Engine::Ref<ModeSwitherRefreshOnEnable> self, uint64_t chain);

    bool active = false;
    uint64_t chain = 0;
};

}  // namespace Dravik
