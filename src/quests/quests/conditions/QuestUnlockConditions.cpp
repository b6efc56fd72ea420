/*
 * Keeps something locked until required quests have started or completed, or until one quest has
 * reached a given act. Init reads the owner's quest state and hooks into static quest events for
 * whatever is still missing. The handlers drop their hook once their part is met and call
 * TryUnlock, while CheckUnlocked holds the full test and picks the lock message. A positive answer
 * is kept in isUnlocked, so later calls to IsUnlocked skip the test. ActAt, the bounds-checked act
 * lookup, also serves the other quest conditions.
 */
#include "quests/quests/conditions/QuestUnlockConditions.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

DESCRIBE(UnlockConditionQuests)
void UnlockConditionQuests::Describe(Engine::Type<UnlockConditionQuests>& type) {
    type.Field("QuestsStarted", &UnlockConditionQuests::QuestsStarted);
    type.Field("QuestsComplete", &UnlockConditionQuests::QuestsComplete);
    type.Field("defaultBeginTag", &UnlockConditionQuests::defaultBeginTag);
    type.Field("defaultCompleteTag", &UnlockConditionQuests::defaultCompleteTag);
}

DESCRIBE(UnlockConditionQuestStage)
void UnlockConditionQuestStage::Describe(Engine::Type<UnlockConditionQuestStage>& type) {
    type.Field("questID", &UnlockConditionQuestStage::questID);
    type.Field("stageIndex", &UnlockConditionQuestStage::stageIndex);
    type.Field("defaultTag", &UnlockConditionQuestStage::defaultTag);
}

// Valid indexes run from 0 to one below the number of acts: with three acts, 2 gives the last one,
// while 3 or -1 logs an error and gives null. Callers must test the result before hooking the
// act's start.
QuestActions* ActAt(const QuestActionsOrder& instance, int32_t index, std::string_view where) {
    const auto acts = instance.ActList();
    if (index >= 0 && static_cast<size_t>(index) < acts.size()) return acts[static_cast<size_t>(index)];
    Engine::Log::Error("{}: quest {} has no act {}", where, instance.InstanceName(), index);
    return nullptr;
}

namespace {
/// The lock message names the quest; a quest without an entry gets none.
void ShowQuestMessage(const std::string& key, const QuestData* quest) {
    if (!quest) return;
    Messages::Show(Language::Get(key, {quest->Title.Text()}), 1);
}
// Returns a reference to one of its arguments, so both must outlive the use of the result. An
// empty tag from the caller means the condition's default tag.
const std::string& Either(const std::string& given, const std::string& fallback) {
    return given.empty() ? fallback : given;
}
}  // namespace

// The service is looked up through Owner rather than taken from the current player, so the lock
// follows the player it was initialised for.
QuestManager* UnlockConditionQuests::Manager() const { return QuestHelpers::Quests(Owner.Get()); }

// The optional itself says whether something is missing; the pointer inside may be null for an id
// without an entry. Callers must therefore test the optional, not the pointer. With ids 4 and 9
// where only 4 is complete, the result holds quest 9; an empty list gives no value.
std::optional<const QuestData*> UnlockConditionQuests::FirstNotComplete() const {
    QuestManager* manager = Manager();
    // A player without a quest service (a visit, a bare test player) has no quest to wait for.
    if (!manager) return std::nullopt;
    for (int32_t id : QuestsComplete) {
        const QuestData* quest = QuestDatabase::Find(id);
        if (!manager->IsComplete(quest)) return quest;
    }
    return std::nullopt;
}

// Works like FirstNotComplete, but a quest that is still running also counts as met.
std::optional<const QuestData*> UnlockConditionQuests::FirstNotStarted() const {
    QuestManager* manager = Manager();
    if (!manager) return std::nullopt;
    for (int32_t id : QuestsStarted) {
        const QuestData* quest = QuestDatabase::Find(id);
        if (!manager->IsPlayingOrComplete(quest)) return quest;
    }
    return std::nullopt;
}

