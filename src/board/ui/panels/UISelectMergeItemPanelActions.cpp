/*
 * Carries out the actions of the selected element panel: opening the chain hint, selling, ending a
 * wait or freeing a bubble, and enabling a disabled element. The actions start from _element,
 * except Sell, which asks the board for its selection. Paid actions hand Payment a callback that
 * does the work, and that callback holds the element by shared pointer so that it outlives a
 * change of selection. A finished sale leaves through OnSell, with the element and its price.
 */
#include "board/ui/panels/UISelectMergeItemPanel.h"

#include "board/model/IBoard.h"
#include "board/model/Inventory.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/definitions/MergeRecipeData.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/elements/ElementIcons.h"
#include "board/ui/panels/ElementRows.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core/conditions/UnlockCondition.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityCategorySettings.h"
#include "entities/EntityData.h"
#include "gui/GUIManager.h"
#include "gui/requests/DialogElement.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

// For each listed chain that holds the element, another enabled element on the board or an entry
// in the inventory must be at the same link or a higher one. For an element at index 2, a board
// element at index 3 permits the sale and one at index 1 does not. With neither board nor
// inventory no other can be found, so such a chain refuses the sale.
bool UISelectMergeItemPanel::CheckSellable(const ElementPtr& element) {
    if (!element || !element->IsEnable() || !element->Data() || !element->Data()->Sellable()) return false;
    if (sellCondition && !sellCondition->IsUnlocked(false)) return false;
    IBoard* board = Board();
    Dravik::Inventory* inventory = Inventory();
    auto* chains = MergeRecipeDatabase::Instance();
    for (const std::string& name : blockSellingOneInstanceRecipeDatas) {
        const MergeRecipeData* entry = chains ? (*chains)[name] : nullptr;
        if (!entry || !entry->Recipe()) continue;
        const std::vector<ElementData*>& chain = entry->Recipe()->Elements();
        const int32_t index = LinkIndex(chain, element->Data());
        // A negative index means the element is not in this chain. It has to be skipped here,
        // because the comparison below would also match elements outside the chain and the cast to
        // size_t would give a huge start.
        if (index < 0) continue;
        bool another = false;
        if (board)
            for (const ElementPtr& other : board->Elements())
                another =
                    another || (other != element && other->IsEnable() && LinkIndex(chain, other->Data()) >= index);
        // The loop does not run once the board has given a match, so the inventory is searched
        // only as a second choice.
        for (size_t at = static_cast<size_t>(index); inventory && at < chain.size() && !another; ++at)
            another = inventory->Contains(chain[at]);
        if (!another) return false;
    }
    return true;
}

// Appends the action to the category's own tag, so "shop" and "_unlock_item" would give
// "shop_unlock_item". Without a context, entity data, settings or a category tag the payment goes
// untagged.
std::optional<PaymentTag> UISelectMergeItemPanel::PaymentTagFor(std::string_view action) {
    MergeContext* context = Context();
    const EntityData* entry = context ? context->EntityData() : nullptr;
    const EntityCategorySettings* settings = entry ? entry->Settings() : nullptr;
    if (!settings || settings->PaymentTag.empty()) return std::nullopt;
    return PaymentTag(settings->PaymentTag + std::string(action));
}

void UISelectMergeItemPanel::ShowHint() {
    if (!_element) return;
    auto* manager = GUIManager::Instance();
    auto* window = manager ? manager->GetWindow<MergeItemHintWindow>() : nullptr;
    if (window) window->Open(Board(), ShownData(*_element));
}

void UISelectMergeItemPanel::OpenCheckForSellWindow() {
    if (!_element) return;
    // Only an element with a tool box state asks for confirmation; others are sold at once.
    if (!FirstState<ToolBoxState>(_element.get())) {
        Sell();
        return;
    }
    const ElementData* data = _element->Data();
    // The dialog's button may be pressed after the panel is gone, so it tests this Ref before
    // selling.
    Engine::Ref<UISelectMergeItemPanel> self(this);
    auto question = std::make_shared<TextLabel>();
    question->Text = Language::Get("Sell_ask");
    auto sold = std::make_shared<ItemList>();
    sold->Title = ExLocalization::Localize(data->Name());
    if (data->Item()) sold->Items.emplace_back(data->Item(), 1);
    auto sell = std::make_shared<ButtonDefault>();
    sell->Text = Language::Get("ok");
    sell->Action = [self] {
        if (self) self->Sell();
    };
    auto cancel = std::make_shared<ButtonRed>();
    cancel->Text = Language::Get("cancel");
    GUIController::ShowDialog(
        Language::Get("warning"),
        std::make_shared<DialogList>(DialogList{question, sold, sell, cancel, std::make_shared<BackgroundAlt>()}));
}

