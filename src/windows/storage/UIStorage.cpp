/*
 * Shows one of the player's storages with its fill bars, category tabs, goods and upgrade price,
 * and doubles as the window for picking an item. Show, GetItem and GetItemData set the storage
 * name, mode and item filters before opening; OnOpen then draws from that state. Switching storage
 * or tab goes through ShowStorage or ChangeCategory, which refill the list one item per frame,
 * while a second routine moves the bars. OnClose clears the filters and the name, so each opening
 * starts fresh, but the last seen fill of each storage is kept for the next animation.
 */
#include "windows/storage/UIStorage.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Math.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bonuses/BonusStorage.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "gui/widgets/TabItem.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/storage/Storage.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIStorage)
void UIStorage::Describe(Engine::Type<UIStorage>& type) {
    type.Field("extendButton", &UIStorage::extendButton);
    type.Field("leftButton", &UIStorage::leftButton);
    type.Field("rightButton", &UIStorage::rightButton);
    type.Field("storeName", &UIStorage::storeName);
    type.Field("storeDescription", &UIStorage::storeDescription);
    type.Field("storeIcon", &UIStorage::storeIcon);
    type.Field("progressBars", &UIStorage::progressBars);
    type.Field("extendPrice", &UIStorage::extendPrice);
    type.Field("items", &UIStorage::items);
    type.Field("tabs", &UIStorage::tabs);
    type.Field("storeModeSwitch", &UIStorage::storeModeSwitch);
    type.Field("_limitModeSwitcher", &UIStorage::_limitModeSwitcher);
    type.Field("loadGoodsWindow", &UIStorage::loadGoodsWindow);
    type.Field("bonusSize", &UIStorage::bonusSize);
    type.Field("emptyNote", &UIStorage::emptyNote);
    type.Field("goodsArea", &UIStorage::goodsArea);
    type.Field("Categories", &UIStorage::Categories);
    type.Method("ExtendButton", &UIStorage::ExtendButton);
}

namespace {

/// The scene object of the building named like the storage; none when the town has no such building.
Engine::Node* StorageObject(const Storage& storage) {
    PlayerEntities* entities = PlayerEntities::Current();
    EntityBase* building = entities ? entities->GetEntity(std::string_view(storage.StorageName)) : nullptr;
    return building ? building->ViewObject() : nullptr;
}

}  // namespace

void UIStorage::Initialize() {
    EntityWindowBase::Initialize();
    for (StorageCategories& category : Categories) category.Init();
    // Removing first keeps a repeated Initialize from subscribing twice.
    Storage::OnUpgradeRequested.Remove(this, &UIStorage::OnUpgradeRequested);
    Storage::OnUpgradeRequested.Add(this, &UIStorage::OnUpgradeRequested);
}

// The storage is kept by name and looked up on each call, because the pointer leads into the
// current player's list and that player can change. An empty name stands for the first storage, so
// clearing the name does not mean "none".
Storage* UIStorage::TargetStorage() const {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return nullptr;
    if (targetName.empty()) return items->Storages.empty() ? nullptr : &items->Storages.front();
    return items->GetStorage(std::string_view(targetName));
}

// Name and mode come before Open because OnOpen reads both to fill the window.
void UIStorage::Show(Storage* storage) {
    targetName = storage ? storage->StorageName : std::string();
    Mode(StorageMode::Browsing);
    SetSettings(WindowSettings::Normal);
    showZeroCount = false;
    WindowBase::Open(false);
}

// Opens on the storage that GetStorage finds for the target's item, or on the first one when there
// is no target or no match.
void UIStorage::GetItem(Item* target, std::function<void()> onSelected, std::function<void()> onCanceled,
                        UILoadGoods::Limiter limiter, UILoadGoods::PriceCalculator price,
                        UILoadGoods::LoadedCount loaded) {
    PlayerItems* held = PlayerItems::Current();
    Storage* storage = held && target ? held->GetStorage(target->id()) : nullptr;
    targetName = storage ? storage->StorageName : std::string();
    // The limiter is copied here because the original is moved into the picker below. Goods with a
    // limit of 0 or less are left out of the list.
    if (limiter) isItemVisible = [limiter](const Item& item) { return limiter(item.Data()) > 0; };
    Mode(StorageMode::Selecting);
    SetSettings(WindowSettings::HideMainUI);
    showZeroCount = false;
    WindowBase::Open(false);
    if (loadGoodsWindow)
        loadGoodsWindow->Init(target, true, std::move(onSelected), std::move(onCanceled), std::move(limiter),
                              std::move(price), std::move(loaded));
}