// The base is initialised first, and missing quests then force isUnlocked to false over its
// result. With no quest missing, the base's result is returned as it stands.
bool UnlockConditionQuests::Init(Dravik::Player* owner) {
    UnlockConditionLevel::Init(owner);
    if (FirstNotComplete()) {
        // Removing before adding keeps a repeated Init from hooking the same handler twice.
        QuestManager::OnQuestComplete.Remove(this, &UnlockConditionQuests::QuestCompleted);
        QuestManager::OnQuestComplete.Add(this, &UnlockConditionQuests::QuestCompleted);
        isUnlocked = false;
    }
    if (FirstNotStarted()) {
        QuestManager::OnQuestBegin.Remove(this, &UnlockConditionQuests::QuestBegan);
        QuestManager::OnQuestBegin.Add(this, &UnlockConditionQuests::QuestBegan);
        isUnlocked = false;
        return false;
    }
    return isUnlocked;
}

// Both hooks are removed without asking which Init added, and the base then drops its own.
void UnlockConditionQuests::Unsubscribe() {
    QuestManager::OnQuestComplete.Remove(this, &UnlockConditionQuests::QuestCompleted);
    QuestManager::OnQuestBegin.Remove(this, &UnlockConditionQuests::QuestBegan);
    UnlockConditionLevel::Unsubscribe();
}

// The instance is ignored and the whole list is scanned again. With two quests outstanding, the
// first completion returns early and the second goes on to TryUnlock. Only this list is tested
// here; the level and QuestsStarted are left to CheckUnlocked.
void UnlockConditionQuests::QuestCompleted(QuestActionsOrder*) {
    if (FirstNotComplete()) return;
    QuestManager::OnQuestComplete.Remove(this, &UnlockConditionQuests::QuestCompleted);
    TryUnlock();
}

void UnlockConditionQuests::QuestBegan(QuestActionsOrder*, bool) {
    if (FirstNotStarted()) return;
    QuestManager::OnQuestBegin.Remove(this, &UnlockConditionQuests::QuestBegan);
    TryUnlock();
}

// The order decides which message appears: the base's level check first, then quests to complete,
// then quests to start. The first failure returns, so at most one quest message is shown.
bool UnlockConditionQuests::CheckUnlocked(bool showLockMessage, const std::string& questCompleteTag,
                                          const std::string& questBeginTag) {
    if (!UnlockConditionLevel::CheckUnlocked(showLockMessage)) return false;
    if (auto missing = FirstNotComplete()) {
        if (showLockMessage) ShowQuestMessage(Either(questCompleteTag, defaultCompleteTag), *missing);
        return false;
    }
    if (auto missing = FirstNotStarted()) {
        if (showLockMessage) ShowQuestMessage(Either(questBeginTag, defaultBeginTag), *missing);
        return false;
    }
    return true;
}

// Once true, the answer stays without a new test or message until something resets isUnlocked, as
// Init does when a quest is missing.
bool UnlockConditionQuests::IsUnlocked(bool showLockMessage, const std::string& questCompleteTag,
                                       const std::string& questBeginTag) {
    if (isUnlocked) return true;
    isUnlocked = CheckUnlocked(showLockMessage, questCompleteTag, questBeginTag);
    return isUnlocked;
}

QuestManager* UnlockConditionQuestStage::Manager() const { return QuestHelpers::Quests(Owner.Get()); }

// A missing quest service answers false here, whereas UnlockConditionQuests treats it as nothing
// to wait for. Completion is tested first, so a finished quest counts without a running instance.
// With stageIndex 1, an active index of 0 is still locked and 1 is enough.
bool UnlockConditionQuestStage::Reached() const {
    QuestManager* manager = Manager();
    const QuestData* quest = QuestDatabase::Find(questID);
    if (!manager || !quest) return false;
    if (manager->IsComplete(quest)) return true;
    QuestActionsOrder* instance = manager->GetActive(quest);
    return instance && instance->ActiveIndex() >= stageIndex;
}

