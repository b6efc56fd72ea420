/*
 * Runs the choice of one item and its count for a caller that passes in an item to fill. Init
 * stores the target, the callbacks and the rules for limit, price and loaded amount, then selects
 * the target's present item. SelectItem and the count buttons change the count and redraw the
 * texts. AcceptItem writes the result and reports it, while OnThisClosed drops everything and
 * cancels if no accept came first. Init has to run before a selection, as SelectItem needs a
 * target.
 */
#include "windows/storage/UILoadGoods.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDatabase.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UILoadGoods)
void UILoadGoods::Describe(Engine::Type<UILoadGoods>& type) {
    type.Field("sendOrder", &UILoadGoods::sendOrder);
    type.Field("upButton", &UILoadGoods::upButton);
    type.Field("downButton", &UILoadGoods::downButton);
    type.Field("maxButton", &UILoadGoods::maxButton);
    type.Field("itemImage", &UILoadGoods::itemImage);
    type.Field("itemNameText", &UILoadGoods::itemNameText);
    type.Field("emptyText", &UILoadGoods::emptyText);
    type.Field("itemLoadProgressText", &UILoadGoods::itemLoadProgressText);
    type.Field("priceText", &UILoadGoods::priceText);
    type.Field("countRow", &UILoadGoods::countRow);
    type.Field("priceRow", &UILoadGoods::priceRow);
    type.Field("vipBadge", &UILoadGoods::vipBadge);
    type.Field("vipCurCount", &UILoadGoods::vipCurCount);
    type.Field("vipMaxCount", &UILoadGoods::vipMaxCount);
    type.Field("_bonus", &UILoadGoods::_bonus);
    type.Method("Up", &UILoadGoods::Up);
    type.Method("Down", &UILoadGoods::Down);
    type.Method("UpMax", &UILoadGoods::UpMax);
    type.Method("AcceptItem", &UILoadGoods::AcceptItem);
}

void UILoadGoods::OnCreate() { instance = Engine::Ref<UILoadGoods>(this); }

void UILoadGoods::OnDestroy() {
    // Another picker may have registered itself since; its entry must survive the end of this one.
    if (instance.Get() == this) instance = {};
}

// Three items with a basic price of 5 cost 15 of the basic currency. Without item data or a
// currency the price is an empty item of count 0.
Item UILoadGoods::DefaultPrice(const Item& item) {
    const ItemDatabase* table = ItemDatabase::Instance();
    ItemData* currency = table ? table->basicCurrency : nullptr;
    const ItemData* data = item.Data();
    if (!data || !currency) return Item(nullptr, 0);
    return Item(currency, data->BasicPrice * item.Count());
}

void UILoadGoods::Show(Engine::Node* node, bool visible) {
    if (node) node->SetActive(visible);
}

double UILoadGoods::Held(const ItemData* entry) const {
    PlayerItems* items = PlayerItems::Current();
    return items && entry ? items->ItemCount(entry->ID()) : 0;
}

// Holding 10 with 4 already loaded and a limit of 5 gives min(5, 6) = 5. With 12 loaded the result
// is -2, which is kept as it is: SelectItem and AcceptItem both turn a maximum below zero into a
// count of 0.
double UILoadGoods::Loadable(ItemData* entry) const {
    const double loaded = loadedCount && itemTarget ? loadedCount(entry, *itemTarget) : 0;
    return std::min(itemLimiter ? itemLimiter(entry) : DefaultLimiter(entry), Held(entry) - loaded);
}

void UILoadGoods::Init(Item* target, bool countSelector, std::function<void()> selected, std::function<void()> canceled,
                       Limiter limiter, PriceCalculator price, LoadedCount loaded) {
    itemTarget = target;
    showCountSelector = countSelector;
    onSelected = std::move(selected);
    onCanceled = std::move(canceled);
    itemLimiter = limiter ? std::move(limiter) : Limiter(&DefaultLimiter);
    priceCalculator = price ? std::move(price) : PriceCalculator(&DefaultPrice);
    loadedCount = loaded ? std::move(loaded) : LoadedCount([](const ItemData*, const Item&) { return 0.0; });
    // Clearing the choice first makes the target's item count as changed in SelectItem, so its
    // name, picture and maximum are set even if the same item was shown last time.
    itemSelected = nullptr;
    currentCount = target ? target->Count() : 0;
    SelectItem(target ? target->Data() : nullptr);
}

