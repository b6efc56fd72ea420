/*
 * Describes the element selected on the board: its name, level, hint text, prices and the layout
 * that fits its state. Selecting an element, a change of its state or a change of language leads
 * to RefreshPanel, which clears the previous rows and timer, writes the texts and then picks one
 * layout. Bubbles and delay states also start a timer watch, which redraws the time left and the
 * price on clock ticks. _element is the element described, watched is the one whose state machine
 * is listened to, and timerOwner goes with the shown timer; OnHide drops the last two.
 */
#include "board/ui/panels/UISelectMergeItemPanel.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Math.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/elements/ConverterElements.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/MorphStates.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/elements/ElementIcons.h"
#include "board/ui/panels/ElementRows.h"
#include "core/clock/Clocks.h"
#include "core/conditions/UnlockCondition.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDatabase.h"
#include "items/definitions/ItemDescription.h"
#include "items/pricing/GamePricing.h"
#include "services/ads/AdsDravik.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UISelectMergeItemPanel)
void UISelectMergeItemPanel::Describe(Engine::Type<UISelectMergeItemPanel>& type) {
    type.Field("ElementNameText", &UISelectMergeItemPanel::ElementNameText);
    type.Field("ElementLevelText", &UISelectMergeItemPanel::ElementLevelText);
    type.Field("ElementDescriptions", &UISelectMergeItemPanel::ElementDescriptions);
    type.Field("hintButton", &UISelectMergeItemPanel::hintButton);
    type.Field("sellButton", &UISelectMergeItemPanel::sellButton);
    type.Field("sellPrice", &UISelectMergeItemPanel::sellPrice);
    type.Field("sellCondition", &UISelectMergeItemPanel::sellCondition);
    type.Field("speedUpButton", &UISelectMergeItemPanel::speedUpButton);
    type.Field("speedUpPrice", &UISelectMergeItemPanel::speedUpPrice);
    type.Field("speedUpItem", &UISelectMergeItemPanel::speedUpItem);
    type.Field("speedUpButtonMode", &UISelectMergeItemPanel::speedUpButtonMode);
    type.Field("timeText", &UISelectMergeItemPanel::timeText);
    type.Field("unlockButton", &UISelectMergeItemPanel::unlockButton);
    type.Field("unlockButtonItem", &UISelectMergeItemPanel::unlockButtonItem);
    type.Field("UnlockRequirementsList", &UISelectMergeItemPanel::UnlockRequirementsList);
    type.Field("switcher", &UISelectMergeItemPanel::switcher);
    type.Field("ToolboxList", &UISelectMergeItemPanel::ToolboxList);
    type.Field("isFirstElementInToolboxListIsToolbox", &UISelectMergeItemPanel::isFirstElementInToolboxListIsToolbox);
    type.Field("useRecipeForGetNextItemName", &UISelectMergeItemPanel::useRecipeForGetNextItemName);
    type.Field("useTextAsStandartDescription", &UISelectMergeItemPanel::useTextAsStandartDescription);
    type.Field("blockSellingOneInstanceRecipeDatas", &UISelectMergeItemPanel::blockSellingOneInstanceRecipeDatas);
    type.Field("itemHintDescription", &UISelectMergeItemPanel::itemHintDescription);
    type.Field("itemMaxHintDescription", &UISelectMergeItemPanel::itemMaxHintDescription);
    type.Field("itemNeedDropDescription", &UISelectMergeItemPanel::itemNeedDropDescription);
}

namespace {

// Fields may be left unset; the panel then goes without that text.
void SetText(const Engine::Ref<Engine::Text>& field, std::string_view text) {
    if (field) field->SetText(text);
}

void SetMode(const Engine::Ref<ModeSwitcher>& switcher, MergeHintMode mode) {
    if (switcher) switcher->Mode(static_cast<int>(mode));
}

}  // namespace

void UISelectMergeItemPanel::OnCreate() {
    if (hintButton) hintButton->onClick.Listeners().Add(this, &UISelectMergeItemPanel::ShowHint);
    if (sellButton) sellButton->onClick.Listeners().Add(this, &UISelectMergeItemPanel::OpenCheckForSellWindow);
    if (speedUpButton) speedUpButton->onClick.Listeners().Add(this, &UISelectMergeItemPanel::SpeedUp);
    if (unlockButton) unlockButton->onClick.Listeners().Add(this, &UISelectMergeItemPanel::UnclockElement);
}

