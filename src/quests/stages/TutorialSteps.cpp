/*
 * Implements steps that act on the sequence or the game. Apart from the pause and the goto, they
 * do their work from Begin and then call Complete; the wait does so from a routine, and its End
 * gives back the targets it took. The goto never completes itself but hands control to the
 * target's controller through StateChange.
 */
#include "quests/stages/TutorialSteps.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "player/Player.h"
#include "quests/stages/TutorialBase.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(TutorialActionPause)
void TutorialActionPause::Describe(Engine::Type<TutorialActionPause>&) {}

DESCRIBE(TutorialActionWait)
void TutorialActionWait::Describe(Engine::Type<TutorialActionWait>& type) {
    type.Field("Seconds", &TutorialActionWait::Seconds);
    type.Field("TemporaryRemoveTargets", &TutorialActionWait::TemporaryRemoveTargets);
}

std::string TutorialActionWait::Autoname() const {
    // 1.5 gives "Wait for 1.5 seconds", while 0 or less gives "Wait for update", matching the
    // single frame CompleteLater then waits.
    if (Seconds > 0) return fmt::format("{} for {} seconds", TutorialAction::Autoname(), Seconds);
    return TutorialAction::Autoname() + " for update";
}

void TutorialActionWait::Begin() {
    if (TemporaryRemoveTargets) {
        targets = std::exchange(Targets(), {});
        uiTargets = std::exchange(UITargets(), {});
        GameCamera::UpdateRestrictions(TargetsKey());
    }
    StartRoutine(CompleteLater(Engine::Ref<TutorialActionWait>(this), Seconds));
}

Engine::Routine TutorialActionWait::CompleteLater(Engine::Ref<TutorialActionWait> step, float seconds) {
    if (seconds > 0) {
        Engine::Seconds wait(seconds);
        co_await wait;
    } else {
        Engine::NextFrame frame;
        co_await frame;
    }
    if (step) step->Complete();
}

void TutorialActionWait::End() {
    // A step ended early leaves its routine waiting; stopped here, it cannot complete a later run
    // of the same step.
    StopAllRoutines();
    if (!TemporaryRemoveTargets) return;
    if (Owner()) {
        auto& ownerTargets = Targets();
        // Appended rather than assigned, so targets added to the owner during the wait are kept.
        ownerTargets.insert(ownerTargets.end(), targets.begin(), targets.end());
        auto& ownerUI = UITargets();
        ownerUI.insert(ownerUI.end(), uiTargets.begin(), uiTargets.end());
        GameCamera::UpdateRestrictions(TargetsKey());
    }
    // Cleared even when no owner is left, so a later End cannot hand out the same targets again.
    targets.clear();
    uiTargets.clear();
}

DESCRIBE(TutorialActionExecute)
void TutorialActionExecute::Describe(Engine::Type<TutorialActionExecute>&) {}

void TutorialActionExecute::Begin() {
    if (Action) Action();
    Complete();
}

DESCRIBE(TutorialActionSave)
void TutorialActionSave::Describe(Engine::Type<TutorialActionSave>&) {}

void TutorialActionSave::Begin() {
    if (Player* player = Player::Current()) player->Save(true);
    Complete();
}

DESCRIBE(TutorialActionSetWeak)
void TutorialActionSetWeak::Describe(Engine::Type<TutorialActionSetWeak>& type) {
    type.Field("IsWeak", &TutorialActionSetWeak::IsWeak);
}

void TutorialActionSetWeak::Begin() {
    if (auto* controller = Owner()) controller->SetWeak(IsWeak);
    Complete();
}

DESCRIBE(TutorialActionGoTo)
void TutorialActionGoTo::Describe(Engine::Type<TutorialActionGoTo>& type) {
    type.Field("Target", &TutorialActionGoTo::Target);
}

std::string TutorialActionGoTo::Autoname() const {
    return TutorialAction::Autoname() + " " + (Target ? Target->name() : std::string("NULL"));
}

void TutorialActionGoTo::Begin() {
    TutorialStage* target = Target.Get();
    ITutorialStageController* targetOwner = target ? target->Owner() : nullptr;
    if (!targetOwner) return;
    // A goto that lands on another goto nests; a loop of them with nothing to wait on would never return.
    Engine::Ref<TutorialBase> root(dynamic_cast<TutorialBase*>(Root()));
    // A refused entry leaves this step current and unfinished, so the sequence stands still
    // instead of nesting deeper.
    if (root && !root->EnterGoto()) return;
    targetOwner->StateChange(target);
    // Reached after the whole nested chain has returned; the root is tested again because steps
    // run by the jump may have destroyed it.
    if (root) root->LeaveGoto();
}

}  // namespace Dravik
