/*
 * Applies a change to the tool boxes behind the sequence's UI targets. Both steps pass a small
 * function to ForEachTargetToolBox, which follows each target from node to view, element, state
 * machine and current state, and then complete whether or not a box was found.
 */
#include "tasks/tutorial_steps/board/TutorialActionToolBox.h"

#include "base/Describe.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

DESCRIBE(TutorialActionSetForceToolBoxDrop)
void TutorialActionSetForceToolBoxDrop::Describe(Engine::Type<TutorialActionSetForceToolBoxDrop>& type) {
    type.Field("elementData", &TutorialActionSetForceToolBoxDrop::elementData);
}

DESCRIBE(TutorialActionSetToolboxTaps)
void TutorialActionSetToolboxTaps::Describe(Engine::Type<TutorialActionSetToolboxTaps>& type) {
    type.Field("countTaps", &TutorialActionSetToolboxTaps::countTaps);
}

void ForEachTargetToolBox(const TutorialUITargets& targets, const std::function<void(ToolBoxState&)>& change) {
    for (const auto& target : targets) {
        const UIBoardElement* view = target ? target->GetComponent<UIBoardElement>() : nullptr;
        const auto* element = view ? dynamic_cast<const StateMergeElement*>(view->Element().get()) : nullptr;
        IStateMachine* machine = element ? element->Machine() : nullptr;
        // The tool box is a state, not an element class, so only the state current at this moment
        // counts: an element that has moved on to another state is passed over, and one that
        // becomes a tool box later is not changed.
        if (auto* box = machine ? dynamic_cast<ToolBoxState*>(machine->CurrentState()) : nullptr) change(*box);
    }
}

void TutorialActionSetForceToolBoxDrop::Begin() {
    // The function runs before this call returns, so the captured step is not used beyond Begin.
    ForEachTargetToolBox(UITargets(), [this](ToolBoxState& box) { box.ForceElementData(elementData); });
    Complete();
}

void TutorialActionSetToolboxTaps::Begin() {
    ForEachTargetToolBox(UITargets(), [this](ToolBoxState& box) { box.ForceSetCurrentCount(countTaps); });
    Complete();
}

}  // namespace Dravik
