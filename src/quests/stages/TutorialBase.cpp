/*
 * Drives a list of stages one at a time by an index that is -1 while the root is idle. Begin
 * starts the first stage, TryContinue moves on when the current one is complete, and StateChange
 * jumps; running past the end of the list or jumping to an unlisted stage ends in Stop. Stop goes
 * through Halt, which puts the root back to idle, and then OnStop, which tells the subscribers.
 * The constructor ties the root's own start and stop events to the shared Active list.
 */
#include "quests/stages/TutorialBase.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "gui/pointers/FloatingGUI.h"
#include "player/Player.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(TutorialBase)
void TutorialBase::Describe(Engine::Type<TutorialBase>& type) { type.Field("Stages", &TutorialBase::Stages); }

std::vector<Engine::Ref<TutorialStage>> ChildStages(const Engine::Node& node) {
    std::vector<Engine::Ref<TutorialStage>> stages;
    for (const auto& child : node.Children())
        if (auto* stage = child->GetComponent<TutorialStage>()) stages.emplace_back(stage);
    return stages;
}

TutorialBase::TutorialBase() {
    onStart.Add(this, &TutorialBase::Started);
    onStop.Add(this, &TutorialBase::Stopped);
}

void TutorialBase::Started(ITutorialStageController*) {
    Active.emplace_back(this);
    OnGlobalStartEvent.Raise(this);
}

void TutorialBase::Stopped(ITutorialStageController*) {
    std::erase_if(Active, [this](const Engine::Ref<TutorialBase>& root) { return !root || root.Get() == this; });
    OnGlobalStopEvent.Raise(this);
}

TutorialStage* TutorialBase::Stage() const {
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= Stages.size()) return nullptr;
    return Stages[static_cast<size_t>(stageIndex)].Get();
}

void TutorialBase::SetStage(TutorialStage* stage) {
    // Stays -1 when the stage is not in the list, which Stage() turns into null; a stage listed
    // twice resolves to its last position.
    stageIndex = -1;
    if (!stage) return;
    for (size_t i = 0; i < Stages.size(); ++i)
        if (Stages[i].Get() == stage) stageIndex = static_cast<int>(i);
}

void TutorialBase::OnEnable() {
    if (Stages.empty()) Stages = ChildStages(GetNode());
    RefreshLinks();
}

void TutorialBase::RefreshLinks() {
    // Walks from the back, so erasing a dead entry does not shift the ones still to visit.
    for (size_t i = Stages.size(); i-- > 0;) {
        TutorialStage* stage = Stages[i].Get();
        if (!stage) {
            Stages.erase(Stages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        stage->SetOwner(this);
        if (auto* branch = dynamic_cast<ITutorialStageController*>(stage)) branch->RefreshLinks();
    }
}

std::vector<TutorialStage*> TutorialBase::GetStages() const {
    std::vector<TutorialStage*> stages;
    for (const auto& stage : Stages) stages.push_back(stage.Get());
    return stages;
}

int TutorialBase::GetCost() const {
    int cost = 0;
    for (const auto& stage : Stages)
        if (stage) cost += stage->GetCost();
    return cost;
}

void TutorialBase::Begin() {
    if (Stages.empty() || IsPlaying()) {
        onStop.Raise(this);
        return;
    }
    // Writes the field and not SetWeak, whose Tutorial override can change the play count.
    isWeak = false;
    isPlaying = true;
    targets.clear();
    OnBegin();
    stageIndex = 0;
    TutorialStage* first = Stages.front().Get();
    if (!first) {
        Stop();
        return;
    }
    OnGlobalStageBegin.Raise(this, first);
    first->StageBegin();
}

void TutorialBase::TryContinue() {
    TutorialStage* current = Stage();
    if (!current || !current->IsComplete() || Player::Current() != Player::Active()) return;
    OnGlobalStageEnd.Raise(this, current);
    current->StageEnd();
    // With three stages, finishing index 2 makes this 3, Stage() gives null and the root stops;
    // Halt then finds no stage to end a second time.
    ++stageIndex;
    OnGlobalContinueEvent.Raise(this, stageIndex);
    if (TutorialStage* next = Stage())
        next->StageBegin();
    else
        Stop();
}

void TutorialBase::StateChange(TutorialStage* stage) {
    if (TutorialStage* current = Stage()) {
        OnGlobalStageEnd.Raise(this, current);
        current->StageEnd();
    }
    SetStage(stage);
    // Stages after the target lose their complete mark so that they can run again: a jump to index
    // 1 of 5 resets 2, 3 and 4, but not the target itself.
    if (stageIndex >= 0)
        for (size_t i = static_cast<size_t>(stageIndex) + 1; i < Stages.size(); ++i)
            if (Stages[i]) Stages[i]->ResetComplete();
    if (TutorialStage* current = Stage())
        current->StageBegin();
    else
        Stop();
}

bool TutorialBase::EnterGoto() {
    // Tested before counting: with 100 gotos under way the next is refused and not counted, so
    // LeaveGoto belongs only after a true result.
    if (nestedGotos >= MaxNestedGotos) {
        Engine::Log::Error("{}: more than {} gotos without a waiting step; the sequence stops", GetNode().Path(),
                           MaxNestedGotos);
        Stop();
        return false;
    }
    ++nestedGotos;
    return true;
}

void TutorialBase::Halt() {
    if (TutorialStage* current = Stage()) {
        OnGlobalStageEnd.Raise(this, current);
        current->StageEnd();
    }
    SetStage(nullptr);
    SetWeak(false);
    isPlaying = false;
    GameCamera::Unblock(this);
    GameCamera::Disallow(this);
}

void TutorialBase::Stop() {
    if (!IsPlaying()) return;
    Halt();
    OnStop();
}

void TutorialBase::Break() {
    if (!IsPlaying()) return;
    SetWeak(true);
    Halt();
}

void TutorialBase::DestroyRoot() {
    onStop.Clear();
    // Clear also dropped the root's own handler; without it Stop would leave the root in Active
    // and raise no global stop event.
    onStop.Add(this, &TutorialBase::Stopped);
    Stop();
    GetNode().Destroy();
}

void TutorialBase::OnBegin() { onStart.Raise(this); }

void TutorialBase::OnStop() {
    FloatingGUI::SetActive();
    FloatingGUI::Hide(Engine::Key(this));
    onStop.Raise(this);
}

}  // namespace Dravik
