/*
 * Watches the state machines of the targeted elements and completes on the first match. Begin
 * checks each target's current state and subscribes to those that do not match yet; StateChanged
 * then tests each new state. The watched list records the subscriptions, and Unwatch undoes them
 * on each way out.
 */
#include "tasks/tutorial_steps/board/TutorialConditionChangeElementState.h"

#include "base/Describe.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

DESCRIBE(TutorialConditionChangeElementState)
void TutorialConditionChangeElementState::Describe(Engine::Type<TutorialConditionChangeElementState>& type) {
    type.Field("state", &TutorialConditionChangeElementState::state);
}

void TutorialConditionChangeElementState::Begin() {
    watched.clear();
    for (const auto& target : UITargets()) {
        const UIBoardElement* view = target ? target->GetComponent<UIBoardElement>() : nullptr;
        const auto* element = view ? dynamic_cast<const StateMergeElement*>(view->Element().get()) : nullptr;
        if (!element || !element->_machine) continue;
        const MergeElementState* current = element->_machine->CurrentState();
        if (current && &current->GetType() == state.Type()) {
            // Targets earlier in the list may be subscribed by now: if the first is in another
            // state and the second matches, the first has to be released here.
            Unwatch();
            Complete();
            return;
        }
        // Holding the shared pointer keeps the machine alive until Unwatch has removed the
        // listener from it.
        watched.push_back(element->_machine);
        element->_machine->OnStateChange().Add(this, &TutorialConditionChangeElementState::StateChanged);
    }
    // Nothing to listen to means no signal could ever complete the step.
    if (watched.empty()) Complete();
}

void TutorialConditionChangeElementState::StateChanged(MergeElementState* next) {
    if (!next || &next->GetType() != state.Type()) return;
    Unwatch();
    Complete();
}

void TutorialConditionChangeElementState::Unwatch() {
    for (const auto& machine : watched)
        machine->OnStateChange().Remove(this, &TutorialConditionChangeElementState::StateChanged);
    // Clearing the list makes a repeated call harmless, as when End follows a StateChanged that
    // has already unwatched.
    watched.clear();
}

void TutorialConditionChangeElementState::End() { Unwatch(); }

}  // namespace Dravik
