#pragma once
// The step that waits until a targeted element enters a state.
#include <memory>
#include <vector>

#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class IStateMachine;
class MergeElementState;

/// Completes when one of the targeted state-driven elements is in a state of exactly the class `state`: at once
/// when one already is, else when one enters it. With no such target among the UI targets it completes at once.
class TutorialConditionChangeElementState : public TutorialCondition {
    DESCRIBED(TutorialConditionChangeElementState, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/StateChanged";
    std::string_view EditorPath() const override { return Name; }

    TypeSerialized state;

protected:
    void Begin() override;
    void End() override;

private:
    void StateChanged(MergeElementState* next);
    void Unwatch();
    std::vector<std::shared_ptr<IStateMachine>> watched;
};

}  // namespace Dravik
