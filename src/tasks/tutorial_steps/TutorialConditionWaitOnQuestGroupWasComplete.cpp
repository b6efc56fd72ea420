#include "tasks/tutorial_steps/TutorialConditionWaitOnQuestGroupWasComplete.h"

#include "base/Describe.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"

namespace Dravik {

DESCRIBE(TutorialConditionWaitOnQuestGroupWasComplete)
void TutorialConditionWaitOnQuestGroupWasComplete::Describe(
    Engine::Type<TutorialConditionWaitOnQuestGroupWasComplete>& type) {
    type.Field("groupKey", &TutorialConditionWaitOnQuestGroupWasComplete::groupKey);
}

void TutorialConditionWaitOnQuestGroupWasComplete::Begin() {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    const QuestManager::QuestList* chain = nullptr;
    for (const auto& each : manager->AllQuests())
        if (each && each->Key == groupKey) {
            chain = each.get();
            break;
        }
    if (!chain) return;
    if (chain->CompleteQuestsLocal().size() >= chain->Quests().size()) Complete();
    questIdSet.clear();
    completedQuestIdSet.clear();
    for (const QuestData* quest : chain->Quests()) {
        if (!quest) continue;
        questIdSet.insert(quest->ID());
        if (manager->IsComplete(quest)) completedQuestIdSet.insert(quest->ID());
    }
    QuestManager::OnQuestComplete.Add(this, &TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted);
}

void TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted(QuestActionsOrder* instance) {
    QuestManager* manager = QuestManager::Current();
    const QuestData* quest = instance ? instance->OwnerQuest : nullptr;
    if (!quest || !manager || !manager->IsComplete(quest) || !questIdSet.count(quest->ID())) return;
    completedQuestIdSet.insert(quest->ID());
    if (completedQuestIdSet.size() == questIdSet.size()) Complete();
}

void TutorialConditionWaitOnQuestGroupWasComplete::End() {
    QuestManager::OnQuestComplete.Remove(this, &TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted);
}

}  // namespace Dravik