// Null is a valid entry and shows the empty state. Tapping the item already chosen just clamps the
// count again; name, icon and maximum stay.
void UILoadGoods::SelectItem(ItemData* entry) {
    ShowBonusStyle();
    if (!itemTarget) return;
    const bool changed = entry != itemSelected;
    itemSelected = entry;
    if (sendOrder) Show(&sendOrder->GetNode(), entry != nullptr);
    Show(emptyText.Get(), entry == nullptr);
    if (!entry) {
        if (itemImage) itemImage->GetNode().SetActive(false);
        if (itemNameText) itemNameText->SetText(Language::Get("loadgoods_pick"));
        currentCount = 0;
        currentMax = 0;
        ShowProgress();
        return;
    }
    const double held = Held(entry);
    const double owned = held > 0 ? held : 1;
    const double limit = itemLimiter ? itemLimiter(entry) : DefaultLimiter(entry);
    // A target count of 5 with 3 held and a limit of 4 becomes 3. Owned is at least 1 here, so an
    // item the player lacks is brought to 0 by the maximum further down.
    currentCount = std::min({owned, limit, currentCount});
    if (changed) {
        if (itemNameText) itemNameText->SetText(ExLocalization::CapitalLocalize(entry->Name()));
        if (itemImage) {
            itemImage->GetNode().SetActive(true);
            itemImage->SetSprite(entry->Icon());
        }
        currentMax = Loadable(entry);
        // A newly picked item starts at 1 or more when some can be loaded, even after an empty
        // choice left the count at 0.
        currentCount = currentMax <= 0 ? 0 : std::max(1.0, currentCount);
        // The raise to 1 can pass a limit below 1: with a limit of 0.5 and 3 held, the count goes
        // back to 0.5.
        if (currentCount > limit) currentCount = std::min(limit, held);
    }
    ShowProgress();
    ShowBonusStyle();
}

void UILoadGoods::ShowProgress() {
    const bool rows = itemSelected != nullptr && showCountSelector;
    Show(countRow.Get(), rows);
    Show(priceRow.Get(), rows);
    if (!itemSelected) return;
    const std::string count = ItemPrefab::PlainNumber(currentCount);
    if (itemLoadProgressText) itemLoadProgressText->SetText(count + "/" + ItemPrefab::PlainNumber(currentMax));
    if (vipCurCount) vipCurCount->SetText(count + "/");
    if (vipMaxCount) vipMaxCount->SetText(_DoubleShortenedHelper::ToStringShortened(currentMax));
    if (priceText) {
        const double price =
            currentCount > 0 && priceCalculator ? priceCalculator(Item(itemSelected, currentCount)).Count() : 0;
        priceText->SetText(currentCount > 0 ? _DoubleShortenedHelper::ToStringShortened(price) : "0");
    }
}

// The plain progress text and the pair of bonus texts show the same numbers, so exactly one of the
// two styles is switched on.
void UILoadGoods::ShowBonusStyle() {
    const bool active = BonusIsActive();
    Show(vipBadge.Get(), active);
    if (vipCurCount) vipCurCount->GetNode().SetActive(active);
    if (vipMaxCount) vipMaxCount->GetNode().SetActive(active);
    if (itemLoadProgressText) itemLoadProgressText->GetNode().SetActive(!active);
}

void UILoadGoods::Up() {
    if (currentCount < currentMax) currentCount += 1;
    ShowProgress();
}

void UILoadGoods::Down() {
    if (currentCount > 0) currentCount -= 1;
    ShowProgress();
}

void UILoadGoods::UpMax() {
    if (itemSelected) currentCount = Loadable(itemSelected);
    ShowProgress();
}

void UILoadGoods::AcceptItem() {
    if (itemTarget) {
        // More may already be loaded than is held: then the maximum is negative, and nothing is chosen.
        const double count = std::max(0.0, std::min(std::max(currentCount, 0.0), currentMax));
        *itemTarget = Item(itemSelected, count);
    }
    // Both callbacks leave the members before the call. The callback may close the window, which
    // would otherwise cancel an accepted choice, or call Init again, whose new callbacks a later
    // reset would wipe out.
    const std::function<void()> selected = std::move(onSelected);
    onSelected = nullptr;
    onCanceled = nullptr;
    if (selected) selected();
}

// The cancel callback runs last, after the members are reset, so it may start a new choice through
// Init without losing it. With no target left, SelectItem ignores further taps.
void UILoadGoods::OnThisClosed() {
    itemSelected = nullptr;
    itemTarget = nullptr;
    const std::function<void()> canceled = std::move(onCanceled);
    onSelected = nullptr;
    onCanceled = nullptr;
    itemLimiter = nullptr;
    priceCalculator = nullptr;
    loadedCount = nullptr;
    if (canceled) canceled();
}

Bonus* UILoadGoods::bonus() const { return _bonus.empty() ? nullptr : BonusManagerController::GetBonus(_bonus); }

bool UILoadGoods::BonusIsActive() const {
    const Bonus* found = bonus();
    return found && found->IsActive();
}

}  // namespace Dravik
