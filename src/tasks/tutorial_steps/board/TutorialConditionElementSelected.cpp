/*
 * Listens to the selection on the board a window shows and completes when a selection fits the
 * target data. Begin takes the board from the window's context and subscribes, Selected judges
 * each change, and End unsubscribes and lets the board go.
 */
#include "tasks/tutorial_steps/board/TutorialConditionElementSelected.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "board/ui/elements/UIBoardElement.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialConditionElementSelected)
void TutorialConditionElementSelected::Describe(Engine::Type<TutorialConditionElementSelected>& type) {
    type.Field("useTutorialTarget", &TutorialConditionElementSelected::useTutorialTarget);
    type.Field("targetData", &TutorialConditionElementSelected::targetData);
    type.Field("completeIfAlreadySelected", &TutorialConditionElementSelected::completeIfAlreadySelected);
    type.Field("WindowType", &TutorialConditionElementSelected::WindowType);
}

void TutorialConditionElementSelected::Begin() {
    MergeContext* context = BoardStepLookup::ShownBoard(WindowType, name());
    if (!context) {
        Complete();
        return;
    }
    // Keeping the board itself, not the window, lets End unsubscribe from the same board even if
    // the window shows another by then.
    board = context->_board;
    board->OnElementSelected().Add(this, &TutorialConditionElementSelected::Selected);
    // The present selection goes through the same test as a later one, so an element of another
    // kind leaves the step waiting.
    if (completeIfAlreadySelected && board->SelectedElement()) Selected(board->SelectedElement());
}

void TutorialConditionElementSelected::Selected(const ElementPtr& element) {
    if (useTutorialTarget && !UITargets().empty()) {
        const Engine::Ref<Engine::Node>& first = UITargets().front();
        const UIBoardElement* view = first ? first->GetComponent<UIBoardElement>() : nullptr;
        // Overwrites the configured targetData. If the first target shows no element it becomes
        // null, and then any change completes the step; with no UI targets at all the configured
        // value stays in force.
        targetData = view && view->Element() ? view->Element()->Data() : nullptr;
    }
    // A cleared selection arrives as a null element, which can complete the step only when there
    // is no target data.
    if (!targetData || (element && element->Data() == targetData)) Complete();
}

void TutorialConditionElementSelected::End() {
    if (board) board->OnElementSelected().Remove(this, &TutorialConditionElementSelected::Selected);
    board.reset();
}

}  // namespace Dravik
