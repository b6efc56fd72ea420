/*
 * Shows what the board's inventory holds and lets the player move elements back to the board or
 * buy more room. Open stores the inventory and the board before the base window opens; OnOpen then
 * draws the list and subscribes, and OnClose undoes those subscriptions. Moving an element or
 * buying a place changes only the model, and the list is rebuilt from the inventory's events. The
 * board is a raw pointer kept beside a reference to the same object, and it is used only while
 * that reference holds.
 */
#include "board/ui/panels/UIInventory.h"

#include "base/Describe.h"
#include "base/Math.h"
#include "board/model/IBoard.h"
#include "board/model/Inventory.h"
#include "board/ui/elements/ElementIcons.h"
#include "board/ui/panels/ElementRows.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIInventoryItem)
void UIInventoryItem::Describe(Engine::Type<UIInventoryItem>& type) {
    type.Field("icon", &UIInventoryItem::icon);
    type.Field("elementButton", &UIInventoryItem::elementButton);
    type.Field("infoButton", &UIInventoryItem::infoButton);
}

// A null element makes an empty place: the icon is hidden and the action passed in is not stored.
void UIInventoryItem::Init(IBoard* boardShown, ElementPtr element, bool showInfoButton, Action action) {
    _element = std::move(element);
    board = boardShown;
    // The cast finds the engine object behind the board interface. It gives null for a null board
    // or one that is no engine object, and the board then counts as gone.
    boardLife = Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(boardShown));
    if (infoButton) infoButton->GetNode().SetActive(showInfoButton);
    if (_element) {
        onClickAction = std::move(action);
        if (icon) {
            // Switched on explicitly, because the same slot may have been drawn as an empty place
            // before.
            icon->GetNode().SetActive(true);
            icon->SetSprite(IconOf(*_element));
        }
    } else if (icon) {
        icon->GetNode().SetActive(false);
    }
    GUIItem::Init();
}

void UIInventoryItem::Deinit() {
    _element.reset();
    onClickAction = nullptr;
    GUIItem::Deinit();
}

void UIInventoryItem::OnEnable() {
    if (elementButton) elementButton->onClick.Listeners().Add(this, &UIInventoryItem::OnButtonClick);
    if (infoButton) infoButton->onClick.Listeners().Add(this, &UIInventoryItem::OnInfoButtonClick);
}

void UIInventoryItem::OnDisable() {
    if (elementButton) elementButton->onClick.Listeners().Remove(this, &UIInventoryItem::OnButtonClick);
    if (infoButton) infoButton->onClick.Listeners().Remove(this, &UIInventoryItem::OnInfoButtonClick);
}

void UIInventoryItem::OnButtonClick() {
    // The action may clear this slot; it runs on a copy.
    if (Action action = onClickAction) action(*this);
}

// An empty place has nothing to explain. A board that is gone is passed to the hint window as
// null.
void UIInventoryItem::OnInfoButtonClick() {
    if (!_element) return;
    auto* manager = GUIManager::Instance();
    if (auto* window = manager ? manager->GetWindow<MergeItemHintWindow>() : nullptr)
        window->Open(boardLife ? board : nullptr, ShownData(*_element));
}

DESCRIBE(UIInventory)
void UIInventory::Describe(Engine::Type<UIInventory>& type) {
    type.Field("closeOnRemove", &UIInventory::closeOnRemove);
    type.Field("closeButton", &UIInventory::closeButton);
    type.Field("elementList", &UIInventory::elementList).Required();
    type.Field("extendButton", &UIInventory::extendButton);
    type.Field("extendTransform", &UIInventory::extendTransform);
}

void UIInventory::Open(Dravik::Inventory* inventory, IBoard* board) {
    _inventory = Engine::Ref<Dravik::Inventory>(inventory);
    _board = board;
    boardLife = Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(board));
    WindowBase::Open(false);
}

