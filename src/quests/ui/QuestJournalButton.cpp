#include "quests/ui/QuestJournalButton.h"

#include "base/Describe.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/ui/UIActiveQuest.h"

namespace Dravik {

DESCRIBE(QuestJournalButton)
DESCRIBE(QuestReadyBadge)
void QuestJournalButton::Describe(Engine::Type<QuestJournalButton>& type) {
    type.Method("Open", &QuestJournalButton::Open);
}
void QuestReadyBadge::Describe(Engine::Type<QuestReadyBadge>& type) {
    type.Field("pin", &QuestReadyBadge::pin);
    type.Field("count", &QuestReadyBadge::count);
}

void QuestJournalButton::Open() {
    if (auto* journal = WindowBase::GetElement<UIActiveQuest>()) journal->Open();
}

bool QuestJournalButton::CanBeHandedIn(QuestActionsOrder* order) {
    QuestActions* act = order && !order->IsComplete ? order->Active() : nullptr;
    if (!act || !act->IsConditionalStage()) return false;
    const auto objectives = act->GetObjectives();
    if (objectives.empty()) return false;
    for (const auto& model : objectives)
        if (!model.IsComplete()) return false;
    return true;
}

int QuestJournalButton::ReadyCount() {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return 0;
    int ready = 0;
    for (QuestActionsOrder* instance : manager->LiveQuests())
        if (CanBeHandedIn(instance)) ++ready;
    return ready;
}

void QuestReadyBadge::OnEnable() {
    QuestManager::OnQuestBegin.Add(this, &QuestReadyBadge::OnBegin);
    QuestManager::OnQuestStage.Add(this, &QuestReadyBadge::OnStage);
    QuestManager::OnQuestComplete.Add(this, &QuestReadyBadge::OnComplete);
    QuestManager::OnQuestClaimed.Add(this, &QuestReadyBadge::OnClaimed);
    QuestManager::OnQuestUpdateProgress.Add(this, &QuestReadyBadge::OnProgress);
    Refresh();
}

void QuestReadyBadge::OnDisable() {
    QuestManager::OnQuestBegin.Remove(this, &QuestReadyBadge::OnBegin);
    QuestManager::OnQuestStage.Remove(this, &QuestReadyBadge::OnStage);
    QuestManager::OnQuestComplete.Remove(this, &QuestReadyBadge::OnComplete);
    QuestManager::OnQuestClaimed.Remove(this, &QuestReadyBadge::OnClaimed);
    QuestManager::OnQuestUpdateProgress.Remove(this, &QuestReadyBadge::OnProgress);
}

void QuestReadyBadge::Refresh() {
    const int ready = QuestJournalButton::ReadyCount();
    if (pin) pin->SetActive(ready > 0);
    if (count) count->SetText(std::to_string(ready));
}

}  // namespace Dravik
