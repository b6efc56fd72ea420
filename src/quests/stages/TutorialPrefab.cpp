/*
 * Plays a list of steps in order by moving an index through it. Begin starts the first step, and
 * when a step reports completion its call comes back into TryContinue, which ends that step and
 * starts the next unfinished one. StateChange jumps to a given step instead. Begin also copies the
 * list, and End puts that copy back, so steps appended during play last for one run.
 */
#include "quests/stages/TutorialPrefab.h"

#include <algorithm>

#include "base/Describe.h"
#include "quests/stages/TutorialSteps.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(TutorialPrefab)
void TutorialPrefab::Describe(Engine::Type<TutorialPrefab>& type) {
    type.Field("Stages", &TutorialPrefab::Stages);
    type.Field("privateTargetStorage", &TutorialPrefab::privateTargetStorage);
}

void TutorialPrefab::Begin() {
    // Copied before the start event and OnBegin, so steps these add already count as run-time
    // steps.
    sourceStages = Stages;
    onStart.Raise(this);
    OnBegin();
    if (Stages.empty() && ContinueOnEmpty()) {
        TryContinue();
        return;
    }
    paused = false;
    stageIndex = 0;
    if (TutorialStage* first = currentStage()) first->StageBegin();
}

bool TutorialPrefab::PausesAtEnd() {
    // Repeat asks again at once, so an override must change its answer at some point or this loop
    // never returns.
    StateRes answer = OnStageChangedLast();
    while (answer == StateRes::Repeat) answer = OnStageChangedLast();
    if (answer != StateRes::Stop) return false;
    paused = true;
    return true;
}

void TutorialPrefab::TryContinue() {
    // After a pause the old last step has already been ended and the index stands one past it,
    // exactly where an appended step lands; ending the current step here would finish that one
    // before it began.
    if (!paused) {
        if (TutorialStage* current = currentStage()) {
            current->StageEnd();
            OnStageChanged(current);
            ++stageIndex;
        }
        if (stageIndex == static_cast<int>(Stages.size()) && PausesAtEnd()) return;
    }
    paused = false;
    while (stageIndex >= 0 && static_cast<size_t>(stageIndex) < Stages.size()) {
        TutorialStage* stage = Stages[static_cast<size_t>(stageIndex)].Get();
        if (stage && !stage->IsComplete()) {
            stage->StageBegin();
            return;
        }
        ++stageIndex;
        if (stageIndex == static_cast<int>(Stages.size()) && PausesAtEnd()) return;
    }
    // Cleared before Complete, because the owner may call End from within it and the last step has
    // already been ended.
    stageIndex = -1;
    Complete();
}

void TutorialPrefab::StateChange(TutorialStage* stage) {
    if (TutorialStage* current = currentStage()) {
        current->StageEnd();
        OnStageChanged(current);
    }
    SetCurrentStage(stage);
    TutorialStage* next = currentStage();
    if (!next) {
        Complete();
        return;
    }
    // Later steps may be complete from an earlier pass and would be skipped: a jump to index 1 of
    // 4 resets 2 and 3, while StageBegin resets 1.
    for (size_t i = static_cast<size_t>(stageIndex) + 1; i < Stages.size(); ++i)
        if (Stages[i]) Stages[i]->ResetComplete();
    next->StageBegin();
}

void TutorialPrefab::End() {
    if (TutorialStage* current = currentStage()) current->StageEnd();
    GameCamera::Disallow(this);
    GameCamera::Unblock(this);
    OnEnd();
    onStop.Raise(this);
    stageIndex = -1;
    if (!sourceStages) return;
    for (size_t i = Stages.size(); i-- > 0;) {
        const Engine::Ref<TutorialStage>& stage = Stages[i];
        if (stage && std::find(sourceStages->begin(), sourceStages->end(), stage) == sourceStages->end())
            stage->Destroy();
    }
    Stages = std::move(*sourceStages);
    sourceStages.reset();
}

int TutorialPrefab::GetCost() const {
    if (IsPlaying() ? !sourceStages || sourceStages->empty() : Stages.empty()) return 2;
    return TutorialBranch<TutorialStage>::GetCost();
}

void TutorialPrefab::AddPause() { AddStage<TutorialActionPause>(); }

std::string TutorialPrefab::instanceName() const {
    ITutorialStageController* root = TutorialStage::Root();
    if (!root) return name();
    const std::string& rootName = root->Self().GetNode().Name();
    return rootName.substr(0, std::min<size_t>(4, rootName.size())) + "_" + Autoname();
}

}  // namespace Dravik
