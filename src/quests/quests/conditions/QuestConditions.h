#pragma once
// Observers that wait for a quest: a stage of a sequence and the conditions of the condition framework.
#include "player/conditions/ConditionPlayer.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestManager;
class TutorialBase;

/// Completes when `Quest` is complete or, with `stageIndex` above 0, once its running instance reaches that act.
/// Without a quest it completes at once; an act index past the quest's acts is logged and only the completion
/// counts then.
class TutorialConditionQuestComplete : public TutorialCondition {
    DESCRIBED(TutorialConditionQuestComplete, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/OnQuestComplete";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    QuestData* Quest = nullptr;
    int32_t stageIndex = -1;
    bool ExecuteIfAlreadyComplete = true;
    bool ExecuteAfterComplete = true;
    Engine::Ref<QuestActions> targetAct;

protected:
    void Begin() override;
    void End() override;

private:
    void OnQuestBegin(QuestActionsOrder* instance);
    void OnActionStart(TutorialBase* root);
    void CheckComplete(QuestActionsOrder* instance);
    bool Reached(const QuestActionsOrder* instance) const;
};

namespace SDK {

/// The shape every quest condition shares: when the player loads it reads the quest's state, then follows the
/// quest's begin and completion for as long as its answer can still change. Every subscription ends when the
/// player unloads. A quest id without an entry keeps the condition false.
class ConditionQuest : public ConditionPlayer {
    DESCRIBED(ConditionQuest, ConditionPlayer)

protected:
    /// Which quest events a condition goes on following after it has read the quest's state.
    enum Follow : uint8_t { FollowNothing = 0, FollowBegin = 1, FollowCompletion = 2 };

    /// The concrete condition's quest id; content names the field differently per condition.
    virtual int32_t WatchedId() const = 0;
    /// Sets the value from the quest's state when the player has loaded; answers the events to follow.
    virtual int Read(const QuestManager* manager, const QuestData* quest) = 0;
    /// The watched quest began or completed; each answers whether to go on following that event.
    virtual bool Began(QuestActionsOrder&) { return false; }
    virtual bool Completed(QuestActionsOrder&) { return false; }
    /// Ends what a condition follows beyond the two quest events.
    virtual void Release() {}

    void OnLoaded(Dravik::Player& player) final;
    void OnUnloaded(Dravik::Player& player) final;

private:
    void OnBegin(QuestActionsOrder* instance);
    void OnComplete(QuestActionsOrder* instance);
    bool IsWatched(const QuestActionsOrder* instance) const;
};

/// True once the quest of `QuestId` is running or complete.
class ConditionQuestBegin : public ConditionQuest {
    DESCRIBED(ConditionQuestBegin, ConditionQuest)

public:
    int32_t QuestId = -1;

protected:
    int32_t WatchedId() const override { return QuestId; }
    int Read(const QuestManager* manager, const QuestData* quest) override;
    bool Began(QuestActionsOrder& instance) override;
};

/// True once the quest of `QuestId` is complete.
class ConditionQuestComplete : public ConditionQuest {
    DESCRIBED(ConditionQuestComplete, ConditionQuest)

public:
    int32_t QuestId = -1;

protected:
    int32_t WatchedId() const override { return QuestId; }
    int Read(const QuestManager* manager, const QuestData* quest) override;
    bool Completed(QuestActionsOrder& instance) override;
};

/// True while the quest of `QuestId` runs: from its begin to its completion.
class ConditionQuestPlaying : public ConditionQuest {
    DESCRIBED(ConditionQuestPlaying, ConditionQuest)

public:
    int32_t QuestId = -1;

protected:
    int32_t WatchedId() const override { return QuestId; }
    int Read(const QuestManager* manager, const QuestData* quest) override;
    bool Began(QuestActionsOrder& instance) override;
    bool Completed(QuestActionsOrder& instance) override;
};

/// True once the quest of `QuestID` is complete or its running instance reached the act at `StageIndex`; an
/// index past the quest's acts is logged and only the completion at load counts then.
class ConditionQuestStage : public ConditionQuest {
    DESCRIBED(ConditionQuestStage, ConditionQuest)

public:
    int32_t QuestID = -1;
    int32_t StageIndex = 1;
    Engine::Ref<QuestActions> targetAct;

protected:
    int32_t WatchedId() const override { return QuestID; }
    int Read(const QuestManager* manager, const QuestData* quest) override;
    bool Began(QuestActionsOrder& instance) override;
    void Release() override;

private:
    void OnStageBegin(TutorialBase* root);
};

}  // namespace SDK
}  // namespace Dravik