void UISelectMergeItemPanel::OnDestroy() {
    if (hintButton) hintButton->onClick.Listeners().Remove(this, &UISelectMergeItemPanel::ShowHint);
    if (sellButton) sellButton->onClick.Listeners().Remove(this, &UISelectMergeItemPanel::OpenCheckForSellWindow);
    if (speedUpButton) speedUpButton->onClick.Listeners().Remove(this, &UISelectMergeItemPanel::SpeedUp);
    if (unlockButton) unlockButton->onClick.Listeners().Remove(this, &UISelectMergeItemPanel::UnclockElement);
    // The condition and the clock are let go here too, so this does not depend on OnHide having
    // run.
    if (sellCondition) sellCondition->Unsubscribe();
    Clocks::OnTick.Remove(this, &UISelectMergeItemPanel::OnTimerTick);
}

void UISelectMergeItemPanel::OnShow() {
    // The first layout after showing is applied in full, whatever the switchers stood in before.
    if (switcher) switcher->ResetMode();
    if (speedUpButtonMode) speedUpButtonMode->ResetMode();
    if (sellCondition) sellCondition->Init(this);
    IBoard* board = Board();
    if (!board) return;
    board->OnElementSelected().Add(this, &UISelectMergeItemPanel::OnElementSelected);
    LanguageReciever::OnLanguageChanged.Add(this, &UISelectMergeItemPanel::OnLanguageChanged);
    // Draws the current selection at once, since the subscription above only reports later ones.
    OnElementSelected(board->SelectedElement());
}

// The texts are written already translated, so a new language means running the whole selection
// again.
void UISelectMergeItemPanel::OnLanguageChanged(LanguageCode) {
    if (IBoard* board = Board()) OnElementSelected(board->SelectedElement());
}

void UISelectMergeItemPanel::OnHide() {
    if (IBoard* board = Board()) board->OnElementSelected().Remove(this, &UISelectMergeItemPanel::OnElementSelected);
    LanguageReciever::OnLanguageChanged.Remove(this, &UISelectMergeItemPanel::OnLanguageChanged);
    // Null arguments only unsubscribe: nothing is watched and no timer is shown while the panel is
    // hidden.
    WatchState(nullptr);
    SubscribeTimer(nullptr, nullptr, nullptr, false);
    if (sellCondition) sellCondition->Unsubscribe();
}

void UISelectMergeItemPanel::OnElementSelected(const ElementPtr& element) {
    // Runs before the null check, so CheckSellable also gets a null element when the selection is
    // cleared.
    if (sellButton) sellButton->GetNode().SetActive(CheckSellable(element));
    // A redraw of another element, or of none, must not be overwritten by the old element's state changes.
    WatchState(nullptr);
    if (!element) {
        SubscribeTimer(nullptr, nullptr, nullptr, false);
        SetMode(switcher, MergeHintMode::Unselected);
        // False matters here: _element still holds the earlier selection, and true could show that
        // element's item text.
        ElementDescriptionEmpty(false);
        return;
    }
    _element = element;
    // A locked element without a price opens only by a merge; a button would have nothing to charge.
    const bool priced =
        element->Data() && element->Data()->EnablePrice().Data() && element->Data()->EnablePrice().Count() > 0;
    if (unlockButton) unlockButton->GetNode().SetActive(priced);
    // The price is filled in only for a locked element, the one case where there is something to
    // unlock.
    if (!element->IsEnable() && unlockButtonItem && element->Data()) {
        unlockButtonItem->Init(&element->Data()->EnablePrice(), false, true, true);
    }
    // An element with a state machine is drawn from its current state, and later states arrive
    // through OnStateChange. Any other element is drawn once, with a null state.
    if (auto* stated = dynamic_cast<StateMergeElement*>(element.get()); stated && stated->Machine()) {
        WatchState(element);
        RefreshPanel(stated->Machine()->CurrentState());
        return;
    }
    RefreshPanel(nullptr);
}

