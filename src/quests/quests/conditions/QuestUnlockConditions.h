#pragma once
// Unlocks tied to quests: quests started or complete, and a quest that reached an act.
#include <optional>
#include <string>
#include <vector>

#include "items/levels/UnlockConditionLevel.h"
#include "player/conditions/UnlockConditionPlayer.h"

namespace Dravik {

class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestManager;
class TutorialBase;

/// Unlocked once the player's level is reached, every quest of `QuestsComplete` is complete and every quest of
/// `QuestsStarted` is running or complete; a player without a quest service has none to wait for. Asked with a
/// message while locked, it names the first missing quest.
class UnlockConditionQuests : public UnlockConditionLevel {
    DESCRIBED(UnlockConditionQuests, UnlockConditionLevel)

public:
    std::vector<int32_t> QuestsStarted;
    std::vector<int32_t> QuestsComplete;
    std::string defaultBeginTag = "quest_required";
    std::string defaultCompleteTag = "quest_required";

    using UnlockConditionLevel::Init;
    bool Init(Dravik::Player* owner) override;
    void Unsubscribe() override;
    bool CheckUnlocked(bool showLockMessage, const std::string& questCompleteTag, const std::string& questBeginTag);
    bool IsUnlocked(bool showLockMessage, const std::string& questCompleteTag, const std::string& questBeginTag);
    using UnlockConditionLevel::IsUnlocked;

protected:
    bool CheckUnlocked(bool showLockMessage) override { return CheckUnlocked(showLockMessage, {}, {}); }

private:
    QuestManager* Manager() const;
    /// The first quest still missing, which is null for an id without an entry; none when nothing is missing.
    std::optional<const QuestData*> FirstNotComplete() const;
    std::optional<const QuestData*> FirstNotStarted() const;
    void QuestCompleted(QuestActionsOrder*);
    void QuestBegan(QuestActionsOrder*, bool);
};

/// Unlocked once a quest is complete or its running instance has reached the act at `stageIndex`. A quest id
/// without an entry or an index past the quest's last act is logged and keeps the condition locked.
class UnlockConditionQuestStage : public UnlockConditionPlayer {
    DESCRIBED(UnlockConditionQuestStage, UnlockConditionPlayer)

public:
    int32_t questID = -1;
    int32_t stageIndex = 1;
    std::string defaultTag = "quest_required";
    Engine::Ref<QuestActions> targetAct;

    using UnlockConditionPlayer::Init;
    bool Init(Dravik::Player* owner) override;
    void Unsubscribe() override;
    bool CheckUnlocked(bool showLockMessage, const std::string& questBeginTag);
    bool IsUnlocked(bool showLockMessage, const std::string& questBeginTag);
    using UnlockConditionPlayer::IsUnlocked;

protected:
    bool CheckUnlocked(bool showLockMessage) override { return CheckUnlocked(showLockMessage, {}); }

private:
    QuestManager* Manager() const;
    bool Reached() const;
    void TakeTarget(QuestActionsOrder& instance);
    void InstanceBegan(QuestActionsOrder* instance);
    void RootStarted(TutorialBase* root);
};

/// The act at `index` of a running instance; null, with an error naming `where`, when the index is past its acts.
QuestActions* ActAt(const QuestActionsOrder& instance, int32_t index, std::string_view where);

}  // namespace Dravik
