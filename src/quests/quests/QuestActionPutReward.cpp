/*
 * Puts the act's reward up for claiming and then waits on two events of the quest manager. A claim
 * of the same quest completes the step, while progress updates are watched until the objectives
 * are complete, which may open a window. `Begin` subscribes and `End` drops both handlers.
 */
#include "quests/quests/QuestActionPutReward.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "quests/quests/IQuestWindow.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

DESCRIBE(QuestActionPutReward)
void QuestActionPutReward::Describe(Engine::Type<QuestActionPutReward>&) {}

void QuestActionPutReward::Begin() {
    ITutorialStageController* root = Root();
    quest = Engine::Ref<QuestActions>(root ? dynamic_cast<QuestActions*>(&root->Self()) : nullptr);
    QuestManager* manager = QuestManager::Current();
    if (!quest || !quest->Orders || !manager) {
        Engine::Log::Warning("Can be used in quests only!");
        Complete();
        return;
    }
    // Subscribed before `PutReward`, so a claim raised inside that call is heard; the check after
    // it then leaves a step that has already ended.
    QuestManager::OnQuestClaimed.Add(this, &QuestActionPutReward::OnClaimed);
    manager->PutReward(quest->Orders.Get());
    if (!IsPlaying() || IsComplete()) return;
    if (CollectMode == QuestActions::AutoCollectMode::Manual && !IQuestWindow::AnyOpen()) return;
    if (!TryComplete()) QuestManager::OnQuestUpdateProgress.Add(this, &QuestActionPutReward::CheckProgress);
}

bool QuestActionPutReward::TryComplete() {
    if (!quest || !quest->IsComplete()) return false;
    // The answer is true whether or not a window opens: it means the objectives are complete and
    // progress needs no more watching.
    if (CollectMode == QuestActions::AutoCollectMode::AutoOpen)
        if (IQuestWindow* window = IQuestWindow::First()) {
            windowSubsribed = window;
            window->Open(quest->Orders.Get(), true);
        }
    return true;
}

void QuestActionPutReward::CheckProgress(QuestActions* act, QuestLogic*) {
    // The event is shared by all quests, so updates of other acts are dropped here.
    if (act != quest.Get()) return;
    if (TryComplete()) QuestManager::OnQuestUpdateProgress.Remove(this, &QuestActionPutReward::CheckProgress);
}

void QuestActionPutReward::OnClaimed(QuestData* claimed, const std::vector<Dravik::Item>&) {
    if (quest && claimed && claimed == quest->OwnerQuest) Complete();
}

void QuestActionPutReward::End() {
    QuestActions::QuestRewardReciever::End();
    // Both removals are unconditional, although `Begin` may have returned before adding either
    // handler.
    QuestManager::OnQuestClaimed.Remove(this, &QuestActionPutReward::OnClaimed);
    QuestManager::OnQuestUpdateProgress.Remove(this, &QuestActionPutReward::CheckProgress);
}

}  // namespace Dravik
