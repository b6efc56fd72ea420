/*
 * Puts the selection frame over an element's view and hides it while that view is dragged. The
 * board's selection and move events both end in Place, which takes the drag handlers off the old
 * view before adding them to the new one. _currentElementMover remembers where those handlers are,
 * and Show turns the frame on only while it is set.
 */
#include "board/ui/panels/UIBoardElementSelection.h"

#include "base/Describe.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(UIBoardElementSelection)
void UIBoardElementSelection::Describe(Engine::Type<UIBoardElementSelection>& type) {
    type.Field("selectionObject", &UIBoardElementSelection::selectionObject).Required();
}

void UIBoardElementSelection::OnShow() {
    IBoard* board = Board();
    if (!board) return;
    // A selection made before this part was shown sends it no event, so the current one is placed
    // here.
    Place(board->SelectedElement());
    board->OnElementSelected().Add(this, &UIBoardElementSelection::OnElementSelected);
    board->OnElementMoved().Add(this, &UIBoardElementSelection::OnElementMoved);
}

void UIBoardElementSelection::OnHide() {
    if (IBoard* board = Board()) {
        board->OnElementSelected().Remove(this, &UIBoardElementSelection::OnElementSelected);
        board->OnElementMoved().Remove(this, &UIBoardElementSelection::OnElementMoved);
    }
    // The drag handlers sit on the draggable, not on the board, so they come off even when there
    // is no board.
    ForgetMover();
}

void UIBoardElementSelection::Show() {
    if (selectionObject && _currentElementMover) selectionObject->GetNode().SetActive(true);
}

void UIBoardElementSelection::Hide() {
    if (selectionObject) selectionObject->GetNode().SetActive(false);
}

void UIBoardElementSelection::ForgetMover() {
    if (_currentElementMover)
        if (DraggableUIObject* draggable = _currentElementMover->DraggableObject()) {
            draggable->OnDragBegin.Remove(this, &UIBoardElementSelection::Hide);
            draggable->OnDragEnd.Remove(this, &UIBoardElementSelection::Show);
        }
    // Emptied last, because the draggable is reached through it.
    _currentElementMover = {};
}

void UIBoardElementSelection::OnElementSelected(const ElementPtr& element) { Place(element); }

void UIBoardElementSelection::OnElementMoved(const ElementPtr& element, Int2, Int2) { Place(element); }

void UIBoardElementSelection::Place(const ElementPtr& element) {
    if (!element) {
        ForgetMover();
        Hide();
        return;
    }
    // Detaching first keeps the handlers on one draggable at a time, also when the same element is
    // placed again.
    ForgetMover();
    Dravik::UIBoard* view = OwnerWindow() ? OwnerWindow()->UIBoard() : nullptr;
    UIBoardElement* elementView = view ? view->ViewOf(element.get()) : nullptr;
    UIElementMover* mover = elementView ? elementView->GetViewComponent<UIElementMover>() : nullptr;
    DraggableUIObject* draggable = mover ? mover->DraggableObject() : nullptr;
    // The old handlers are already gone here, and with no mover set a later Show does nothing.
    if (!draggable) return;
    _currentElementMover = Engine::Ref<UIElementMover>(mover);
    draggable->OnDragBegin.Add(this, &UIBoardElementSelection::Hide);
    draggable->OnDragEnd.Add(this, &UIBoardElementSelection::Show);
    // A drag may already be under way, with its begin event past, so the state is read directly.
    if (draggable->IsDrag())
        Hide();
    else
        Show();
    // view cannot be null here, since the draggable was reached through it.
    if (selectionObject) selectionObject->SetAnchoredPosition(view->GetPositionFromLayout(element.get()));
}

}  // namespace Dravik
