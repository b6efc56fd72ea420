/*
 * Two components remember what a panel sold and can undo it. Both listen to the panel's OnSell
 * from creation to destruction, store the sale, and let the undo button call Undo. GiveBack does
 * the shared work of checking, returning the element and taking the coins, and a sale is dropped
 * from the buffer only after it succeeds. CheckMode must follow each change of the buffer, since
 * it is what brings the button's look up to date. The instant variant also listens to board
 * selections and windows, which empty its buffer.
 */
#include "board/ui/panels/UndoDropController.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/ui/panels/UISelectMergeItemPanel.h"
#include "core/requests/Messages.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "items/PlayerItems.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

// The described names drop the leading underscore of some members, so "owner" binds _owner and
// "modeSwitcher" binds _modeSwitcher.
DESCRIBE(UndoDropController)
void UndoDropController::Describe(Engine::Type<UndoDropController>& type) {
    type.Field("owner", &UndoDropController::_owner).Required();
    type.Field("bufferSize", &UndoDropController::bufferSize);
    type.Field("undoButton", &UndoDropController::undoButton);
    type.Field("modeSwitcher", &UndoDropController::_modeSwitcher);
    type.Field("canNotText", &UndoDropController::canNotText);
    type.Field("canNotPriceText", &UndoDropController::canNotPriceText);
    type.Field("displayType", &UndoDropController::displayType);
}

// There is no bufferSize here, because this variant holds a single sale.
DESCRIBE(UndoDropControllerInstant)
void UndoDropControllerInstant::Describe(Engine::Type<UndoDropControllerInstant>& type) {
    type.Field("owner", &UndoDropControllerInstant::_owner).Required();
    type.Field("undoButton", &UndoDropControllerInstant::undoButton);
    type.Field("modeSwitcher", &UndoDropControllerInstant::_modeSwitcher);
    type.Field("canNotText", &UndoDropControllerInstant::canNotText);
    type.Field("canNotPriceText", &UndoDropControllerInstant::canNotPriceText);
    type.Field("displayType", &UndoDropControllerInstant::displayType);
}

namespace {

// The enum value itself is the switcher's mode number: 1 with a sale to undo, 0 without.
void ShowMode(const Engine::Ref<ModeSwitcher>& switcher, bool hasItem) {
    if (switcher)
        switcher->Mode(
            static_cast<int>(hasItem ? UndoDropController::Modes::HasItem : UndoDropController::Modes::EmptyBuffer));
}

/// Puts the sold element back and takes its coins, or tells the player why not; true when it was undone.
bool GiveBack(IBoard* board, const BufferItem& sale, const StringLocale& boardFull, const StringLocale& noCoins,
              DisplayType displayType) {
    // Both refusals are decided before anything changes, so a false result leaves the board and
    // the coins as they were.
    PlayerItems* items = PlayerItems::Current();
    if (!board || !items) return false;
    if (!board->CanAdd(sale.item.get())) {
        Messages::Show(boardFull.Text(), 1);
        return false;
    }
    if (!items->CanRemoveItems(&sale.price)) {
        Messages::Show(noCoins.Text(), 1);
        return false;
    }
    // The element is placed and the coins are taken only here, after both checks have passed.
    board->Add(sale.item);
    items->RemoveItems(&sale.price, nullptr, displayType);
    return true;
}

}  // namespace

void UndoDropController::OnCreate() {
    buffer.clear();
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    if (_owner) _owner->OnSell.Add(this, &UndoDropController::OnSell);
    CheckMode();
    if (undoButton) {
        // Clears listeners added earlier, so that one press runs Undo once and nothing else.
        undoButton->onClick.RemoveAllListeners();
        undoButton->onClick.Listeners().Add(this, &UndoDropController::Undo);
    }
}

void UndoDropController::OnDestroy() {
    // Stops the panel from raising sales to a destroyed controller.
    if (_owner) _owner->OnSell.Remove(this, &UndoDropController::OnSell);
}

