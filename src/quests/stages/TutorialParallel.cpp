/*
 * Begins its children in list order without waiting between them and completes by AnyIsFine: on
 * the first finished child, or once all are finished. TryContinue evaluates that rule, and End
 * stops the children still running before it tells its own stop subscribers.
 */
#include "quests/stages/TutorialParallel.h"

#include <algorithm>

#include "base/Describe.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(TutorialParallel)
void TutorialParallel::Describe(Engine::Type<TutorialParallel>& type) {
    type.Field("Stages", &TutorialParallel::Stages);
    type.Field("privateTargetStorage", &TutorialParallel::privateTargetStorage);
    type.Field("AnyIsFine", &TutorialParallel::AnyIsFine);
}

void TutorialParallel::Begin() {
    onStart.Raise(this);
    // With no children any_of is false, so an empty list has to complete here.
    if (Stages.empty()) {
        Complete();
        return;
    }
    for (const auto& child : Stages) {
        if (child) child->StageBegin();
        // The whole step may already be complete after a child's StageBegin; the children after it
        // are then not started.
        if (IsComplete()) break;
    }
}

void TutorialParallel::TryContinue() {
    auto complete = [](const Engine::Ref<TutorialPrefab>& child) { return child && child->IsComplete(); };
    const bool done = AnyIsFine ? std::any_of(Stages.begin(), Stages.end(), complete)
                                : std::all_of(Stages.begin(), Stages.end(), complete);
    if (done) Complete();
}

void TutorialParallel::End() {
    GameCamera::Disallow(this);
    GameCamera::Unblock(this);
    for (const auto& child : Stages)
        if (child && child->IsPlaying()) child->StageEnd();
    onStop.Raise(this);
}

}  // namespace Dravik
