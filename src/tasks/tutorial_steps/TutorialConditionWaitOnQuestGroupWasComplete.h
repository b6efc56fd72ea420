#pragma once
// The step that waits for a whole quest chain.
#include <set>
#include <vector>

#include "quests/quests/conditions/IQuestGroupWait.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class QuestActionsOrder;
class QuestData;

/// Completes once every quest of the chain keyed `groupKey` is recorded complete, however it got there: at once,
/// at a quest's completion or at the next frame. Without such a chain it neither completes nor listens. A quest act
/// holding it is a chapter for the quest windows.
class TutorialConditionWaitOnQuestGroupWasComplete : public TutorialCondition, public IQuestGroupWait {
    DESCRIBED(TutorialConditionWaitOnQuestGroupWasComplete, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/WaitOnQuestGroupWasComplete";
    std::string_view EditorPath() const override { return Name; }

    std::string groupKey;
    std::set<int32_t> questIdSet;
    std::set<int32_t> completedQuestIdSet;

    const std::string& GroupKey() const override { return groupKey; }
    const std::set<int32_t>& QuestIdSet() const { return questIdSet; }

protected:
    void Begin() override;
    void StageUpdate() override;
    void End() override;

private:
    void QuestCompleted(QuestActionsOrder* instance);
    /// Adds the chain's quests now recorded complete; true when they all are.
    bool Recount();
    std::vector<const QuestData*> chainQuests;
};

}  // namespace Dravik
