/*
 * Waits for a quest to begin, reach an act or finish, and turns that into a completed sequence
 * step or a condition's truth value. The current state is looked at when the wait starts, and
 * events cover what has not happened yet. Those events are shared by all quests, so the handlers
 * have to work out whether their own quest or act is concerned. Begin pairs with End, and OnLoaded
 * with OnUnloaded; the closing call drops whatever subscriptions are left.
 */
#include "quests/quests/QuestConditions.h"

#include "base/Describe.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/QuestUnlockConditions.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

// Quest is a pointer field that QuestDataCodec.h reads from a quest's name; a null or unknown name
// leaves it null, and Begin then completes at once. targetAct is not registered because it is
// looked up at run time.
DESCRIBE(TutorialConditionQuestComplete)
void TutorialConditionQuestComplete::Describe(Engine::Type<TutorialConditionQuestComplete>& type) {
    type.Field("Quest", &TutorialConditionQuestComplete::Quest);
    type.Field("stageIndex", &TutorialConditionQuestComplete::stageIndex);
    type.Field("ExecuteIfAlreadyComplete", &TutorialConditionQuestComplete::ExecuteIfAlreadyComplete);
    type.Field("ExecuteAfterComplete", &TutorialConditionQuestComplete::ExecuteAfterComplete);
}

std::string TutorialConditionQuestComplete::Autoname() const {
    return Quest ? TutorialCondition::Autoname() + ": " + Quest->Name() : TutorialCondition::Autoname();
}

// With stageIndex 2, an active index of 1 gives false and 2 or 3 gives true. The default of -1
// makes this false for every instance, so the step then depends on the quest's completion alone.
bool TutorialConditionQuestComplete::Reached(const QuestActionsOrder* instance) const {
    return stageIndex > 0 && instance && instance->OwnerQuest == Quest && instance->ActiveIndex() >= stageIndex;
}

// Subscribes to the act events before testing the present state, and relies on End to remove them.
// With ExecuteIfAlreadyComplete off, an act that was reached earlier does not count: no start
// listener is added for it, which leaves the quest's completion as the trigger.
void TutorialConditionQuestComplete::Begin() {
    if (!Quest) {
        Complete();
        return;
    }
    QuestManager* manager = QuestManager::Current();
    QuestActionsOrder* instance = manager ? manager->GetActive(Quest) : nullptr;
    if (stageIndex > 0) {
        if (!instance) {
            QuestActionsOrder::OnQuestBegin.Add(this, &TutorialConditionQuestComplete::OnQuestBegin);
        } else if (instance->ActiveIndex() < stageIndex) {
            targetAct = Engine::Ref<QuestActions>(ActAt(*instance, stageIndex, name()));
            if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &TutorialConditionQuestComplete::OnActionStart);
        }
    }
    if (ExecuteIfAlreadyComplete && ((manager && manager->IsComplete(Quest)) || Reached(instance))) {
        Complete();
        return;
    }
    if (ExecuteAfterComplete) QuestManager::OnQuestComplete.Add(this, &TutorialConditionQuestComplete::CheckComplete);
}

// The event fires for any quest, so the subscription is kept until the right one begins. The final
// check is needed for a restored run, which may begin at or past the awaited act and so would not
// start that act again.
void TutorialConditionQuestComplete::OnQuestBegin(QuestActionsOrder* instance) {
    if (!instance || instance->OwnerQuest != Quest) return;
    QuestActionsOrder::OnQuestBegin.Remove(this, &TutorialConditionQuestComplete::OnQuestBegin);
    targetAct = Engine::Ref<QuestActions>(ActAt(*instance, stageIndex, name()));
    if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &TutorialConditionQuestComplete::OnActionStart);
    CheckComplete(instance);
}

// Every starting sequence raises this event, hence the identity test. The act index is then
// compared again in CheckComplete, so the order must already have moved on to this act when the
// event arrives.
void TutorialConditionQuestComplete::OnActionStart(TutorialBase* root) {
    if (targetAct && root == targetAct.Get()) CheckComplete(targetAct->Orders.Get());
}

// As a completion handler this does not look at whose instance ended; it asks the manager about
// its own Quest. That works because QuestList::QuestEnded records the quest as complete before it
// raises OnQuestComplete.
void TutorialConditionQuestComplete::CheckComplete(QuestActionsOrder* instance) {
    QuestManager* manager = QuestManager::Current();
    if ((manager && manager->IsComplete(Quest)) || Reached(instance)) Complete();
}

void TutorialConditionQuestComplete::End() {
    QuestActionsOrder::OnQuestBegin.Remove(this, &TutorialConditionQuestComplete::OnQuestBegin);
    TutorialBase::OnGlobalStartEvent.Remove(this, &TutorialConditionQuestComplete::OnActionStart);
    QuestManager::OnQuestComplete.Remove(this, &TutorialConditionQuestComplete::CheckComplete);
}

