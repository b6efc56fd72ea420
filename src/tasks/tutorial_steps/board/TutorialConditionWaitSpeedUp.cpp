/*
 * Follows the player's selection on the shown board and subscribes to the state machine of each
 * selected element that has one. A change into a ToolBoxState on a watched machine completes the
 * step. Begin may also register a price handler that zeroes time prices, and End takes back the
 * selection, machine and price subscriptions.
 */
#include "tasks/tutorial_steps/board/TutorialConditionWaitSpeedUp.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/ToolBoxState.h"
#include "items/pricing/GamePricing.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialConditionWaitSpeedUp)
void TutorialConditionWaitSpeedUp::Describe(Engine::Type<TutorialConditionWaitSpeedUp>& type) {
    type.Field("freeSpeedup", &TutorialConditionWaitSpeedUp::freeSpeedup);
    type.Field("WindowType", &TutorialConditionWaitSpeedUp::WindowType);
}

void TutorialConditionWaitSpeedUp::Begin() {
    MergeContext* context = BoardStepLookup::ShownBoard(WindowType, name());
    if (!context) {
        Complete();
        return;
    }
    board = context->_board;
    board->OnElementSelected().Add(this, &TutorialConditionWaitSpeedUp::Selected);
    if (freeSpeedup) {
        // The handler is registered under this step's key, by which End finds it again, and it
        // overwrites the price through the reference.
        GamePricing::SubscribeTimePriceCalculate(Engine::Key(this), [](double& price) { price = 0; });
        priceFree = true;
    }
    // An element selected before the step began is passed in by hand, because the handler was
    // added after that selection.
    if (board->SelectedElement()) Selected(board->SelectedElement());
}

void TutorialConditionWaitSpeedUp::Selected(const ElementPtr& element) {
    currentElement = std::dynamic_pointer_cast<StateMergeElement>(element);
    if (!currentElement || !currentElement->_machine) return;
    const std::shared_ptr<IStateMachine>& machine = currentElement->_machine;
    // Selecting A, then B, then A again would otherwise subscribe to A's machine twice.
    if (std::find(watched.begin(), watched.end(), machine) != watched.end()) return;
    // Earlier machines stay watched when the selection moves on, and the shared pointer keeps them
    // alive until End has unsubscribed.
    watched.push_back(machine);
    machine->OnStateChange().Add(this, &TutorialConditionWaitSpeedUp::StateChanged);
}

void TutorialConditionWaitSpeedUp::StateChanged(MergeElementState* next) {
    // The cast also gives null for a null state, so that is ignored.
    if (dynamic_cast<ToolBoxState*>(next)) Complete();
}

void TutorialConditionWaitSpeedUp::End() {
    if (board) board->OnElementSelected().Remove(this, &TutorialConditionWaitSpeedUp::Selected);
    board.reset();
    for (const auto& machine : watched)
        machine->OnStateChange().Remove(this, &TutorialConditionWaitSpeedUp::StateChanged);
    watched.clear();
    currentElement.reset();
    if (priceFree) GamePricing::UnsubscribeTimePriceCalculate(Engine::Key(this));
    priceFree = false;
}

}  // namespace Dravik