void UIStorage::GetItemData(Item* target, std::function<void()> onSelected, std::function<void()> onCanceled,
                            std::vector<Item> allowed) {
    PlayerItems* held = PlayerItems::Current();
    Storage* storage = held && target ? held->GetStorage(target->id()) : nullptr;
    targetName = storage ? storage->StorageName : std::string();
    // From here the given items replace the storage's own goods. An empty list still counts as
    // given and shows nothing, and the current category filters these items as well.
    customItemList = std::move(allowed);
    Mode(StorageMode::SingleSelecting);
    SetSettings(WindowSettings::HideMainUI);
    showZeroCount = true;
    WindowBase::Open(false);
    if (loadGoodsWindow) loadGoodsWindow->Init(target, false, std::move(onSelected), std::move(onCanceled));
}

// Besides the visual switch, the mode decides whether a tapped item goes to the picker and whether
// the extend button may show.
void UIStorage::Mode(StorageMode value) {
    mode = value;
    if (storeModeSwitch) storeModeSwitch->Mode(static_cast<int>(value));
}

void UIStorage::LimitMode(StorageLimitMode value) {
    limitMode = value;
    if (_limitModeSwitcher) _limitModeSwitcher->Mode(static_cast<int>(value));
}

bool UIStorage::isUnlimited() const {
    const Storage* storage = TargetStorage();
    return storage && storage->Unlimited;
}

// Matches a size bonus to the storage by address, but remembers it by storage name. The null
// result of a failed search is remembered too, so the bonus list is not walked on every refresh.
BonusStorageSize* UIStorage::bonus() {
    const Storage* storage = TargetStorage();
    if (!storage) return nullptr;
    // Looked up once per storage, also when none is found.
    if (!bonusLooked[storage->StorageName]) {
        bonusLooked[storage->StorageName] = true;
        for (const auto& [id, candidate] : BonusManagerController::GetBonusList())
            if (auto* size = dynamic_cast<BonusStorageSize*>(candidate); size && size->GetStorage() == storage) {
                savedBonuses[storage->StorageName] = Engine::Ref<BonusStorageSize>(size);
                break;
            }
    }
    const auto found = savedBonuses.find(storage->StorageName);
    return found == savedBonuses.end() ? nullptr : found->second.Get();
}

// Unlimited wins over an active bonus, and an active bonus over the normal look. The normal look
// advertises the gain: a size of 100 with a preview of 150 shows "+50".
void UIStorage::RefreshLimitMode() {
    Storage* storage = TargetStorage();
    BonusStorageSize* size = bonus();
    if (storage && storage->Unlimited) {
        LimitMode(StorageLimitMode::Unlimited);
    } else if (size && size->IsActive()) {
        LimitMode(StorageLimitMode::Bigger);
    } else {
        LimitMode(StorageLimitMode::Normal);
        if (size && bonusSize && storage)
            bonusSize->SetText("+" + ItemPrefab::PlainNumber(size->SizePreview() - storage->Size().Value()));
    }
}

// An index of -1, meaning that no category fits, gives null, which FillItems shows as an empty
// list.
StorageCategories* UIStorage::CurrentCategory() {
    return currentCategory >= 0 && currentCategory < static_cast<int>(Categories.size())
               ? &Categories[static_cast<size_t>(currentCategory)]
               : nullptr;
}

// Comparing addresses works because TargetStorage returns a pointer into this same list. The
// result is -1 without a player or a storage, and the arrows then do nothing.
int UIStorage::TargetIndex() const {
    PlayerItems* held = PlayerItems::Current();
    const Storage* storage = TargetStorage();
    if (!held || !storage) return -1;
    for (size_t i = 0; i < held->Storages.size(); ++i)
        if (&held->Storages[i] == storage) return static_cast<int>(i);
    return -1;
}

