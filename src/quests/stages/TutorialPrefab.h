#pragma once
// The linear nested branch.
#include <optional>

#include "quests/stages/TutorialBranch.h"

namespace Dravik {

/// Runs its steps one after another inside its owner's sequence and completes after the last; steps completed
/// ahead of their turn and missing ones are passed over. It can pause at its end (`OnStageChangedLast`) and be
/// resumed by appending a step. Steps added at run time are destroyed when it ends, and its list is restored.
class TutorialPrefab : public TutorialBranch<TutorialStage> {
    DESCRIBED(TutorialPrefab, TutorialBranch<TutorialStage>)

public:
    static constexpr const char* Name = "Branch/Linear";
    std::string_view EditorPath() const override { return Name; }

    enum class StateRes : int32_t { Continue = 0, Repeat = 1, Stop = 2 };

    void StateChange(TutorialStage* stage) override;
    void TryContinue() override;
    int GetCost() const override;
    TutorialControllerEvent& OnStartEvent() override { return onStart; }
    TutorialControllerEvent& OnStopEvent() override { return onStop; }

    /// Appends a step that never completes by itself.
    void AddPause();
    bool IsPaused() const { return paused; }
    std::string instanceName() const;

protected:
    void Begin() override;
    void End() override;
    virtual bool ContinueOnEmpty() const { return true; }
    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual StateRes OnStageChangedLast() { return StateRes::Continue; }
    virtual void OnStageChanged(TutorialStage* /*completed*/) {}

private:
    /// Asks `OnStageChangedLast` while it answers `Repeat`; true when it answered `Stop`.
    bool PausesAtEnd();

    TutorialControllerEvent onStart;
    TutorialControllerEvent onStop;
    bool paused = false;
    std::optional<std::vector<Engine::Ref<TutorialStage>>> sourceStages;
};

}  // namespace Dravik