void UISelectMergeItemPanel::Sell() {
    IBoard* board = Board();
    const ItemDatabase* items = ItemDatabase::Instance();
    PlayerItems* player = PlayerItems::Current();
    if (!board || !items || !player) return;
    // A copy of the pointer keeps the element alive after the board removes it, so it can still be
    // passed to OnSell.
    const ElementPtr element = board->SelectedElement();
    if (!element || !element->Data()) return;
    const ItemData* item = element->Data()->Item();
    // An element without an item is still sold, at a price of 0.
    const std::vector<Item> price{Item(items->basicCurrencyId(), item ? item->BasicPrice : 0)};
    // Removal comes before payment, so a failed removal pays no coins and raises no event.
    if (!board->Remove(element.get())) return;
    player->AddItem(price.front().id(), price.front().Count(), sellButton ? &sellButton->GetNode() : nullptr,
                    ProcessMethod::Reject, DisplayType::Normal);
    OnSell.Raise(element, price);
}

void UISelectMergeItemPanel::SpeedUp() {
    const ElementPtr element = _element;
    if (!element) return;
    Engine::Node* origin = speedUpButton ? &speedUpButton->GetNode() : nullptr;
    if (auto bubble = std::dynamic_pointer_cast<BubbleElement>(element)) {
        const ElementData* inner = ShownData(*bubble);
        // The video replaces the payment only if the inner element permits it and a video is
        // ready; otherwise the bubble is paid for below.
        if (inner && inner->AdUnlock() && AdsDravik::RewardVideoReady(bubble->BubbleAdTag())) {
            // Board and recipe are taken before DeActivate, because Activate needs both if the
            // video is not watched.
            IBoard* board = bubble->Board();
            IRecipe* recipe = bubble->Recipe();
            // The video may end after the board is gone.
            Engine::Ref<Engine::Object> boardLife(dynamic_cast<Engine::Object*>(board));
            bubble->DeActivate();
            AdsDravik::ShowRewardVideo(
                [bubble, board, boardLife, recipe](bool watched) {
                    // A watched video buys the element even if the board is gone; an unwatched one
                    // reactivates the bubble only on a living board.
                    if (watched)
                        bubble->BuyElement();
                    else if (board && boardLife)
                        bubble->Activate(board, recipe);
                },
                bubble->BubbleAdTag());
            return;
        }
        Payment::Pay(
            bubble->UnlockPrice(), [bubble] { bubble->BuyElement(); }, nullptr, origin, PaymentTagFor("_bubble_item"));
        return;
    }
    auto* stated = dynamic_cast<StateMergeElement*>(element.get());
    auto* delay = stated && stated->Machine() ? dynamic_cast<DelayState*>(stated->Machine()->CurrentState()) : nullptr;
    if (!delay) return;
    // The price covers the time left: a duration of 300 with 120 passed is priced for 180.
    Timer& timer = delay->DelayTimer();
    // The price shown on the button, with the element's own group formula.
    const Item price = TimerPrice(timer.Duration() - timer.PassTimeNow());
    Payment::Pay(
        price, [element, delay] { delay->DelayTimer().EndTimer(); }, nullptr, origin, PaymentTagFor("_bubble_item"));
}

void UISelectMergeItemPanel::UnclockElement() {
    const ElementPtr element = _element;
    if (!element || !element->Data() || element->IsEnable()) return;
    Engine::Ref<UISelectMergeItemPanel> self(this);
    // The board is looked up when the payment succeeds, and the element is enabled even if the
    // panel is gone by then. A living panel then selects the element again to redraw it.
    Payment::Pay(
        element->Data()->EnablePrice(),
        [self, element] {
            if (IBoard* board = element->Board()) board->EnableElement(element.get());
            if (self) self->OnElementSelected(element);
        },
        nullptr, unlockButton ? &unlockButton->GetNode() : nullptr, PaymentTagFor("_unlock_item"));
}

}  // namespace Dravik