void UIStorage::StepLeft() {
    PlayerItems* held = PlayerItems::Current();
    const int index = TargetIndex();
    if (!held || index < 0 || !IsOpened()) return;
    const int count = static_cast<int>(held->Storages.size());
    // With three storages, index 0 steps to 2 and index 2 to 1.
    SwitchStorage(index == 0 ? count - 1 : index - 1);
}

void UIStorage::StepRight() {
    PlayerItems* held = PlayerItems::Current();
    const int index = TargetIndex();
    if (!held || index < 0 || !IsOpened()) return;
    const int count = static_cast<int>(held->Storages.size());
    SwitchStorage(index == count - 1 ? 0 : index + 1);
}

void UIStorage::SwitchStorage(int index) {
    PlayerItems* held = PlayerItems::Current();
    if (!held || index < 0 || index >= static_cast<int>(held->Storages.size())) return;
    // Must run before the name changes, since TargetStorage would then return the new storage and
    // the old one's fill would be lost.
    if (Storage* shown = TargetStorage()) lastFill[shown->StorageName] = shown->CurrentAmount();
    Storage& storage = held->Storages[static_cast<size_t>(index)];
    targetName = storage.StorageName;
    ShowStorage(storage);
}

// Starts the bars at the fill last seen and lets them run to the present amount. A storage left at
// 20 that now holds 35 opens at 20 and climbs to 35. On a first visit both values are equal and
// nothing moves.
void UIStorage::ShowStorage(Storage& storage) {
    RefreshLimitMode();
    Refresh();
    const auto kept = lastFill.find(storage.StorageName);
    const double fill = kept != lastFill.end() ? kept->second : storage.CurrentAmount();
    lastFill[storage.StorageName] = fill;
    SetBars(storage);
    if (!storage.Unlimited)
        for (const auto& bar : progressBars)
            if (bar) bar->Set(fill, storage.Size().Value(), true);
    ShowFillAnimation(fill, storage.CurrentAmount());
    // The earlier tab may not exist for this storage, so the first fitting category is chosen.
    ChangeCategory(-1);
}

void UIStorage::SetBars(Storage& storage) {
    for (const auto& bar : progressBars) {
        if (!bar) continue;
        // An unlimited storage has no size to fill: its bar stands half full.
        if (storage.Unlimited)
            bar->Set(5, 10, true);
        else
            bar->Set(storage.CurrentAmount(), storage.Size().Value(), true);
    }
}

// A negative index asks for the first category that shares an item with the storage and stays -1
// if none does. Other indexes are taken as they are.
void UIStorage::ChangeCategory(int index) {
    Storage* storage = TargetStorage();
    if (index < 0) {
        index = -1;
        if (storage)
            for (size_t i = 0; i < Categories.size(); ++i)
                if (Categories[i].SharesWith(storage->FilteredItems)) {
                    index = static_cast<int>(i);
                    break;
                }
    }
    currentCategory = index;
    FillTabs(index);
    FillItems();
}

void UIStorage::OnTabClick(int index) {
    if (index < 0 || index >= static_cast<int>(Categories.size())) return;
    currentCategory = index;
    FillTabs(index);
    FillItems();
}

void UIStorage::FillTabs(int selected) {
    if (!tabs) return;
    Storage* storage = TargetStorage();
    tabs->GetNode().SetActive(true);
    int filled = 0;
    for (size_t i = 0; i < Categories.size() && storage; ++i) {
        StorageCategories& category = Categories[i];
        if (!category.SharesWith(storage->FilteredItems)) continue;
        auto* tab = tabs->GetItem<TabItem>(filled++, true);
        if (!tab) continue;
        // The tab reports its category index, not its place in the row. If just categories 0 and 2
        // fit, the tabs stand at places 0 and 1 but hand 0 and 2 to OnTabClick.
        const int number = static_cast<int>(i);
        tab->Init(category.Icon, Language::Get(category.Name), number == selected, number,
                  [this](int tapped) { OnTabClick(tapped); });
    }
    tabs->Clear(filled);
    // A single tab offers no choice, so the row is hidden unless at least two were filled.
    tabs->GetNode().SetActive(filled > 1);
}

