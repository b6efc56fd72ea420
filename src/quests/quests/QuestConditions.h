#pragma once
// Observers that wait for a quest: a stage of a sequence and four conditions of the condition framework.
#include "player/conditions/ConditionPlayer.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class QuestActions;
class QuestActionsOrder;
class QuestData;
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

/// True once the quest of `QuestId` is running or complete.
class ConditionQuestBegin : public ConditionPlayer {
    DESCRIBED(ConditionQuestBegin, ConditionPlayer)

public:
    int32_t QuestId = -1;

protected:
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void Began(QuestActionsOrder* instance, bool isNew);
};

/// True once the quest of `QuestId` is complete.
class ConditionQuestComplete : public ConditionPlayer {
    DESCRIBED(ConditionQuestComplete, ConditionPlayer)

public:
    int32_t QuestId = -1;

protected:
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void Completed(QuestActionsOrder* instance);
};

/// True while the quest of `QuestId` runs: from its begin to its completion.
class ConditionQuestPlaying : public ConditionPlayer {
    DESCRIBED(ConditionQuestPlaying, ConditionPlayer)

public:
    int32_t QuestId = -1;

protected:
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void Began(QuestActionsOrder* instance, bool isNew);
    void Completed(QuestActionsOrder* instance);
};

/// True once the quest of `QuestID` is complete or its running instance reached the act at `StageIndex`; an
/// index past the quest's acts is logged and only the completion at load counts then.
class ConditionQuestStage : public ConditionPlayer {
    DESCRIBED(ConditionQuestStage, ConditionPlayer)

public:
    int32_t QuestID = -1;
    int32_t StageIndex = 1;
    Engine::Ref<QuestActions> targetAct;

protected:
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void Handle(QuestActionsOrder* instance);
    void OnStageBegin(TutorialBase* root);
};

}  // namespace SDK
}  // namespace Dravik