void UndoDropController::OnSell(const ElementPtr& element, const std::vector<Item>& price) {
    // The newest sale is at the back and the oldest is dropped from the front. With a bufferSize
    // of 2, sales A, B and C leave B and C; a size of 0 or less still keeps one.
    buffer.push_back({element, price});
    while (static_cast<int64_t>(buffer.size()) > std::max(bufferSize, 1)) buffer.erase(buffer.begin());
    CheckMode();
}

void UndoDropController::Undo() {
    if (buffer.empty() || !_owner) return;
    // A copy, so the sale does not depend on the buffer while GiveBack runs.
    const BufferItem newest = buffer.back();
    // A refused undo keeps the sale, so the player can try again after making room or earning
    // coins.
    if (!GiveBack(_owner->Board(), newest, canNotText, canNotPriceText, displayType)) return;
    buffer.pop_back();
    CheckMode();
}

void UndoDropController::CheckMode() { ShowMode(_modeSwitcher, !buffer.empty()); }

void UndoDropControllerInstant::OnCreate() {
    if (_owner) _owner->OnSell.Add(this, &UndoDropControllerInstant::OnSell);
    if (undoButton) {
        undoButton->onClick.RemoveAllListeners();
        undoButton->onClick.Listeners().Add(this, &UndoDropControllerInstant::Undo);
    }
    buffer.reset();
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    CheckMode();
    // Opening and closing lead to the same handler, so either one forgets the sale.
    GUIManager::OnWindowClosed().Add(this, &UndoDropControllerInstant::OnWindow);
    GUIManager::OnWindowOpened().Add(this, &UndoDropControllerInstant::OnWindow);
}

void UndoDropControllerInstant::OnDestroy() {
    if (_owner) _owner->OnSell.Remove(this, &UndoDropControllerInstant::OnSell);
    GUIManager::OnWindowClosed().Remove(this, &UndoDropControllerInstant::OnWindow);
    GUIManager::OnWindowOpened().Remove(this, &UndoDropControllerInstant::OnWindow);
}

IBoard* UndoDropControllerInstant::OwnerBoard() const { return _owner ? _owner->Board() : nullptr; }

// Selections are followed only while the component is enabled, unlike sales and windows, which are
// followed from creation to destruction.
void UndoDropControllerInstant::OnEnable() {
    if (IBoard* board = OwnerBoard()) board->OnElementSelected().Add(this, &UndoDropControllerInstant::OnSelect);
}

void UndoDropControllerInstant::OnDisable() {
    if (IBoard* board = OwnerBoard()) board->OnElementSelected().Remove(this, &UndoDropControllerInstant::OnSelect);
}

void UndoDropControllerInstant::OnSell(const ElementPtr& element, const std::vector<Item>& price) {
    // Any selection left would forget the sale at once through the selection event.
    if (IBoard* board = OwnerBoard(); board && board->SelectedElement()) board->SelectedElement(nullptr);
    // Stored after the selection is cleared, because that event runs Clean and would empty the
    // buffer. An earlier sale is replaced and can no longer be undone.
    buffer = BufferItem{element, price};
    CheckMode();
}

void UndoDropControllerInstant::Undo() {
    if (!buffer) return;
    // On refusal the buffer stays filled and the button keeps its look.
    if (!GiveBack(OwnerBoard(), *buffer, canNotText, canNotPriceText, displayType)) return;
    buffer.reset();
    CheckMode();
}

void UndoDropControllerInstant::CheckMode() { ShowMode(_modeSwitcher, buffer.has_value()); }

void UndoDropControllerInstant::Clean() {
    buffer.reset();
    CheckMode();
}

// The argument is ignored, so clearing the selection forgets the sale just as a new selection
// does.
void UndoDropControllerInstant::OnSelect(const ElementPtr&) { Clean(); }

void UndoDropControllerInstant::OnWindow(WindowBase*) { Clean(); }

}  // namespace Dravik