void UIStorage::FillItems() {
    if (!items) return;
    items->Clear();
    // A fill still under way would go on adding goods of the previous tab or storage to the
    // cleared list.
    StopRoutine(listRoutine);
    Storage* storage = TargetStorage();
    StorageCategories* category = CurrentCategory();
    // Shown up front so that the early return below leaves the note visible; with goods to list it
    // is hidden again further down.
    if (emptyNote) emptyNote->SetActive(true);
    // No category shares an item with the storage: the list stays empty.
    if (!storage || !category) return;
    std::vector<Item> source;
    if (customItemList)
        source = *customItemList;
    else
        source.assign(storage->GetItems().begin(), storage->GetItems().end());
    std::vector<Item> kept;
    for (const Item& item : source)
        if (category->FilteredItems().contains(item.id())) kept.push_back(item);
    // Uses the same test as FillList, so the note and the list agree: the note stays when each
    // kept item would be skipped. A change to one condition needs the same change in the other.
    if (emptyNote)
        emptyNote->SetActive(std::none_of(kept.begin(), kept.end(), [this](const Item& item) {
            return (item.Count() > 0 || showZeroCount) && (!isItemVisible || isItemVisible(item));
        }));
    listRoutine = StartRoutine(FillList(std::move(kept)));
}

// Takes the list by value so that it lives in the coroutine's frame; a reference to the caller's
// local list would dangle after the first wait. Handling one item per frame spreads the cost of
// building views.
Engine::Routine UIStorage::FillList(std::vector<Item> kept) {
    int position = 0;
    for (const Item& item : kept) {
        if ((item.Count() > 0 || showZeroCount) && (!isItemVisible || isItemVisible(item))) {
            if (auto* view = items ? items->GetItem<ItemPrefab>(position, true) : nullptr) {
                view->Init(&item, false, true, true);
                // A view may have been used before, so its old handler goes first; otherwise a tap
                // could select while browsing or fire twice.
                view->OnTapCustom().RemoveAll(this);
                if (mode != StorageMode::Browsing) view->OnTapCustom().Add(this, &UIStorage::LoadOnTap);
            }
        }
        // Skipped items use up a position and a frame too: counts of 4, 0 and 2 with zeros hidden
        // ask for views 0 and 2.
        ++position;
        Engine::NextFrame frame;
        co_await frame;
    }
}

// Without an active picker, or when the entry is not item data, the tap falls back to the hint.
void UIStorage::LoadOnTap(ItemPrefab& view) {
    UILoadGoods* picker = UILoadGoods::Instance();
    auto* entry = dynamic_cast<ItemData*>(view.Entry());
    if (picker && picker->IsActiveAndEnabled() && entry)
        picker->SelectItem(entry);
    else
        view.ShowHint();
}

// Slow at both ends and fast in the middle, made of two quarter circles: 0 gives 0, 0.25 about
// 0.067, 0.5 gives 0.5 and 1 gives 1. The halves need separate formulas, since the second would
// take the root of a negative number for t below 0.5. Expects t from 0 to 1.
double UIStorage::Ease(double t) {
    const double v = 2 * t;
    if (v < 1) return (1 - std::sqrt(1 - v * v)) / 2;
    return (1 + std::sqrt(1 - (v - 2) * (v - 2))) / 2;
}

void UIStorage::ShowFillAnimation(double from, double to) {
    if (from == to) return;
    StopRoutine(barRoutine);
    Storage* storage = TargetStorage();
    const double size = storage ? storage->Size().Value() : 0;
    // The length is 0.2 per unit of change, capped at 2: a change of 4 takes 0.8, and 10 or more
    // takes 2. The size is passed twice because just the fill moves.
    barRoutine = StartRoutine(AnimateBars(from, to, size, size, std::min(std::abs(to - from) * 0.2, 2.0)));
}