void UIInventory::OnOpen() {
    UpdatePrice();
    RefreshElements();
    if (closeButton) closeButton->onClick.Listeners().Add(this, &UIInventory::CloseByButton);
    // Kept apart from _inventory, which Open can point at another inventory; OnClose must
    // unsubscribe from the one subscribed here.
    listened = _inventory;
    if (listened) {
        listened->Size().OnUpgrade().Add(this, &UIInventory::OnSizeUpgraded);
        listened->OnElementAdded().Add(this, &UIInventory::OnElementAdded);
        listened->OnElementRemoved().Add(this, &UIInventory::OnElementRemoved);
    }
    if (extendButton) extendButton->OnTapCustom().Add(this, &UIInventory::Upgrade);
}

void UIInventory::OnClose() {
    if (closeButton) closeButton->onClick.Listeners().Remove(this, &UIInventory::CloseByButton);
    if (listened) {
        listened->Size().OnUpgrade().Remove(this, &UIInventory::OnSizeUpgraded);
        listened->OnElementAdded().Remove(this, &UIInventory::OnElementAdded);
        listened->OnElementRemoved().Remove(this, &UIInventory::OnElementRemoved);
    }
    listened = {};
    if (extendButton) extendButton->OnTapCustom().Remove(this, &UIInventory::Upgrade);
}

void UIInventory::CloseByButton() { Close(); }

// Hides the button when the size cannot be upgraded or the next step has no price. Only the first
// entry of the price is shown on it.
void UIInventory::UpdatePrice() {
    if (!extendButton || !_inventory) return;
    UpgradeableValue& size = _inventory->Size();
    const auto price = size.UpgradePrice();
    const bool offered = size.CanUpgrade() && price && !price->empty();
    extendButton->GetNode().SetActive(offered);
    if (!offered) return;
    extendButton->Init(&price->front(), false, true, true);
}

void UIInventory::RefreshElements() {
    if (!elementList) return;
    elementList->Clear();
    if (!_inventory) return;
    const std::vector<ElementPtr> stored = _inventory->Elements();
    for (const ElementPtr& element : stored)
        elementList->GetItem<UIInventoryItem>(elementList->Count(), true)
            ->Init(Board(), element, true, [this](UIInventoryItem& slot) { OnElementClick(slot); });
    const int64_t capacity = Engine::RoundToInt<int64_t>(_inventory->Size().Value());
    // With 5 places and 3 stored elements this adds 2 empty places. With 6 stored the difference
    // is -1 and it adds none; the cast to a signed type keeps that from wrapping to a huge number.
    for (int64_t empty = 0; capacity - static_cast<int64_t>(stored.size()) > empty; ++empty)
        elementList->GetItem<UIInventoryItem>(elementList->Count(), true)->Init(Board(), nullptr, false, nullptr);
    // The extend block is moved behind all its siblings after the rows are made: with 8 children
    // its index becomes 7.
    if (extendTransform && extendTransform->Parent())
        extendTransform->SetSiblingIndex(static_cast<int>(extendTransform->Parent()->Children().size()) - 1);
}

void UIInventory::OnElementClick(UIInventoryItem& slot) {
    IBoard* board = Board();
    // Held by its own pointer, because the removal event rebuilds the list and may clear the slot
    // while the element still has to reach the board.
    const ElementPtr element = slot.Element();
    // Every check comes before Remove; otherwise the element could leave the inventory with no
    // cell to go to.
    if (!board || board->IsFull() || !element || !_inventory) return;
    _inventory->Remove(element.get());
    board->Add(element);
}

// Does not redraw anything itself: OnSizeUpgraded does that when the inventory reports its new
// size.
void UIInventory::Upgrade(ItemPrefab&) {
    if (!_inventory || !_inventory->Size().CanUpgrade()) return;
    _inventory->Size().TryUpgrade(nullptr, nullptr, nullptr, false);
}

void UIInventory::OnElementAdded(const ElementPtr&) { RefreshElements(); }

void UIInventory::OnElementRemoved(const ElementPtr&) {
    RefreshElements();
    if (closeOnRemove) Close();
}

void UIInventory::OnSizeUpgraded(int32_t) {
    RefreshElements();
    UpdatePrice();
}

}  // namespace Dravik
