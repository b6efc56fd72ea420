/*
 * Shows the elements waiting in the funnel as rows that can be tapped and, in a second part, their
 * number. A tap goes through OnRowTap to Action, which hands the element to the board and takes it
 * out of the funnel. Action redraws nothing itself; the rows and the count follow the funnel's
 * added and removed events. Both parts store the funnel they subscribed to and unsubscribe from
 * that same one.
 */
#include "board/ui/panels/UIFunnel.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/Funnel.h"
#include "board/model/IBoard.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/ElementIcons.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIFunnel)
void UIFunnel::Describe(Engine::Type<UIFunnel>& type) {
    type.Field("merge", &UIFunnel::_merge);
    type.Field("modeSwitcher", &UIFunnel::_modeSwitcher);
    type.Field("icons", &UIFunnel::icons).Required();
    type.Field("poolSize", &UIFunnel::poolSize);
}

void UIFunnel::OnEnable() {
    // Inside the merge window's own template the window is the one above.
    if (!_merge) _merge = Engine::Ref<UIMerge>(GetNode().GetComponentInParent<UIMerge>(true));
    MergeContext* context = _merge ? _merge->Context() : nullptr;
    // Without a context nothing is subscribed, and the mode and rows stay as they are.
    if (!context) return;
    _funnel = Engine::Ref<Dravik::Funnel>(context->Funnel());
    _board = context->Board();
    // Refers to the same board as the plain pointer _board; Action tests it before using that
    // pointer.
    boardLife = Engine::Ref<Engine::Object>(context->Board());
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    if (_funnel) {
        _funnel->OnElementAdded().Add(this, &UIFunnel::OnElementAdded);
        _funnel->OnElementRemoved().Add(this, &UIFunnel::OnElementRemoved);
    }
    // Changes made to the funnel while this was disabled sent it no event, so the display is
    // brought up to date here.
    UpdateFunnel();
}

void UIFunnel::OnDisable() {
    if (!_funnel) return;
    _funnel->OnElementAdded().Remove(this, &UIFunnel::OnElementAdded);
    _funnel->OnElementRemoved().Remove(this, &UIFunnel::OnElementRemoved);
}

void UIFunnel::SetMode(FunnelMode mode) {
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(mode));
}

void UIFunnel::UpdateFunnel() {
    SetMode(_funnel && _funnel->Count() > 0 ? FunnelMode::WithItem : FunnelMode::Empty);
    RefreshPool();
}

void UIFunnel::OnElementAdded(const ElementPtr&) {
    // After an addition the funnel holds something, so the count need not be asked.
    SetMode(FunnelMode::WithItem);
    RefreshPool();
}

void UIFunnel::OnElementRemoved(const ElementPtr&) { UpdateFunnel(); }

void UIFunnel::RefreshPool() {
    if (!icons) return;
    // Cleared ahead of the funnel test, so a missing funnel shows no rows instead of old ones.
    icons->Clear();
    if (!_funnel) return;
    const std::vector<ElementPtr> waiting = _funnel->Elements();
    // With 7 elements waiting and a poolSize of 5, rows 0 to 4 are filled; a poolSize of 0 or less
    // shows none.
    const int32_t shown = std::min(static_cast<int32_t>(waiting.size()), poolSize);
    for (int32_t row = 0; row < shown; ++row) {
        auto* entry = icons->GetItem<ItemPrefab>(row, true);
        const ElementPtr& element = waiting[static_cast<size_t>(row)];
        entry->Init(IconOf(*element), element->Data() ? element->Data()->Item() : nullptr, std::string(), false);
        // A reused row keeps its one tap handler.
        entry->OnTapCustom().Remove(this, &UIFunnel::OnRowTap);
        entry->OnTapCustom().Add(this, &UIFunnel::OnRowTap);
    }
}

// The row's index serves as a position in Elements(), the order in which RefreshPool filled the
// rows.
void UIFunnel::OnRowTap(ItemPrefab& row) { Action(row.Index()); }

void UIFunnel::Action(int32_t row) {
    IBoard* board = boardLife ? _board : nullptr;
    // With a full board the tap does nothing and the element keeps waiting.
    if (!board || board->IsFull() || !_funnel || _funnel->Count() == 0) return;
    const std::vector<ElementPtr> waiting = _funnel->Elements();
    // The list was read again just now, so the index is checked against the present funnel, not
    // the one that was drawn.
    if (row < 0 || row >= static_cast<int32_t>(waiting.size())) return;
    const ElementPtr element = waiting[static_cast<size_t>(row)];
    // Added before it is removed, so listeners to the funnel's removal run after the board was
    // given the element.
    board->Add(element);
    _funnel->Remove(element.get());
}

DESCRIBE(UIFunnelItemCounter)
void UIFunnelItemCounter::Describe(Engine::Type<UIFunnelItemCounter>& type) {
    type.Field("ItemsCount", &UIFunnelItemCounter::ItemsCount).Required();
}

void UIFunnelItemCounter::OnShow() {
    _funnel = Engine::Ref<Dravik::Funnel>(Funnel());
    // Without a funnel the text is left as it was.
    if (!_funnel) return;
    _funnel->OnElementAdded().Add(this, &UIFunnelItemCounter::OnElementAdded);
    _funnel->OnElementRemoved().Add(this, &UIFunnelItemCounter::OnElementRemoved);
    UpdateFunnel();
}

void UIFunnelItemCounter::OnHide() {
    if (!_funnel) return;
    _funnel->OnElementAdded().Remove(this, &UIFunnelItemCounter::OnElementAdded);
    _funnel->OnElementRemoved().Remove(this, &UIFunnelItemCounter::OnElementRemoved);
}

void UIFunnelItemCounter::UpdateFunnel() {
    // The full number, not capped by poolSize as the rows are: 7 waiting reads 7 even beside five
    // rows.
    if (ItemsCount && _funnel) ItemsCount->SetText(std::to_string(_funnel->Count()));
}

void UIFunnelItemCounter::OnElementAdded(const ElementPtr&) { UpdateFunnel(); }

void UIFunnelItemCounter::OnElementRemoved(const ElementPtr&) { UpdateFunnel(); }

}  // namespace Dravik
