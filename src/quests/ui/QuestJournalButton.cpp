/*
 * Decides which running quests can be handed in and shows their number on the badge. CanBeHandedIn
 * judges one order, ReadyCount applies it to the manager's live quests, and the badge's Refresh
 * turns the count into pin and text. While enabled, the badge listens to the static events of
 * QuestManager under its own address as key, and it drops those listeners when disabled. Opening
 * the journal is separate: it looks the window up by type and needs none of this.
 */
#include "quests/ui/QuestJournalButton.h"

#include <algorithm>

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
    // A null order, a finished one and one without an active act all end up as a null act, so the
    // next test covers the three cases.
    QuestActions* act = order && !order->IsComplete ? order->Active() : nullptr;
    if (!act || !act->IsConditionalStage()) return false;
    // Until the act puts its reward up (a lesson may first lead the player to the journal), a claim would take
    // what the errand wants and pay nothing.
    const QuestManager* manager = QuestManager::Current();
    if (!manager || std::ranges::none_of(manager->GetRewardsPending(),
                                         [order](const auto& pending) { return pending.Get() == order; }))
        return false;
    const auto objectives = act->GetObjectives();
    // With no objectives the loop below would find nothing unmet and report the quest as ready.
    if (objectives.empty()) return false;
    for (const auto& model : objectives)
        if (!model.IsComplete()) return false;
    return true;
}

// Counts anew on every call and keeps nothing: with three live quests of which two pass, the
// result is 2.
int QuestJournalButton::ReadyCount() {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return 0;
    int ready = 0;
    for (QuestActionsOrder* instance : manager->LiveQuests())
        if (CanBeHandedIn(instance)) ++ready;
    return ready;
}

// Each listener holds its own copy of `refresh`, so the caller's function object need not outlive
// this call. The event arguments are dropped because the refresh takes no parameters and has to
// read the state itself.
void QuestJournalButton::FollowQuests(const Engine::Object* owner, std::function<void()> refresh) {
    QuestManager::OnQuestBegin.Add(owner, [refresh](QuestActionsOrder*, bool) { refresh(); });
    QuestManager::OnQuestStage.Add(owner, [refresh](QuestActionsOrder*, QuestActions*) { refresh(); });
    QuestManager::OnQuestComplete.Add(owner, [refresh](QuestActionsOrder*) { refresh(); });
    QuestManager::OnQuestClaimed.Add(owner, [refresh](QuestData*, const std::vector<Dravik::Item>&) { refresh(); });
    QuestManager::OnQuestUpdateProgress.Add(owner, [refresh](QuestActions*, QuestLogic*) { refresh(); });
    QuestManager::OnQuestWaitForClaim.Add(owner, [refresh](QuestData*) { refresh(); });
}

// Lambdas cannot be compared, so the owner's key is what finds them again. The events here must
// match those in FollowQuests; one left out would keep calling its refresh.
void QuestJournalButton::StopFollowing(const Engine::Object* owner) {
    const Engine::Key key(owner);
    QuestManager::OnQuestBegin.RemoveAll(key);
    QuestManager::OnQuestStage.RemoveAll(key);
    QuestManager::OnQuestComplete.RemoveAll(key);
    QuestManager::OnQuestClaimed.RemoveAll(key);
    QuestManager::OnQuestUpdateProgress.RemoveAll(key);
    QuestManager::OnQuestWaitForClaim.RemoveAll(key);
}

void QuestReadyBadge::OnEnable() {
    QuestJournalButton::FollowQuests(this, [this] { Refresh(); });
    // Events report only changes from now on, so what happened while the badge was disabled is
    // read once here.
    Refresh();
}

void QuestReadyBadge::OnDisable() { QuestJournalButton::StopFollowing(this); }

void QuestReadyBadge::Refresh() {
    const int ready = QuestJournalButton::ReadyCount();
    if (pin) pin->SetActive(ready > 0);
    if (count) count->SetText(std::to_string(ready));
}

}  // namespace Dravik