// Moves the state subscription to the given element; null only removes it. The old element is left
// first, so at most one state machine reports here, and watched keeps that element alive until
// then.
void UISelectMergeItemPanel::WatchState(const ElementPtr& element) {
    if (watched)
        if (auto* stated = dynamic_cast<StateMergeElement*>(watched.get()); stated && stated->Machine())
            stated->Machine()->OnStateChange().Remove(this, &UISelectMergeItemPanel::OnStateChange);
    watched = element;
    if (watched)
        if (auto* stated = dynamic_cast<StateMergeElement*>(watched.get()); stated && stated->Machine())
            stated->Machine()->OnStateChange().Add(this, &UISelectMergeItemPanel::OnStateChange);
}

void UISelectMergeItemPanel::OnStateChange(MergeElementState* state) { RefreshPanel(state); }

// Rebuilds the panel for _element in the given state, which is null for an element without a state
// machine. Texts come first, then the first matching layout wins in this order: box, bubble,
// locked, delay, waiting for drops, toolbox, single item. Moving a check changes what an element
// that fits several of them shows.
void UISelectMergeItemPanel::RefreshPanel(MergeElementState* currentState) {
    // The branches below return early, so rows and timer of the previous state are cleared up
    // front for all of them.
    if (ToolboxList) ToolboxList->Clear();
    if (UnlockRequirementsList) UnlockRequirementsList->Clear();
    SubscribeTimer(nullptr, nullptr, nullptr, false);
    const ElementPtr element = _element;
    if (!element || !element->Data()) return;
    ElementData* data = element->Data();
    IBoard* board = Board();
    IRecipe* recipe = board ? board->GetRecipe(data) : nullptr;
    if (recipe) {
        const std::vector<ElementData*>& chain = recipe->Elements();
        // An element not found in its chain is treated as the first link. Index 2 is shown as
        // level 3.
        const int32_t index = std::max(LinkIndex(chain, data), 0);
        SetText(ElementLevelText, Language::Get("level_num", {std::to_string(index + 1)}));
        const auto* converter = dynamic_cast<const TapConverterElement*>(element.get());
        // For anything but a tap converter the count is -1, which SetElementDescription turns into
        // empty text.
        const int32_t count = converter ? Engine::RoundToInt<int32_t>(converter->ConvertData().Count()) : -1;
        const int32_t last = std::max(static_cast<int32_t>(chain.size()) - 1, 0);
        // The next index is held at the last link. In a chain of 8, index 2 gives next 3, while
        // index 7 gives min(8, 7) = 7, equal to its own index, and that equality marks the top of
        // the chain.
        SetElementDescription(&chain, std::min(index + 1, last), index, count);
    } else if (dynamic_cast<const BoxElement*>(element.get())) {
        ManualElementDescription("Box_info");
    } else {
        ElementDescriptionEmpty(currentState != nullptr);
    }
    // Must follow the description calls, because ElementDescriptionEmpty blanks the name.
    SetText(ElementNameText, Language::Get(data->Name()));
    const ItemData* item = data->Item();
    SetText(sellPrice, CountText(item ? item->BasicPrice : 0));

    // Needs a switcher that has the box layout. With fewer layouts, the box falls through to the
    // general cases below.
    if (dynamic_cast<const BoxElement*>(element.get()) && switcher &&
        switcher->Count() > static_cast<int>(MergeHintMode::Box)) {
        SetMode(switcher, MergeHintMode::Box);
        return;
    }
    if (auto* bubble = dynamic_cast<BubbleElement*>(element.get())) {
        // The name written above is replaced by that of the element ShownData gives for the
        // bubble.
        const ElementData* inner = ShownData(*element);
        if (inner) SetText(ElementNameText, Language::Get(inner->Name()));
        SetMode(switcher, MergeHintMode::InBubble);
        const bool ad = inner && inner->AdUnlock() && AdsDravik::RewardVideoReady(bubble->BubbleAdTag());
        // The price getter holds the bubble weakly, so it does not extend its life; once the
        // bubble is gone it returns an empty Item.
        std::weak_ptr<IElement> weak = element;
        SubscribeTimer(
            &bubble->DelayTimer(), element,
            [weak] {
                auto held = std::dynamic_pointer_cast<BubbleElement>(weak.lock());
                return held ? held->UnlockPrice() : Item();
            },
            ad);
        return;
    }
    if (!element->IsEnable()) {
        SetMode(switcher, MergeHintMode::Blocked);
        return;
    }
    if (currentState) {
        auto* toolBox = FirstState<ToolBoxState>(element.get());
        auto* needDrop = FirstState<NeedDropToNext>(element.get());
        // Checked before the toolbox, so a toolbox whose current state is a delay shows the timer
        // and not its contents. The null getter makes RefreshTimer take the price from TimerPrice.
        if (auto* delay = dynamic_cast<DelayState*>(currentState)) {
            SetMode(switcher, MergeHintMode::Timer);
            SubscribeTimer(&delay->DelayTimer(), element, nullptr, false);
            return;
        }
        // Having the needed-drops state is not enough: it must be the current one. In other states
        // that are no delay, the same toolbox shows its contents below.
        if (toolBox && needDrop && currentState == needDrop) {
            SetMode(switcher, MergeHintMode::UnlockState);
            // Replaces the description written above for the recipe.
            ManualElementDescription(itemNeedDropDescription);
            ShowNeedDropRows(*needDrop);
            return;
        }
        if (toolBox) {
            SetMode(switcher, MergeHintMode::Source);
            ShowSourceRows(*element, *toolBox);
            return;
        }
    }
    SetMode(switcher, MergeHintMode::SingleItem);
}

