#pragma once
// The act's reward step.
#include "quests/quests/QuestActions.h"

namespace Dravik {

class IQuestWindow;
class QuestData;
class QuestLogic;

/// Offers the act's reward for claiming and holds the act until the player has claimed it. In AutoOpen mode it
/// opens the quest window once every objective is complete; in Manual mode it waits. Outside a quest act it warns
/// and completes at once.
class QuestActionPutReward : public QuestActions::QuestRewardReciever {
    DESCRIBED(QuestActionPutReward, QuestRewardReciever)

public:
    static constexpr const char* Name = "Quests/Internal/Quest Collect Reward";
    std::string_view EditorPath() const override { return Name; }

    Engine::Ref<QuestActions> quest;
    IQuestWindow* windowSubsribed = nullptr;

protected:
    void Begin() override;
    void End() override;

private:
    bool TryComplete();
    void CheckProgress(QuestActions* act, QuestLogic* objective);
    void OnClaimed(QuestData* claimed, const std::vector<Dravik::Item>& items);
};

}  // namespace Dravik
