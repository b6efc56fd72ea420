/*
 * Lets a tutorial stage and a family of player conditions wait until a quest begins, reaches an
 * act or completes. Each observer first reads the quest's present state and then hooks into static
 * events that are raised for other quests too, so the handlers filter by quest or re-read its
 * state. The player conditions share one skeleton: OnLoaded asks the concrete Read which events to
 * follow, and OnBegin and OnComplete pass matching instances on to Began and Completed. To wait
 * for an act, an observer pins the act object through ActAt and compares it with each root that
 * starts.
 */
#include "quests/quests/conditions/QuestConditions.h"

#include "base/Describe.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/conditions/QuestUnlockConditions.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

DESCRIBE(TutorialConditionQuestComplete)
void TutorialConditionQuestComplete::Describe(Engine::Type<TutorialConditionQuestComplete>& type) {
    type.Field("Quest", &TutorialConditionQuestComplete::Quest);
    type.Field("stageIndex", &TutorialConditionQuestComplete::stageIndex);
    type.Field("ExecuteIfAlreadyComplete", &TutorialConditionQuestComplete::ExecuteIfAlreadyComplete);
    // targetAct is not described, because Begin or OnQuestBegin fills it at run time from the
    // running instance.
    type.Field("ExecuteAfterComplete", &TutorialConditionQuestComplete::ExecuteAfterComplete);
}

std::string TutorialConditionQuestComplete::Autoname() const {
    return Quest ? TutorialCondition::Autoname() + ": " + Quest->Name() : TutorialCondition::Autoname();
}

// A stageIndex of 0 or below, such as the initial -1, means no act is awaited, so the answer is
// false and only completion counts. With stageIndex 2, an active index of 1 is too early, while 2
// or 3 counts as reached. The owner test matters because CheckComplete also receives instances of
// other quests.
bool TutorialConditionQuestComplete::Reached(const QuestActionsOrder* instance) const {
    return stageIndex > 0 && instance && instance->OwnerQuest == Quest && instance->ActiveIndex() >= stageIndex;
}

// Hooks for the act are added before the test for a state that already holds, so this may complete
// with hooks in place; End takes them all off.
void TutorialConditionQuestComplete::Begin() {
    if (!Quest) {
        Complete();
        return;
    }
    QuestManager* manager = QuestManager::Current();
    QuestActionsOrder* instance = manager ? manager->GetActive(Quest) : nullptr;
    // Without an instance there is no act to pin yet, so the quest's begin is awaited first. An
    // instance that already stands at the act needs neither hook.
    if (stageIndex > 0) {
        if (!instance) {
            QuestActionsOrder::OnQuestBegin.Add(this, &TutorialConditionQuestComplete::OnQuestBegin);
        } else if (instance->ActiveIndex() < stageIndex) {
            targetAct = Engine::Ref<QuestActions>(ActAt(*instance, stageIndex, name()));
            if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &TutorialConditionQuestComplete::OnActionStart);
        }
    }
    // With ExecuteIfAlreadyComplete off, a state that already holds does not complete the stage
    // here; a later event has to do it.
    if (ExecuteIfAlreadyComplete && ((manager && manager->IsComplete(Quest)) || Reached(instance))) {
        Complete();
        return;
    }
    if (ExecuteAfterComplete) QuestManager::OnQuestComplete.Add(this, &TutorialConditionQuestComplete::CheckComplete);
}

// Begins of other quests are ignored. After the first match the hook goes, the act is pinned, and
// the state is checked at once because the new instance may already stand at the act.
void TutorialConditionQuestComplete::OnQuestBegin(QuestActionsOrder* instance) {
    if (!instance || instance->OwnerQuest != Quest) return;
    QuestActionsOrder::OnQuestBegin.Remove(this, &TutorialConditionQuestComplete::OnQuestBegin);
    targetAct = Engine::Ref<QuestActions>(ActAt(*instance, stageIndex, name()));
    if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &TutorialConditionQuestComplete::OnActionStart);
    CheckComplete(instance);
}

// The start of the pinned act is only the trigger: CheckComplete still reads the order's active
// index, which must have reached stageIndex by then.
void TutorialConditionQuestComplete::OnActionStart(TutorialBase* root) {
    if (targetAct && root == targetAct.Get()) CheckComplete(targetAct->Orders.Get());
}

// Completion is looked up for Quest itself, not for the instance passed in, which may be null or
// belong to another quest.
void TutorialConditionQuestComplete::CheckComplete(QuestActionsOrder* instance) {
    QuestManager* manager = QuestManager::Current();
    if ((manager && manager->IsComplete(Quest)) || Reached(instance)) Complete();
}

// Begin adds a different set of hooks on each path, so all three are removed without asking which
// were added.
void TutorialConditionQuestComplete::End() {
    QuestActionsOrder::OnQuestBegin.Remove(this, &TutorialConditionQuestComplete::OnQuestBegin);
    TutorialBase::OnGlobalStartEvent.Remove(this, &TutorialConditionQuestComplete::OnActionStart);
    QuestManager::OnQuestComplete.Remove(this, &TutorialConditionQuestComplete::CheckComplete);
}