// Adds a row for each entry of DropElements, as delivered out of needed: 2 delivered of 5 reads
// "2/5". An id the database does not know is skipped, and an entry without a matching need shows 0
// as needed.
void UISelectMergeItemPanel::ShowNeedDropRows(const NeedDropToNext& needDrop) {
    if (!UnlockRequirementsList) return;
    auto* elements = ElementDatabase::Instance();
    for (const auto& [id, delivered] : needDrop.DropElements()) {
        ElementData* data = elements ? (*elements)[id] : nullptr;
        if (!data) continue;
        int32_t needed = 0;
        for (const auto& need : needDrop.NeedDropElementData())
            if (need.Data() == data) {
                needed = need.count;
                break;
            }
        ShowElementRow(*UnlockRequirementsList, data, fmt::format("{}/{}", delivered, needed), true);
    }
}

// Lists what the toolbox can drop, with the toolbox itself in front if the flag is set. Settings
// without an element get no row.
void UISelectMergeItemPanel::ShowSourceRows(const IElement& element, const ToolBoxState& toolBox) {
    if (!ToolboxList) return;
    if (isFirstElementInToolboxListIsToolbox)
        ShowElementRow(*ToolboxList, element.Data(), Language::Get(element.Data()->Name()), true);
    for (const auto& setting : toolBox.BoxDatas().DropSettings())
        if (ElementData* dropped = setting.Element())
            ShowElementRow(*ToolboxList, dropped, Language::Get(dropped->Name()), true);
}

void UISelectMergeItemPanel::SetDescriptions(const std::string& text) {
    for (const auto& field : ElementDescriptions) SetText(field, text);
}

// Blanks the name and level. The description is blanked too, unless useItemInfo is set and the
// element has an item, whose info text is then shown.
void UISelectMergeItemPanel::ElementDescriptionEmpty(bool useItemInfo) {
    SetText(ElementNameText, "");
    SetText(ElementLevelText, "");
    const ItemData* item = useItemInfo && _element && _element->Data() ? _element->Data()->Item() : nullptr;
    SetDescriptions(
        item ? ExLocalization::Localize(ExItemDescription::GetDescriptionTag(*item, ItemDescription::Type::info))
             : std::string());
}

void UISelectMergeItemPanel::ManualElementDescription(const std::string& tag) {
    SetDescriptions(ExLocalization::Localize(tag));
}