namespace SDK {

DESCRIBE(ConditionQuestBegin)
void ConditionQuestBegin::Describe(Engine::Type<ConditionQuestBegin>& type) {
    type.Field("QuestId", &ConditionQuestBegin::QuestId);
}
DESCRIBE(ConditionQuestComplete)
void ConditionQuestComplete::Describe(Engine::Type<ConditionQuestComplete>& type) {
    type.Field("QuestId", &ConditionQuestComplete::QuestId);
}
DESCRIBE(ConditionQuestPlaying)
void ConditionQuestPlaying::Describe(Engine::Type<ConditionQuestPlaying>& type) {
    type.Field("QuestId", &ConditionQuestPlaying::QuestId);
}
DESCRIBE(ConditionQuestStage)
void ConditionQuestStage::Describe(Engine::Type<ConditionQuestStage>& type) {
    type.Field("QuestID", &ConditionQuestStage::QuestID);
    type.Field("StageIndex", &ConditionQuestStage::StageIndex);
}

namespace {
// Compares ids rather than entries, because these conditions store a number; a null instance or
// one without an owner quest matches nothing.
bool Is(const QuestActionsOrder* instance, int32_t id) {
    return instance && instance->OwnerQuest && instance->OwnerQuest->ID() == id;
}
}  // namespace

// Subscribes only while the answer is still false. Once true it stays true until the next load, so
// Began can remove its own subscription.
void ConditionQuestBegin::OnLoaded(Dravik::Player& player) {
    QuestManager* manager = QuestHelpers::Quests(&player);
    SetIsTrue(manager && manager->IsPlayingOrComplete(QuestDatabase::Find(QuestId)));
    if (!IsTrue()) QuestManager::OnQuestBegin.Add(this, &ConditionQuestBegin::Began);
}
void ConditionQuestBegin::OnUnloaded(Dravik::Player&) {
    QuestManager::OnQuestBegin.Remove(this, &ConditionQuestBegin::Began);
}
void ConditionQuestBegin::Began(QuestActionsOrder* instance, bool) {
    if (!Is(instance, QuestId)) return;
    QuestManager::OnQuestBegin.Remove(this, &ConditionQuestBegin::Began);
    SetIsTrue(true);
}

void ConditionQuestComplete::OnLoaded(Dravik::Player& player) {
    QuestManager* manager = QuestHelpers::Quests(&player);
    SetIsTrue(manager && manager->IsComplete(QuestDatabase::Find(QuestId)));
    if (!IsTrue()) QuestManager::OnQuestComplete.Add(this, &ConditionQuestComplete::Completed);
}
void ConditionQuestComplete::OnUnloaded(Dravik::Player&) {
    QuestManager::OnQuestComplete.Remove(this, &ConditionQuestComplete::Completed);
}
void ConditionQuestComplete::Completed(QuestActionsOrder* instance) {
    if (!Is(instance, QuestId)) return;
    QuestManager::OnQuestComplete.Remove(this, &ConditionQuestComplete::Completed);
    SetIsTrue(true);
}

void ConditionQuestPlaying::OnLoaded(Dravik::Player& player) {
    QuestManager* manager = QuestHelpers::Quests(&player);
    const QuestData* quest = QuestDatabase::Find(QuestId);
    SetIsTrue(manager && manager->IsPlaying(quest));
    // A completed quest needs neither event, so the value set above stands. Otherwise completion
    // is watched even if the quest is already running, since that is what turns the value false
    // again.
    if (manager && manager->IsComplete(quest)) return;
    if (!IsTrue()) QuestManager::OnQuestBegin.Add(this, &ConditionQuestPlaying::Began);
    QuestManager::OnQuestComplete.Add(this, &ConditionQuestPlaying::Completed);
}
void ConditionQuestPlaying::OnUnloaded(Dravik::Player&) {
    QuestManager::OnQuestBegin.Remove(this, &ConditionQuestPlaying::Began);
    QuestManager::OnQuestComplete.Remove(this, &ConditionQuestPlaying::Completed);
}
void ConditionQuestPlaying::Began(QuestActionsOrder* instance, bool) {
    if (!Is(instance, QuestId)) return;
    QuestManager::OnQuestBegin.Remove(this, &ConditionQuestPlaying::Began);
    SetIsTrue(true);
}
void ConditionQuestPlaying::Completed(QuestActionsOrder* instance) {
    if (!Is(instance, QuestId)) return;
    QuestManager::OnQuestComplete.Remove(this, &ConditionQuestPlaying::Completed);
    SetIsTrue(false);
}

void ConditionQuestStage::OnLoaded(Dravik::Player& player) {
    QuestManager* manager = QuestHelpers::Quests(&player);
    const QuestData* quest = QuestDatabase::Find(QuestID);
    if (manager && manager->IsComplete(quest)) {
        SetIsTrue(true);
        return;
    }
    if (QuestActionsOrder* instance = manager ? manager->GetActive(quest) : nullptr) {
        Handle(instance);
        return;
    }
    QuestActionsOrder::OnQuestBegin.Add(this, &ConditionQuestStage::Handle);
}

// Called directly for a running quest and as the begin handler for a later one. With StageIndex 1,
// an instance at act 2 makes the condition true immediately, while one at act 0 waits for act 1 to
// start.
void ConditionQuestStage::Handle(QuestActionsOrder* instance) {
    if (!Is(instance, QuestID)) return;
    QuestActionsOrder::OnQuestBegin.Remove(this, &ConditionQuestStage::Handle);
    if (instance->ActiveIndex() >= StageIndex) {
        SetIsTrue(true);
        return;
    }
    targetAct = Engine::Ref<QuestActions>(ActAt(*instance, StageIndex, "ConditionQuestStage"));
    if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &ConditionQuestStage::OnStageBegin);
}

void ConditionQuestStage::OnStageBegin(TutorialBase* root) {
    if (!targetAct || root != targetAct.Get()) return;
    TutorialBase::OnGlobalStartEvent.Remove(this, &ConditionQuestStage::OnStageBegin);
    SetIsTrue(true);
}

// Also forgets the act, so a later load looks it up afresh in the instance that is running then.
void ConditionQuestStage::OnUnloaded(Dravik::Player&) {
    targetAct = {};
    QuestActionsOrder::OnQuestBegin.Remove(this, &ConditionQuestStage::Handle);
    TutorialBase::OnGlobalStartEvent.Remove(this, &ConditionQuestStage::OnStageBegin);
}

}  // namespace SDK
}  // namespace Dravik