namespace SDK {

DESCRIBE(ConditionQuest)
void ConditionQuest::Describe(Engine::Type<ConditionQuest>&) {}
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
    // This condition spells its key QuestID where the other three use QuestId; WatchedId hides the
    // difference from the base.
    type.Field("QuestID", &ConditionQuestStage::QuestID);
    type.Field("StageIndex", &ConditionQuestStage::StageIndex);
}

// Manager and quest may both be null here, so each Read must cope with that. The answer is a bit
// set: 3 follows both events, 2 only the completion, 0 neither.
void ConditionQuest::OnLoaded(Dravik::Player& player) {
    const int follow = Read(QuestHelpers::Quests(&player), QuestDatabase::Find(WatchedId()));
    // An instance announces its begin before its first act starts, and so before it can complete.
    if (follow & FollowBegin) QuestActionsOrder::OnQuestBegin.Add(this, &ConditionQuest::OnBegin);
    if (follow & FollowCompletion) QuestManager::OnQuestComplete.Add(this, &ConditionQuest::OnComplete);
}

void ConditionQuest::OnUnloaded(Dravik::Player&) {
    QuestActionsOrder::OnQuestBegin.Remove(this, &ConditionQuest::OnBegin);
    QuestManager::OnQuestComplete.Remove(this, &ConditionQuest::OnComplete);
    Release();
}

// The quest events are static and carry instances of any quest, so the id decides whether one
// concerns this condition.
bool ConditionQuest::IsWatched(const QuestActionsOrder* instance) const {
    return instance && instance->OwnerQuest && instance->OwnerQuest->ID() == WatchedId();
}

// Began runs only for the watched quest, and its false answer ends the subscription. An override
// that returns true would stay hooked for further begins.
void ConditionQuest::OnBegin(QuestActionsOrder* instance) {
    if (IsWatched(instance) && !Began(*instance))
        QuestActionsOrder::OnQuestBegin.Remove(this, &ConditionQuest::OnBegin);
}

void ConditionQuest::OnComplete(QuestActionsOrder* instance) {
    if (IsWatched(instance) && !Completed(*instance))
        QuestManager::OnQuestComplete.Remove(this, &ConditionQuest::OnComplete);
}

// Once the quest runs or is complete the answer is settled, so nothing more is followed.
int ConditionQuestBegin::Read(const QuestManager* manager, const QuestData* quest) {
    SetIsTrue(manager && manager->IsPlayingOrComplete(quest));
    return IsTrue() ? FollowNothing : FollowBegin;
}

bool ConditionQuestBegin::Began(QuestActionsOrder&) {
    SetIsTrue(true);
    return false;
}

int ConditionQuestComplete::Read(const QuestManager* manager, const QuestData* quest) {
    SetIsTrue(manager && manager->IsComplete(quest));
    return IsTrue() ? FollowNothing : FollowCompletion;
}

bool ConditionQuestComplete::Completed(QuestActionsOrder&) {
    SetIsTrue(true);
    return false;
}

// There are three cases: a complete quest gives false and follows nothing, a running one gives
// true and follows the completion (2), and one not yet begun gives false and follows both events
// (3).
int ConditionQuestPlaying::Read(const QuestManager* manager, const QuestData* quest) {
    SetIsTrue(manager && manager->IsPlaying(quest));
    if (manager && manager->IsComplete(quest)) return FollowNothing;
    return (IsTrue() ? FollowNothing : FollowBegin) | FollowCompletion;
}

bool ConditionQuestPlaying::Began(QuestActionsOrder&) {
    SetIsTrue(true);
    return false;
}

bool ConditionQuestPlaying::Completed(QuestActionsOrder&) {
    SetIsTrue(false);
    return false;
}

// For a running quest Began is called directly, since its begin event has passed. It either sets
// the value or hooks the act's start, so neither quest event is needed afterwards.
int ConditionQuestStage::Read(const QuestManager* manager, const QuestData* quest) {
    if (manager && manager->IsComplete(quest)) {
        SetIsTrue(true);
        return FollowNothing;
    }
    if (QuestActionsOrder* instance = manager ? manager->GetActive(quest) : nullptr) {
        Began(*instance);
        return FollowNothing;
    }
    return FollowBegin;
}

// With StageIndex 2 and active index 0, act 2 is pinned and its start awaited. If ActAt finds no
// such act, nothing is hooked and the value stays as it was.
bool ConditionQuestStage::Began(QuestActionsOrder& instance) {
    if (instance.ActiveIndex() >= StageIndex) {
        SetIsTrue(true);
        return false;
    }
    targetAct = Engine::Ref<QuestActions>(ActAt(instance, StageIndex, "ConditionQuestStage"));
    if (targetAct) TutorialBase::OnGlobalStartEvent.Add(this, &ConditionQuestStage::OnStageBegin);
    return false;
}

// One start of the pinned act settles the answer, so the hook is dropped before the value is set.
void ConditionQuestStage::OnStageBegin(TutorialBase* root) {
    if (!targetAct || root != targetAct.Get()) return;
    TutorialBase::OnGlobalStartEvent.Remove(this, &ConditionQuestStage::OnStageBegin);
    SetIsTrue(true);
}

// Called by OnUnloaded; it drops the act's start hook, which the base class does not know about.
void ConditionQuestStage::Release() {
    targetAct = {};
    TutorialBase::OnGlobalStartEvent.Remove(this, &ConditionQuestStage::OnStageBegin);
}

}  // namespace SDK
}  // namespace Dravik
