#pragma once
// The parallel nested branch.
#include "quests/stages/TutorialPrefab.h"

namespace Dravik {

/// Starts all its linear branches at once and completes when all of them have completed, or any one with
/// `AnyIsFine`. A child that completes stays started until the parallel branch ends; then every child that was
/// started, complete or not, is ended, so restrictions keyed by it are lifted.
class TutorialParallel final : public TutorialBranch<TutorialPrefab> {
    DESCRIBED(TutorialParallel, TutorialBranch<TutorialPrefab>)

public:
    static constexpr const char* Name = "Branch/Parallel";
    std::string_view EditorPath() const override { return Name; }

    bool AnyIsFine = false;

    TutorialStage* currentStage() const override { return nullptr; }
    void StateChange(TutorialStage*) override {}
    void TryContinue() override;
    TutorialControllerEvent& OnStartEvent() override { return onStart; }
    TutorialControllerEvent& OnStopEvent() override { return onStop; }

protected:
    void Begin() override;
    void End() override;

private:
    TutorialControllerEvent onStart;
    TutorialControllerEvent onStop;
};

}  // namespace Dravik
