#pragma once
// The objective of a progress condition written in content.
#include <memory>
#include <string>

#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

class ConditionProgressable;
class ICondition;

/// Waits for a progress condition of content (items gained or spent since the quest began, ...): it counts from
/// the quest's begin to its end, completes once the condition holds, and shows the condition's progress under
/// `Text`, a text key filled with the condition's own values ({0}, {1}...). The condition's count is saved in the
/// act's save, so a restart goes on counting where it was. Without a condition it logs and completes.
class QuestLogicCondition : public QuestLogic {
    DESCRIBED(QuestLogicCondition, QuestLogic)

public:
    static constexpr const char* Name = "Quests/Condition";
    std::string_view EditorPath() const override { return Name; }

    std::shared_ptr<ConditionProgressable> condition;
    std::string Text;

    void OnQuestBegin() override;
    void OnQuestEnd() override;
    void OnStart() override;
    std::optional<QuestActions::Objective> GetObjectivesInfo() override;
    void Show() override {}
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

protected:
    void OnEnd() override;

private:
    void Watch(bool on);
    void OnChanged(ICondition* changed);
    void OnProgress();

    bool watching = false;
};

}  // namespace Dravik