// Moves value and size together, so it serves both a changed fill and a changed size. Going from
// 20 to 35, the halfway value 27.5 is shown as 28. A length of 0 skips the loop, so the division
// below never meets a zero.
Engine::Routine UIStorage::AnimateBars(double fromValue, double toValue, double fromSize, double toSize,
                                       double length) {
    Storage* storage = TargetStorage();
    // The bar of an unlimited storage has a fixed position that an animation would overwrite.
    if (!storage || storage->Unlimited) co_return;
    auto& scheduler = Engine::RoutineScheduler::Main();
    double elapsed = 0;
    double last = scheduler.GameTime();
    // Ends once the time is up, without a last set: the bars stand at what the final frame showed.
    while (elapsed < length) {
        const double e = Ease(elapsed / length);
        const double value = Engine::RoundHalfEven(fromValue + (toValue - fromValue) * e);
        const double size = Engine::RoundHalfEven(fromSize + (toSize - fromSize) * e);
        for (const auto& bar : progressBars)
            if (bar) bar->Set(value, size, true);
        Engine::NextFrame frame;
        co_await frame;
        const double now = scheduler.GameTime();
        // Progress follows game time rather than a frame count, so the length does not depend on
        // the frame rate.
        elapsed += now - last;
        last = now;
    }
}

// Here the load stands still and the size moves. With 40 loaded and a size going from 50 to 100,
// the bars show 40 of 75 halfway through.
void UIStorage::ShowUpdateAnimation(double fromSize, double toSize) {
    StopRoutine(barRoutine);
    const Storage* storage = TargetStorage();
    const double load = storage ? storage->CurrentAmount() : 0;
    barRoutine = StartRoutine(AnimateBars(load, load, fromSize, toSize, 3));
}

void UIStorage::OnClose() {
    EntityWindowBase::OnClose();
    // The filter and the custom list belong to one opening; left in place they would hide or
    // replace goods the next time the window is shown.
    isItemVisible = nullptr;
    customItemList.reset();
    Mode(StorageMode::Browsing);
    if (items) items->Clear();
    StopRoutine(listRoutine);
    StopRoutine(barRoutine);
    // Has to come before the name is cleared, because an empty name would make TargetStorage
    // return the first storage and save the fill under the wrong entry.
    if (Storage* storage = TargetStorage()) lastFill[storage->StorageName] = storage->CurrentAmount();
    targetName.clear();
    if (leftButton) leftButton->onClick.Listeners().RemoveAll(this);
    if (rightButton) rightButton->onClick.Listeners().RemoveAll(this);
    // Comes last because it may run the caller's cancel callback, which then finds this window's
    // own state already reset.
    if (loadGoodsWindow) loadGoodsWindow->OnThisClosed();
}

// Links a building to its storage by the name of its entity kind. False tells the caller that
// there is no such storage or that the window did not open.
bool UIStorage::Open(EntityBase* entity) {
    PlayerItems* items = PlayerItems::Current();
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    Storage* storage = items && definition ? items->GetStorage(std::string_view(definition->Name())) : nullptr;
    if (!storage) return false;
    Show(storage);
    return IsOpened();
}

void UIStorage::OnOpen() {
    EntityWindowBase::OnOpen();
    Storage::OnStorageUpdate.Remove(this, &UIStorage::OnStorageUpdated);
    Storage::OnStorageUpdate.Add(this, &UIStorage::OnStorageUpdated);
    // Covers the case without a storage, where ShowStorage is skipped and the name text still has
    // to be emptied.
    Refresh();
    if (Storage* storage = TargetStorage()) ShowStorage(*storage);
    // The arrows step from the first storage to the last and from the last to the first.
    if (leftButton) {
        leftButton->onClick.Listeners().RemoveAll(this);
        leftButton->onClick.Listeners().Add(this, &UIStorage::StepLeft);
    }
    if (rightButton) {
        rightButton->onClick.Listeners().RemoveAll(this);
        rightButton->onClick.Listeners().Add(this, &UIStorage::StepRight);
    }
}

// Reacts to a change in whichever storage, and redraws the heading, bars and price of the shown
// one. The item list is not refilled here.
void UIStorage::OnStorageUpdated(Storage*, Engine::Object*) { Refresh(); }

