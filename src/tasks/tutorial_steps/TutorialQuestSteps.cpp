/*
 * Ends a quest from inside its own sequence: both steps hand their root to one shared helper, the
 * second only when the current platform is listed, and both complete whatever the helper did.
 */
#include "tasks/tutorial_steps/TutorialQuestSteps.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/config/CurrentBundle.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"

namespace Dravik {

DESCRIBE(TutorialActionAbandon)
void TutorialActionAbandon::Describe(Engine::Type<TutorialActionAbandon>&) {}

DESCRIBE(TutrorialActionSkipOnPlatform)
void TutrorialActionSkipOnPlatform::Describe(Engine::Type<TutrorialActionSkipOnPlatform>& type) {
    type.Field("platforms", &TutrorialActionSkipOnPlatform::platforms);
}

void TutorialActionAbandon::AbandonRoot(ITutorialStageController* root) {
    auto* act = root ? dynamic_cast<QuestActions*>(&root->Self()) : nullptr;
    if (!act) return;
    if (QuestActionsOrder* order = act->Orders.Get()) {
        // The order is marked complete before it is stopped, so code that runs during `Stop`
        // already finds it complete.
        order->IsComplete = true;
        order->Stop();
    }
    act->Stop();
}

void TutorialActionAbandon::Begin() {
    AbandonRoot(Root());
    Complete();
}

void TutrorialActionSkipOnPlatform::Begin() {
    // An empty list matches no platform, so the step then only completes.
    if (std::find(platforms.begin(), platforms.end(), CurrentBundle::platform()) != platforms.end())
        TutorialActionAbandon::AbandonRoot(Root());
    Complete();
}

}  // namespace Dravik
