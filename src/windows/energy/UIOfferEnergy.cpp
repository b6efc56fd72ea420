/*
 * Watches the energy item and offers a store bundle when the energy runs low. An item update leads
 * to CheckShowConditions, which calls Show; that queues a delayed Open, and OnOpen fills the
 * window from the bundle. Three values hold offers back: `shown` for the present shortage,
 * `minTimeShow` for the pause and `buyCount` for the limit. Buy only passes the bundle to the
 * store, and the count moves when OnPurchased hears of the completed purchase.
 */
#include "windows/energy/UIOfferEnergy.h"

#include <algorithm>
#include <climits>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/clock/Clocks.h"
#include "core/numbers/DoubleShortened.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/renewable/RenewableItemBase.h"
#include "items/renewable/RenewableItemManager.h"
#include "items/values/Item.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

DESCRIBE(UIOfferEnergy)

void UIOfferEnergy::Describe(Engine::Type<UIOfferEnergy>& type) {
    type.Field("minimumPercent", &UIOfferEnergy::minimumPercent);
    type.Field("maxBuyCount", &UIOfferEnergy::maxBuyCount);
    type.Field("cooldown", &UIOfferEnergy::cooldown);
    type.Field("cooldownAfterBuying", &UIOfferEnergy::cooldownAfterBuying);
    type.Field("energyData", &UIOfferEnergy::energyData);
    type.Field("buyButton", &UIOfferEnergy::buyButton).Required();
    type.Field("priceText", &UIOfferEnergy::priceText).Required();
    type.Field("countText", &UIOfferEnergy::countText).Required();
    type.Field("bundle", &UIOfferEnergy::bundle);
    type.Method("Buy", &UIOfferEnergy::Buy);
}

void UIOfferEnergy::Initialize() {
    WindowBase::Initialize();
    Engine::Ref<UIOfferEnergy> self(this);
    // Keeps a single subscription under the key when Initialize runs again.
    PlayerData::SerializationUnsubscribe(SaveKey);
    PlayerData::SerializationSubscribe(
        SaveKey,
        [self](Player&) -> std::optional<Engine::JsonValue> {
            if (!self) return std::nullopt;
            // Only the purchase count is saved; `shown` and `minTimeShow` are not part of the
            // section.
            return Engine::JsonValue(Engine::JsonObject{{"bc", static_cast<int64_t>(self->buyCount)}});
        },
        [self](Player&, const Engine::JsonValue* section) {
            if (!self) return;
            const Engine::JsonObject* object = section ? section->TryObject() : nullptr;
            const Engine::JsonValue* stored = object ? object->Find("bc") : nullptr;
            const double count = stored && stored->IsNumber() ? stored->AsNumber() : 0;
            // Clamped as a double before the cast, because converting a double outside the range
            // of int32_t is undefined: 3000000000 becomes INT32_MAX, and a negative value becomes
            // 0.
            self->buyCount = static_cast<int32_t>(std::clamp<double>(count, 0, INT32_MAX));
        },
        PlayerData::Pass::Default, false);
    PlayerItems::ItemUpdatedEventEndGlobal.Add(this, &UIOfferEnergy::OnItemUpdated);
    GoodBundleController::OnBundlePurchased.Add(this, &UIOfferEnergy::OnPurchased);
}

void UIOfferEnergy::OnDestroy() {
    // These signals are shared and do not belong to the window, so it must take itself off them
    // before it goes.
    PlayerItems::ItemUpdatedEventEndGlobal.Remove(this, &UIOfferEnergy::OnItemUpdated);
    GoodBundleController::OnBundlePurchased.Remove(this, &UIOfferEnergy::OnPurchased);
    Delay::RemoveQueue(Engine::Key(static_cast<const Engine::Object*>(this)));
    WindowBase::OnDestroy();
}

void UIOfferEnergy::OnItemUpdated(Player*, int32_t id, double, Engine::Node*, DisplayType, bool) {
    if (id == energyData) CheckShowConditions();
}

// Looked up by tag on each call, so callers must expect null each time.
GoodBundle* UIOfferEnergy::good() const { return BundlesController::GetBundle(bundle); }

GoodBundle* UIOfferEnergy::Offerable() const {
    GoodBundle* offered = good();
    if (!offered) {
        Engine::Log::Warning("The energy offer is not shown: its bundle \"{}\" does not exist", bundle);
        return nullptr;
    }
    if (offered->GetItems().empty()) {
        Engine::Log::Warning("The energy offer is not shown: its bundle \"{}\" has no items", bundle);
        return nullptr;
    }
    return offered;
}

void UIOfferEnergy::CheckShowConditions() {
    // Leaves before `shown` is touched: a recovery of the energy during a pause does not clear it.
    if (buyCount >= maxBuyCount || Clocks::time() < minTimeShow) return;
    RenewableItemBase* renewable = RenewableItemManager::GetRenewableItem(Item::Get(energyData));
    // A maximum of 0 would make the share below a division by zero.
    if (!renewable || renewable->MaxCount() <= 0) return;
    // With the default 20 percent, 5 of 50 is a share of 0.1 and brings the offer, while a full 50
    // of 50 is above the limit and clears `shown` for the next shortage.
    if (renewable->CurrentCount() / renewable->MaxCount() <= minimumPercent / 100) {
        if (!shown) Show(false);
    } else {
        shown = false;
    }
}

void UIOfferEnergy::Show(bool waitWindowsClosed) {
    // Set before the bundle is checked, so a missing bundle is logged once per shortage and not on
    // every energy update.
    shown = true;
    if (!Offerable()) return;
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    // The automatic offer passes false, so its opening does not carry this condition.
    if (waitWindowsClosed) conditions->push_back(std::make_shared<QueueConditionWindows>());
    Engine::Ref<UIOfferEnergy> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->Open(false);
        },
        Delay::EntryOwner(this), 1, conditions);
}

// Repeats the check made in Show, since time passes between queueing and opening.
bool UIOfferEnergy::TryOpen() { return Offerable() != nullptr; }

void UIOfferEnergy::OnOpen() {
    GoodBundle* offered = good();
    if (!offered) return;
    buyButton->onClick.Listeners().Add(this, &UIOfferEnergy::Buy);
    priceText->SetText(offered->PriceText());
    const std::vector<Item> items = offered->GetItems();
    // Shows the amount of the bundle's first item only, so the energy has to come first in it.
    countText->SetText("+" + _DoubleShortenedHelper::ToStringShortened(items.empty() ? 0.0 : items.front().Count()));
}

void UIOfferEnergy::OnClose() {
    buyButton->onClick.Listeners().Remove(this, &UIOfferEnergy::Buy);
    // Every closing starts the pause, including the one in Buy. With a cooldown of 0 the time
    // equals the present and the test in CheckShowConditions lets the next offer through.
    minTimeShow = Clocks::time() + cooldown;
}

void UIOfferEnergy::Buy() {
    GoodBundle* offered = good();
    // Closes before the purchase starts: OnClose writes the ordinary pause first, and a completed
    // purchase then replaces it with `cooldownAfterBuying`. In the other order the closing could
    // overwrite the longer pause.
    Close();
    if (offered) BundleShop::Buy(*offered);
}

void UIOfferEnergy::OnPurchased(GoodBundle* bought) {
    // The signal reports other bundles too. This one counts even when it was bought outside this
    // window.
    if (!bought || bought != good()) return;
    buyCount++;
    minTimeShow = Clocks::time() + cooldownAfterBuying;
}

}  // namespace Dravik
