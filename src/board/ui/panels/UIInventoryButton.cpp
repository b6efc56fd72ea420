/*
 * Opens the inventory window on a tap and stores the selected element when it is dropped on the
 * button. Selection drives the dropping: the selected element's view is looked up and its drag
 * events are subscribed to, in place of the previous one's. During a drag OnDrag keeps overZone up
 * to date, and OnDragEnd uses it to decide whether the element moves from the board to the
 * inventory. A change of selection or hiding must go through DragUnsubscribe, or the handlers
 * would stay on the old draggable object.
 */
#include "board/ui/panels/UIInventoryButton.h"

#include <cmath>

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/Inventory.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/panels/UIInventory.h"
#include "core/queue/Delay.h"
#include "core/requests/AudioController.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(UIInventoryButton)
void UIInventoryButton::Describe(Engine::Type<UIInventoryButton>& type) {
    type.Field("inventoryButton", &UIInventoryButton::inventoryButton);
    type.Field("boxRect", &UIInventoryButton::_boxRect).Required();
    type.Field("animator", &UIInventoryButton::animator);
    type.Field("dragging", &UIInventoryButton::dragging);
    type.Field("active", &UIInventoryButton::active);
    type.Field("full", &UIInventoryButton::full);
    type.Field("isFullTag", &UIInventoryButton::isFullTag);
    type.Field("removeSound", &UIInventoryButton::removeSound);
}

void UIInventoryButton::OnCreate() {
    if (inventoryButton) inventoryButton->onClick.Listeners().Add(this, &UIInventoryButton::OpenInventory);
}

void UIInventoryButton::OnDestroy() {
    if (inventoryButton) inventoryButton->onClick.Listeners().Remove(this, &UIInventoryButton::OpenInventory);
}

// Subscribes to later selections. An element that is already selected is handled by the delayed
// call, since its selection event has passed.
void UIInventoryButton::OnShow() {
    IBoard* board = Board();
    if (!board) return;
    if (board->SelectedElement()) {
        // The board's views are made in the frames after the window shows.
        Engine::Ref<UIInventoryButton> self(this);
        Delay::Call([self] {
            if (self) self->SelectLater();
        });
    }
    board->OnElementSelected().Add(this, &UIInventoryButton::OnElementSelected);
}

// Asks the board again, so the selection at the time of the call counts and not the one seen in
// OnShow.
void UIInventoryButton::SelectLater() {
    if (IBoard* board = Board()) OnElementSelected(board->SelectedElement());
}

void UIInventoryButton::OnHide() {
    // A drag still going is ended while the subscriptions exist, so an end event raised by it can
    // still reach OnDragEnd.
    if (_draggableUIObject && _draggableUIObject->IsDrag()) {
        Engine::PointerEventData released;
        _draggableUIObject->OnEndDrag(released);
    }
    DragUnsubscribe();
    if (IBoard* board = Board()) board->OnElementSelected().Remove(this, &UIInventoryButton::OnElementSelected);
    uiElement = {};
}

// Moves the subscriptions from the old view to the new one. Without an owner window, a board view
// or a view of the element, uiElement stays empty and drags are ignored.
void UIInventoryButton::OnElementSelected(const ElementPtr& element) {
    DragUnsubscribe();
    uiElement = {};
    if (!element) return;
    Dravik::UIBoard* view = OwnerWindow() ? OwnerWindow()->UIBoard() : nullptr;
    uiElement = Engine::Ref<UIBoardElement>(view ? view->ViewOf(element.get()) : nullptr);
    DragSubscribe();
    // The selection may arrive when the drag has already begun; its begin event is past by then,
    // so the handler is called directly.
    if (_draggableUIObject && _draggableUIObject->IsDrag()) OnDragBegin();
}

void UIInventoryButton::DragSubscribe() {
    if (!uiElement) return;
    auto* mover = uiElement->GetViewComponent<UIElementMover>();
    _draggableUIObject = Engine::Ref<DraggableUIObject>(mover ? mover->DraggableObject() : nullptr);
    if (!_draggableUIObject) return;
    _draggableUIObject->OnDragBegin.Add(this, &UIInventoryButton::OnDragBegin);
    _draggableUIObject->OnDragInProcess.Add(this, &UIInventoryButton::OnDrag);
    _draggableUIObject->OnDragEnd.Add(this, &UIInventoryButton::OnDragEnd);
}

void UIInventoryButton::DragUnsubscribe() {
    if (_draggableUIObject) {
        _draggableUIObject->OnDragBegin.Remove(this, &UIInventoryButton::OnDragBegin);
        _draggableUIObject->OnDragInProcess.Remove(this, &UIInventoryButton::OnDrag);
        _draggableUIObject->OnDragEnd.Remove(this, &UIInventoryButton::OnDragEnd);
    }
    _draggableUIObject = {};
}

void UIInventoryButton::OnDragBegin() {
    // Reset first, so that an answer left from an earlier drag cannot count for this one.
    overZone = false;
    Dravik::Inventory* inventory = Inventory();
    if (!animator || !inventory || !uiElement) return;
    animator->SetBool(dragging, true);
    // Follows CanAdd for this very element, while the toast in OnDragEnd depends on IsFull.
    animator->SetBool(full, !inventory->CanAdd(uiElement->Element().get()));
}

void UIInventoryButton::OnDrag() {
    if (!uiElement) return;
    overZone = CheckCrossing();
    if (animator) animator->SetBool(active, overZone);
}

bool UIInventoryButton::CheckCrossing() {
    if (!uiElement || !_boxRect) return false;
    // The view's position is taken into the zone's own space. With a width of 200 the limit is
    // 100: (60, 30) sums to 90 and is inside, (70, 40) sums to 110 and is outside.
    const Engine::Vec3 local = _boxRect->GetNode().InverseTransformPoint(uiElement->GetNode().WorldPosition());
    return std::abs(local.x) + std::abs(local.y) <= _boxRect->Size().x / 2;
}

void UIInventoryButton::OnDragEnd() {
    Dravik::Inventory* inventory = Inventory();
    IBoard* board = Board();
    // The mover may already have sent the view home when this runs, so the last step's answer counts too.
    const bool dropped = uiElement && (overZone || CheckCrossing());
    overZone = false;
    if (dropped && inventory && board) {
        // This copy keeps the element alive between leaving the board and entering the inventory.
        const ElementPtr element = uiElement->Element();
        if (element && inventory->CanAdd(element.get()) && !element->IsBubble()) {
            // Unsubscribes before the board removes the element, because its view may go with it.
            DragUnsubscribe();
            board->Remove(element.get());
            inventory->Add(element);
            if (!removeSound.empty()) AudioController::Play(removeSound, 1);
        } else if (Language::Has(isFullTag) && inventory->IsFull()) {
            // Reached when the element was not taken. A refusal while the inventory still has room
            // shows no message.
            Messages::Show(ExLocalization::Localize(isFullTag), 1);
        }
    }
    // Both flags are cleared however the drag ended; the full flag is left for OnDragBegin to
    // write.
    if (animator) {
        animator->SetBool(active, false);
        animator->SetBool(dragging, false);
    }
}

void UIInventoryButton::OpenInventory() {
    MergeContext* context = Context();
    auto* manager = GUIManager::Instance();
    auto* window = manager ? manager->GetWindow<UIInventory>() : nullptr;
    if (context && window) window->Open(Inventory(), Board());
}

}  // namespace Dravik
