#pragma once
// The step that waits until a selected element has been sped up into its tool-box state.
#include <memory>
#include <vector>

#include "board/model/IBoard.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class IStateMachine;
class MergeElementState;
class StateMergeElement;

/// Watches each state-driven element the player selects on the window's board and completes when one of them
/// enters a tool-box state. With `freeSpeedup` every speed-up costs nothing while the step runs. Without the
/// window or its context it logs an error and completes.
class TutorialConditionWaitSpeedUp : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitSpeedUp, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/WaitSpeedUp";
    std::string_view EditorPath() const override { return Name; }

    bool freeSpeedup = false;
    TypeSerialized WindowType;
    std::shared_ptr<IBoard> board;
    std::shared_ptr<StateMergeElement> currentElement;

protected:
    void Begin() override;
    void End() override;

private:
    void Selected(const ElementPtr& element);
    void StateChanged(MergeElementState* next);
    std::vector<std::shared_ptr<IStateMachine>> watched;
    bool priceFree = false;
};

}  // namespace Dravik