// Chooses whose name the hint uses and which text carries it. With useRecipeForGetNextItemName and
// an index inside the chain that is the next link; otherwise it is the selected element itself.
void UISelectMergeItemPanel::SetElementDescription(const std::vector<ElementData*>* chain,
                                                   int32_t nextItemInRecipeIndex, int32_t itemInRecipeIndex,
                                                   int32_t count) {
    const std::string countText = count > 0 ? std::to_string(count) : std::string();
    const ElementData* described = _element ? _element->Data() : nullptr;
    if (chain && useRecipeForGetNextItemName && nextItemInRecipeIndex >= 0 &&
        nextItemInRecipeIndex < static_cast<int32_t>(chain->size()))
        described = (*chain)[static_cast<size_t>(nextItemInRecipeIndex)];
    if (!described) return;
    const ItemData* item = described->Item();
    // An item named "bread" gives the standard tag "bread_info". A different tag from
    // GetDescriptionTag means the item has a text of its own.
    const std::string standard = (item ? item->Name() : described->Name()) + "_info";
    const std::string tag = item ? ExItemDescription::GetDescriptionTag(*item, ItemDescription::Type::info) : standard;
    const std::string name = Language::Get(described->Name());
    // Without the flag the tag's own text is used in every case. With it, an item's own text comes
    // first, then the top-of-chain hint, then the merge hint.
    if (!useTextAsStandartDescription)
        SetDescriptions(Language::Get(tag, {name}));
    else if (tag != standard)
        SetDescriptions(Language::Get(tag, {name, countText}));
    else if (nextItemInRecipeIndex == itemInRecipeIndex)
        SetDescriptions(Language::Get(itemMaxHintDescription, {name}));
    else  // "Merge two to make a bagel.": the name stands inside the sentence.
        SetDescriptions(Language::Get(itemHintDescription, {ExLocalization::LocalizeInText(described->Name())}));
}

// Replaces the shown timer along with its owner, price getter and ad flag; a null timer stops the
// watch. A null getter means the price is worked out from the time left.
void UISelectMergeItemPanel::SubscribeTimer(Timer* timer, ElementPtr owner, PriceGetter getPrice, bool ad) {
    shownTimer = timer;
    timerOwner = timer ? std::move(owner) : nullptr;
    shownPrice = std::move(getPrice);
    shownAd = ad;
    // One tick subscription at most: Add replaces an earlier one of the same method.
    Clocks::OnTick.Remove(this, &UISelectMergeItemPanel::OnTimerTick);
    if (!timer) return;
    Clocks::OnTick.Add(this, &UISelectMergeItemPanel::OnTimerTick);
    // Draws once now, so the time and price do not wait for the next tick; the fields above must
    // be set by then.
    OnTimerTick();
}

void UISelectMergeItemPanel::OnTimerTick() {
    if (!shownTimer) return;
    // A duration of 300 with 120 passed leaves 180. An overdue timer gives a negative number,
    // which the code below this call limits to 0.
    RefreshTimer(shownTimer->Duration() - shownTimer->PassTimeNow(), shownPrice, shownAd);
}

Item UISelectMergeItemPanel::TimerPrice(int64_t leftTime) const {
    const ItemDatabase* items = ItemDatabase::Instance();
    const ElementData* data = _element ? _element->Data() : nullptr;
    // Limited before the cast to 32 bits: -5 becomes 0, and 3000000000 becomes 2147483647 instead
    // of wrapping.
    const int32_t seconds = static_cast<int32_t>(std::clamp<int64_t>(leftTime, 0, INT32_MAX));
    // The item stands for the element in the pricing tables' groups.
    return Item(items ? items->bankCurrencyId() : -1,
                GamePricing::SpeedUpPrice(seconds, data ? data->Item() : nullptr));
}

// Writes the time left and what skipping it costs. The price comes from the getter if there is
// one, as for bubbles, or else from TimerPrice.
void UISelectMergeItemPanel::RefreshTimer(int64_t leftTime, const PriceGetter& getPrice, bool ad) {
    SetText(timeText, Language::SecToTime(static_cast<float>(std::max<int64_t>(leftTime, 0))));
    const Item price = getPrice ? getPrice() : TimerPrice(leftTime);
    // An ad makes the text read as free even if the price is above zero.
    const bool free = price.Count() <= 0 || ad;
    SetText(speedUpPrice, free ? ExLocalization::Localize("free") : CountText(price.Count()));
    if (speedUpItem) speedUpItem->SetSprite(price.Data() ? price.Data()->Icon() : Engine::SpriteHandle());
    // Mode 1 is for an ad, 0 for a price and 2 for free: a price of 50 gives 0, or 1 when an ad is
    // offered. Without the switcher, the currency icon alone is hidden when nothing is charged.
    if (speedUpButtonMode)
        speedUpButtonMode->Mode(ad ? 1 : price.Count() > 0 ? 0 : 2);
    else if (speedUpItem)
        speedUpItem->GetNode().SetActive(!ad && price.Count() > 0);
}

}  // namespace Dravik