void UIStorage::Refresh() {
    Storage* storage = TargetStorage();
    if (storeName) storeName->SetText(storage ? ExLocalization::CapitalLocalize(storage->StorageName) : "");
    if (storeDescription && storage) {
        // A storage called "barn" uses "storage_text_barn" if the language has it, and the shared
        // "storage_text" otherwise.
        const std::string own = "storage_text_" + storage->StorageName;
        storeDescription->SetText(Language::Get(Language::Has(own) ? own : std::string("storage_text")));
    }
    if (storeIcon && storage) storeIcon->SetSprite(storage->StorageIcon);
    // While an animation runs the bars are left to it; setting them here would make them jump to
    // the end value for a moment.
    if (storage && !barRoutine.IsRunning()) SetBars(*storage);
    const auto price = storage && !storage->Unlimited ? storage->UpgradePrice() : std::nullopt;
    // While goods are being chosen the picker stands in the enlarge button's place.
    if (extendButton) extendButton->GetNode().SetActive(price.has_value() && mode == StorageMode::Browsing);
    // A storage that cannot grow leaves the button's place to its goods rather than to an empty band.
    if (goodsArea) {
        // The height is remembered once, and growth is added to that value. Adding to the current
        // height instead would make the area taller on each refresh: 400 plus 60 has to stay 460,
        // not become 520.
        if (!goodsHeight) goodsHeight = goodsArea->SizeDelta().y;
        float grow = 0;
        if (extendButton && !price && mode == StorageMode::Browsing)
            if (const auto* button = extendButton->GetComponent<Engine::RectTransform>())
                grow = button->SizeDelta().y + button->AnchoredPosition().y;
        goodsArea->SetSizeDelta({goodsArea->SizeDelta().x, *goodsHeight + grow});
    }
    if (extendPrice && price) {
        const int count = static_cast<int>(price->size());
        extendPrice->Clear(count, true);
        for (int i = 0; i < count; ++i)
            if (auto* entry = extendPrice->GetItem<ItemPrefab>(i, true))
                entry->Init((*price)[static_cast<size_t>(i)].Data(), (*price)[static_cast<size_t>(i)].Count(), false,
                            true, false);
    }
}

void UIStorage::ExtendButton() {
    Storage* storage = TargetStorage();
    // The storage is fetched before closing, since OnClose clears the name and a later lookup
    // would return the first storage.
    Close();
    Extend(storage);
}

void UIStorage::Extend(Storage* storage) {
    PlayerItems* items = PlayerItems::Current();
    if (!storage || !items) return;
    const auto price = storage->UpgradePrice();
    if (!price) return;
    // A video can bring one unit of an item that is short, never a currency.
    std::vector<Item> shortItems;
    // A cost of 5 with 3 held is listed as short; missing currency is left for the purchase step
    // in ExtendStorage.
    for (const Item& cost : *price)
        if (!cost.IsCurrency() && items->ItemCount(cost.id()) < cost.Count()) shortItems.push_back(cost);
    // The upgrade itself is not made here: ExtendStorage is handed over as the callback that
    // carries it out.
    GUIController::StorageUpgradeRequested(*storage, shortItems, StorageObject(*storage), &UIStorage::ExtendStorage);
}

// Tries the upgrade first and turns to a purchase of what is missing if that fails. The purchase
// callback calls this method again, so the upgrade is checked afresh against what the player then
// holds. It uses no window state, as ExtendButton has already closed the window.
void UIStorage::ExtendStorage(Storage& storage, Engine::Node* storageObject) {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    if (items->TryUpgrade(storage, storageObject, nullptr)) return;
    const auto price = storage.UpgradePrice();
    if (!price) return;
    // The storage is found again by name: the purchase may end after another profile was loaded.
    const std::string name = storage.StorageName;
    // The building's object may be gone when the purchase ends, so the callback keeps a Ref and
    // asks it for the node at that time.
    Engine::Ref<Engine::Node> source(storageObject);
    Payment::PurchaseShortage(
        *price,
        [name, source] {
            // If the current player is missing or has no storage of that name, the callback ends
            // without an upgrade.
            PlayerItems* held = PlayerItems::Current();
            if (Storage* again = held ? held->GetStorage(std::string_view(name)) : nullptr)
                ExtendStorage(*again, source.Get());
        },
        nullptr, storageObject, true, std::nullopt);
}

}  // namespace Dravik
