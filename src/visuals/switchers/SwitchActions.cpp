/*
 * Carries out the switch items that trigger behaviour instead of setting a look: animator
 * parameters, tweens, content calls and sounds. A ModeSwitcher calls their Apply, and AlwaysUpdate
 * decides whether a repeat of the same mode reaches them again. ModeSwitherRefreshOnEnable works
 * from the other side: enabling it refreshes a switcher in full, and a delayed call repeats that
 * through Refresh and RefreshLater while active and chain still allow it.
 */
#include "visuals/switchers/SwitchActions.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core/requests/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tween.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ModeSwitcherAnimator)
DESCRIBE_NESTED(ModeSwitcherAnimator::Controls, ModeSwitcherAnimatorControls)
DESCRIBE(SwitchTweener)
DESCRIBE(ModeSwitcherEvent)
DESCRIBE(SwitchPlaySound)
DESCRIBE(ModeSwitherRefreshOnEnable)

void ModeSwitcherAnimator::Describe(Engine::Type<ModeSwitcherAnimator>& type) {
    type.Field("_animator", &ModeSwitcherAnimator::_animator);
    type.Field("controls", &ModeSwitcherAnimator::controls);
    type.Field("triggers", &ModeSwitcherAnimator::triggers);
    type.Field("controller", &ModeSwitcherAnimator::controller);
}

void ModeSwitcherAnimator::Controls::Describe(Engine::Type<Controls>& type) {
    type.Field("name", &Controls::name);
    type.Field("value", &Controls::value);
}

void SwitchTweener::Describe(Engine::Type<SwitchTweener>& type) {
    type.Field("tweener", &SwitchTweener::tweener);
    type.Field("forward", &SwitchTweener::forward);
    type.Field("hardSwitch", &SwitchTweener::hardSwitch);
}

void ModeSwitcherEvent::Describe(Engine::Type<ModeSwitcherEvent>& type) {
    type.Field("OnMode", &ModeSwitcherEvent::OnMode);
    type.Field("IsSoft", &ModeSwitcherEvent::IsSoft);
}

void SwitchPlaySound::Describe(Engine::Type<SwitchPlaySound>& type) { type.Field("sound", &SwitchPlaySound::sound); }

void ModeSwitherRefreshOnEnable::Describe(Engine::Type<ModeSwitherRefreshOnEnable>& type) {
    type.Field("switcher", &ModeSwitherRefreshOnEnable::switcher);
    type.Field("reloadSequence", &ModeSwitherRefreshOnEnable::reloadSequence);
}

void ModeSwitcherAnimator::Apply(bool isDefault) {
    // The default state is skipped so that an item listed there does not fire triggers ahead of
    // the mode's own.
    if (isDefault || !_animator) return;
    // Bools are set before the triggers, so the new values are already in place when a trigger is
    // set.
    for (const Controls& control : controls) _animator->SetBool(control.name, control.value);
    for (const std::string& trigger : triggers) _animator->SetTrigger(trigger);
    if (controller) _animator->controller = controller;
}

bool ModeSwitcherAnimator::TypedEquals(const ModeSwitcherAnimator& other) const {
    return _animator == other._animator && controller == other.controller && controls == other.controls &&
           triggers == other.triggers;
}

void SwitchTweener::Apply(bool) {
    if (!tweener) return;
    tweener->Play(forward);
    // Play comes first because it sets the direction, which determines the end that Finish jumps
    // to.
    if (hardSwitch) tweener->Finish();
}

void ModeSwitcherEvent::Apply(bool) { OnMode.Invoke(); }

void SwitchPlaySound::Apply(bool) {
    if (!sound.empty()) AudioController::Play(sound, 1);
}

void ModeSwitherRefreshOnEnable::OnEnable() {
    const Player* player = Player::Current();
    if (!player || !player->IsLoaded()) return;
    active = true;
    // With a repeat of 5 seconds, disabling and re-enabling after 2 leaves the old call pending
    // while active is true again. The new number makes that call end in RefreshLater, so two
    // chains do not run side by side.
    ++chain;
    Refresh();
}

void ModeSwitherRefreshOnEnable::Refresh() {
    // Disabling ends the repeats here, because a call that returns at this point schedules no
    // successor.
    if (!active) return;
    // Without an assigned switcher, the one found on this component's object is used and kept for
    // later refreshes.
    if (!switcher) switcher = Engine::Ref<ModeSwitcher>(GetComponent<ModeSwitcher>());
    if (switcher) switcher->Refresh(false);
    if (reloadSequence > 0)
        Delay::CallIn([self = Engine::Ref<ModeSwitherRefreshOnEnable>(this), c = chain] { RefreshLater(self, c); },
                      reloadSequence);
}

// A call of a chain that a later enabling replaced ends there.
void ModeSwitherRefreshOnEnable::RefreshLater(Engine::Ref<ModeSwitherRefreshOnEnable> self, uint64_t chain) {
    if (self && self->chain == chain) self->Refresh();
}

}  // namespace Dravik
