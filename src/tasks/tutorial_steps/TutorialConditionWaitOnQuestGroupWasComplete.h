#pragma once
// The step that waits for a whole quest chain.
#include <set>

#include "quests/quests/IQuestGroupWait.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class QuestActionsOrder;

/// Completes once every quest of the chain keyed `groupKey` is complete. Without such a chain it neither completes
/// nor listens. A quest act holding it is a chapter for the quest windows.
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
    void End() override;

private:
    void QuestCompleted(QuestActionsOrder* instance);
};

}  // namespace Dravik