// An index past the acts leaves targetAct null and hooks nothing, so no act start can unlock the
// condition.
void UnlockConditionQuestStage::TakeTarget(QuestActionsOrder& instance) {
    targetAct = Engine::Ref<QuestActions>(ActAt(instance, stageIndex, "UnlockConditionQuestStage"));
    if (!targetAct) return;
    TutorialBase::OnGlobalStartEvent.Remove(this, &UnlockConditionQuestStage::RootStarted);
    TutorialBase::OnGlobalStartEvent.Add(this, &UnlockConditionQuestStage::RootStarted);
}

// There are three ways out: already complete or at the act unlocks without any hook, a running
// quest short of the act pins that act, and a quest not running waits for its begin.
bool UnlockConditionQuestStage::Init(Dravik::Player* owner) {
    UnlockConditionPlayer::Init(owner);
    isUnlocked = false;
    QuestManager* manager = Manager();
    const QuestData* quest = QuestDatabase::Find(questID);
    // An unknown id is only logged here; Reached then answers false for it, which keeps
    // CheckUnlocked negative.
    if (!quest) Engine::Log::Error("UnlockConditionQuestStage: no quest has the id {}", questID);
    if (manager && manager->IsComplete(quest)) {
        isUnlocked = true;
        return true;
    }
    if (QuestActionsOrder* instance = manager ? manager->GetActive(quest) : nullptr) {
        if (instance->ActiveIndex() >= stageIndex) {
            isUnlocked = true;
            return true;
        }
        TakeTarget(*instance);
        return false;
    }
    // Without an instance there is no act to pin yet, so InstanceBegan does that when the quest
    // starts.
    QuestActionsOrder::OnQuestBegin.Remove(this, &UnlockConditionQuestStage::InstanceBegan);
    QuestActionsOrder::OnQuestBegin.Add(this, &UnlockConditionQuestStage::InstanceBegan);
    return false;
}

void UnlockConditionQuestStage::Unsubscribe() {
    QuestActionsOrder::OnQuestBegin.Remove(this, &UnlockConditionQuestStage::InstanceBegan);
    TutorialBase::OnGlobalStartEvent.Remove(this, &UnlockConditionQuestStage::RootStarted);
    targetAct = {};
    UnlockConditionPlayer::Unsubscribe();
}

// Only the first begin of the watched quest is used. TryUnlock follows at once because the new
// instance may already stand at or past stageIndex, and waiting for the act's start would then be
// too late.
void UnlockConditionQuestStage::InstanceBegan(QuestActionsOrder* instance) {
    if (!instance || !instance->OwnerQuest || instance->OwnerQuest->ID() != questID) return;
    QuestActionsOrder::OnQuestBegin.Remove(this, &UnlockConditionQuestStage::InstanceBegan);
    TakeTarget(*instance);
    TryUnlock();
}

// Any root's start arrives here, so only the pinned act leads to TryUnlock.
void UnlockConditionQuestStage::RootStarted(TutorialBase* root) {
    if (targetAct && root == targetAct.Get()) TryUnlock();
}

// The base check and the reached act must both hold. If either fails, the same quest message is
// shown, with the caller's tag or defaultTag.
bool UnlockConditionQuestStage::CheckUnlocked(bool showLockMessage, const std::string& questBeginTag) {
    if (UnlockConditionPlayer::CheckUnlocked(showLockMessage) && Reached()) return true;
    if (showLockMessage) ShowQuestMessage(Either(questBeginTag, defaultTag), QuestDatabase::Find(questID));
    return false;
}

// A positive answer is kept until Init starts over with false.
bool UnlockConditionQuestStage::IsUnlocked(bool showLockMessage, const std::string& questBeginTag) {
    if (isUnlocked) return true;
    isUnlocked = CheckUnlocked(showLockMessage, questBeginTag);
    return isUnlocked;
}

}  // namespace Dravik
