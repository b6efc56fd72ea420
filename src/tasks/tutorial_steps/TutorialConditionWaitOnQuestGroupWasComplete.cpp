/*
 * Waits for a quest chain by comparing two sets of ids: the quests in the chain and those recorded
 * complete. Begin finds the chain by its key and fills the first set, and Recount adds to the
 * second until both have the same size. The completion event and the frame update both lead to
 * that count.
 */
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
    // Leftovers of an earlier run must go, since an old completed id could make the sizes match
    // too early.
    questIdSet.clear();
    completedQuestIdSet.clear();
    chainQuests.clear();
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    const QuestManager::QuestList* chain = nullptr;
    for (const auto& each : manager->AllQuests())
        if (each && each->Key == groupKey) {
            chain = each.get();
            break;
        }
    if (!chain) return;
    for (const QuestData* quest : chain->Quests())
        if (quest) {
            // A set holds a repeated id once. A chain with ids 4, 4 and 7 thus needs two completed
            // ids, not three.
            questIdSet.insert(quest->ID());
            chainQuests.push_back(quest);
        }
    // A quest may be recorded complete without its completion being announced (a level binding, an abandon at
    // start), so the records are read now, at each announcement and once a frame.
    if (chain->CompleteQuestsLocal().size() >= chain->Quests().size() || Recount()) {
        Complete();
        return;
    }
    // Reached only when the first count fell short, so a chain that is already complete adds no
    // handler and asks for no updates.
    QuestManager::OnQuestComplete.Add(this, &TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted);
    EnableUpdate();
}

bool TutorialConditionWaitOnQuestGroupWasComplete::Recount() {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return false;
    for (const QuestData* quest : chainQuests)
        if (manager->IsComplete(quest)) completedQuestIdSet.insert(quest->ID());
    // Only ids of this chain enter the completed set, so equal sizes mean equal sets. A chain
    // without quests compares 0 with 0 and counts as complete.
    return completedQuestIdSet.size() == questIdSet.size();
}

void TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted(QuestActionsOrder* instance) {
    QuestManager* manager = QuestManager::Current();
    // An announced quest from outside the chain adds no id, but the recount below still runs and
    // may find other quests recorded meanwhile.
    const QuestData* quest = instance ? instance->OwnerQuest : nullptr;
    if (quest && manager && manager->IsComplete(quest) && questIdSet.count(quest->ID()))
        completedQuestIdSet.insert(quest->ID());
    if (Recount()) Complete();
}

void TutorialConditionWaitOnQuestGroupWasComplete::StageUpdate() {
    if (Recount()) Complete();
}

void TutorialConditionWaitOnQuestGroupWasComplete::End() {
    QuestManager::OnQuestComplete.Remove(this, &TutorialConditionWaitOnQuestGroupWasComplete::QuestCompleted);
}

}  // namespace Dravik
