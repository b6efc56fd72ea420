/*
 * Links a quest that waits for a chain to the chain itself and to its progress. Callers take a
 * wait from an order, pass it to Group to get the chain by key, and pass that to CompleteCount.
 * Nothing is cached, so results follow the manager's present state.
 */
#include "quests/ui/QuestChapters.h"

#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/conditions/IQuestGroupWait.h"

namespace Dravik {

IQuestGroupWait* QuestChapters::CurrentWait(const QuestActionsOrder& instance) {
    QuestActions* act = instance.Active();
    // A null stage casts to null, so only the act needs a test.
    return act ? dynamic_cast<IQuestGroupWait*>(act->Stage()) : nullptr;
}

IQuestGroupWait* QuestChapters::AnyWait(const QuestActionsOrder& order) {
    IQuestGroupWait* found = nullptr;
    for (QuestActions* act : order.ActList())
        for (TutorialStage* stage : act->StageList())
            if (auto* wait = dynamic_cast<IQuestGroupWait*>(stage)) found = wait;
    return found;
}

QuestManager::QuestList* QuestChapters::Group(const QuestManager& manager, const IQuestGroupWait& wait) {
    for (const auto& chain : manager.QuestGroups)
        if (chain && chain->Key == wait.GroupKey()) return chain.get();
    return nullptr;
}

int QuestChapters::CompleteCount(const QuestManager& manager, const QuestManager::QuestList& group) {
    int count = 0;
    for (const QuestData* quest : group.Quests())
        if (manager.IsComplete(quest)) ++count;
    return count;
}

}  // namespace Dravik
