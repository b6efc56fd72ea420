/*
 * Carries a step through its life: the controller calls StageBegin, the step calls Complete or
 * CompleteDelayed, and that asks the controller to continue, which ends the step through StageEnd.
 * Two flags record the position: complete means the work is done, playing means the step has begun
 * and has not been ended. Targets, their key and the root are asked of the owner, so a step needs
 * one before it uses them.
 */
#include "quests/stages/TutorialStage.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "player/Player.h"
#include "quests/stages/Tutorials.h"

namespace Dravik {

DESCRIBE(TutorialStage)
void TutorialStage::Describe(Engine::Type<TutorialStage>& type) {
    type.Field("customName", &TutorialStage::customName);
}

DESCRIBE(TutorialAction)
void TutorialAction::Describe(Engine::Type<TutorialAction>&) {}

DESCRIBE(TutorialCondition)
void TutorialCondition::Describe(Engine::Type<TutorialCondition>&) {}

ITutorialStageController* TutorialStage::Owner() const { return dynamic_cast<ITutorialStageController*>(owner.Get()); }

void TutorialStage::SetOwner(ITutorialStageController* value) {
    owner = value ? Engine::Ref<Engine::Component>(&value->Self()) : Engine::Ref<Engine::Component>();
}

ITutorialStageController* TutorialStage::Root() const {
    auto* controller = Owner();
    return controller ? controller->Root() : nullptr;
}

const Engine::Object* TutorialStage::TargetsKey() const {
    auto* controller = Owner();
    if (!controller) throw Engine::NullReference("stage " + name() + " has no owner");
    return controller->TargetsKey();
}

TutorialTargets& TutorialStage::Targets() const {
    auto* controller = Owner();
    if (!controller) throw Engine::NullReference("stage " + name() + " has no owner");
    return controller->Targets();
}

TutorialUITargets& TutorialStage::UITargets() const {
    auto* controller = Owner();
    if (!controller) throw Engine::NullReference("stage " + name() + " has no owner");
    return controller->UITargets();
}

void TutorialStage::StageBegin() {
    // Both flags are set before Begin, since Begin may call Complete at once and Complete ignores
    // a step already marked complete.
    isComplete = false;
    isPlaying = true;
    OnStageBegin.Raise(this);
    Begin();
}

void TutorialStage::StageEnd() {
    isComplete = true;
    isPlaying = false;
    Tutorials::OnUpdate.Remove(this, &TutorialStage::RunUpdate);
    End();
    OnStageEnd.Raise(this);
}

void TutorialStage::Complete() {
    if (isComplete) return;
    // Set before the controller is told, because ending this step and starting the next can both
    // happen inside that call.
    isComplete = true;
    ITutorialStageController* controller = Owner();
    if (!controller) {
        Engine::Log::Error("Owner is not assigned: " + name());
        for (const auto& component : GetNode().Components()) {
            auto* candidate = dynamic_cast<ITutorialStageController*>(component.get());
            if (!candidate || !component->IsAlive()) continue;
            const auto stages = candidate->GetStages();
            if (std::find(stages.begin(), stages.end(), this) != stages.end()) {
                controller = candidate;
                break;
            }
        }
        if (!controller) {
            Engine::Log::Error("Owner not found in components!");
            return;
        }
        SetOwner(controller);
    }
    TutorialStage* current = controller->currentStage();
    // A step that is not the current one just keeps its flag, and a linear branch passes over it
    // later. A parallel branch names no current step, so there each completion reaches
    // TryContinue.
    if (current == this || !current) controller->TryContinue();
}

void TutorialStage::CompleteDelayed(float seconds) {
    Player* player = Player::Current();
    if (isComplete || !player || !player->IsActiveAndEnabled()) return;
    // Marked now, so a Complete during the wait does nothing and the sequence is not moved on
    // twice.
    isComplete = true;
    player->StartRoutine(ContinueLater(Engine::Ref<TutorialStage>(this), seconds));
}

Engine::Routine TutorialStage::ContinueLater(Engine::Ref<TutorialStage> stage, float seconds) {
    if (seconds < 0) {
        Engine::NextFrame frame;
        co_await frame;
    } else {
        Engine::Seconds wait(seconds);
        co_await wait;
    }
    // The step may have been destroyed during the wait.
    if (!stage) co_return;
    if (auto* controller = stage->Owner()) controller->TryContinue();
}

void TutorialStage::EnableUpdate() { Tutorials::OnUpdate.Add(this, &TutorialStage::RunUpdate); }

std::string TutorialStage::name() const { return customName.empty() ? Autoname() : customName; }

std::string TutorialStage::Autoname() const {
    // "Misc/Wait" has its last slash at 4, so the text from 5 on, "Wait", is the name; a path
    // without a slash is used whole.
    const std::string_view path = EditorPath();
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace Dravik
