/*
 * Lets the player put goods from storage into a free selling slot of the trader, and shows how the
 * running sale stands. A click runs Offer, which picks a starting good, closes the shop and hands
 * the storage window a pointer to `choice` together with its callbacks. Accepting leads to Chosen,
 * which loads the slot and clears `choice`; the other way out goes straight to Reopen. The state
 * text is worked out afresh by Refresh on the trader's events and on each clock tick.
 */
#include "features/trader/ui/UITraderSale.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "features/trader/EntityTrader.h"
#include "features/trader/ui/UIMergeShop.h"
#include "gui/GUIManager.h"
#include "items/PlayerItems.h"
#include "items/storage/Storage.h"
#include "player/Player.h"
#include "windows/storage/UIStorage.h"

namespace Dravik {

DESCRIBE(UITraderSale)

void UITraderSale::Describe(Engine::Type<UITraderSale>& type) {
    // Only the trader data and the button are required; the text and the shop may be left unset,
    // so the methods test them before use.
    type.Field("traderData", &UITraderSale::traderData).Required();
    type.Field("sellButton", &UITraderSale::sellButton).Required();
    type.Field("stateText", &UITraderSale::stateText);
    type.Field("shop", &UITraderSale::shop);
    type.Field("idleKey", &UITraderSale::idleKey);
    type.Field("awayKey", &UITraderSale::awayKey);
    type.Field("readyKey", &UITraderSale::readyKey);
    type.Field("fullKey", &UITraderSale::fullKey);
    type.Field("nothingKey", &UITraderSale::nothingKey);
}

// The trader is looked up again on each call, so callers must accept null: no current player, no
// registry, no traderData, or an entity of another class behind that data all end there.
EntityTrader* UITraderSale::Trader() const {
    Player* player = Player::Current();
    PlayerEntities* registry = player ? EntitiesHelpers::Entities(player) : nullptr;
    return registry && traderData ? dynamic_cast<EntityTrader*>(registry->GetEntity(traderData)) : nullptr;
}

void UITraderSale::OnEnable() {
    if (sellButton) sellButton->onClick.Listeners().Add(this, &UITraderSale::Offer);
    if (EntityTrader* trader = Trader()) {
        // Keeps the very trader subscribed to, so that OnDisable unsubscribes from the same object
        // whatever Trader() finds by then.
        hooked = Engine::Ref<EntityTrader>(trader);
        trader->OnItemUpdate.Add(this, &UITraderSale::Refresh);
        trader->OnAvailable.Add(this, &UITraderSale::Refresh);
        // The lambda drops the item that Refresh has no use for. It is registered under `this`,
        // which is the key OnDisable removes it by.
        trader->OnGotReward.Add(this, [this](const Item&) { Refresh(); });
    }
    // Outside the trader check on purpose of the countdown, which moves only by these ticks; they
    // also show a trader that turns up after the panel was enabled.
    Clocks::OnTick.Add(this, &UITraderSale::Refresh);
    Refresh();
}

void UITraderSale::OnDisable() {
    if (sellButton) sellButton->onClick.Listeners().RemoveAll(Engine::Key(this));
    if (hooked) {
        hooked->OnItemUpdate.RemoveAll(Engine::Key(this));
        hooked->OnAvailable.RemoveAll(Engine::Key(this));
        hooked->OnGotReward.RemoveAll(Engine::Key(this));
    }
    hooked = {};
    Clocks::OnTick.Remove(this, &UITraderSale::Refresh);
}

// Gives the lowest free index, a null entry being a free slot: {taken, null, null} gives 1, and -1
// means that all are taken. The slots are refreshed first, so the answer is not read from an
// earlier state.
int UITraderSale::FreeSlot(EntityTrader& trader) const {
    trader.RefreshSellingSlots();
    const auto& slots = trader.SellingSlots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) return static_cast<int>(i);
    return -1;
}

void UITraderSale::Refresh() {
    EntityTrader* trader = Trader();
    if (!stateText) return;
    if (!trader) {
        stateText->SetText(std::string());
        return;
    }
    // Tested before the goods being sold, so a waiting reward wins over the countdown when both
    // hold.
    if (trader->IsPendingReward()) {
        stateText->SetText(ExLocalization::Localize(readyKey));
        return;
    }
    if (!trader->GetItemsBeeingSold().empty()) {
        // Whole seconds, with the fraction cut off: 90.7 seconds left are shown as 90.
        const int64_t seconds =
            (trader->NextAvailable().Ticks() - Clocks::DateTimeNow().Ticks()) / DateTime::kTicksPerSecond;
        stateText->SetText(Language::Get(awayKey, {Language::SecToTime(static_cast<float>(seconds))}));
        return;
    }
    stateText->SetText(ExLocalization::Localize(idleKey));
}

void UITraderSale::Offer() {
    EntityTrader* trader = Trader();
    GUIManager* manager = GUIManager::Instance();
    UIStorage* storage = manager ? manager->GetWindow<UIStorage>() : nullptr;
    if (!trader || !storage) return;
    // The index is settled here and captured by value below; Chosen loads this slot and does not
    // search again.
    const int slot = FreeSlot(*trader);
    if (slot < 0) {
        Messages::Show(ExLocalization::Localize(fullKey), 1.5f);
        return;
    }
    // The storage window opens on the storage of the first good the trader takes, chosen already.
    choice = Item();
    if (PlayerItems* held = PlayerItems::Current()) {
        for (Storage& kept : held->Storages) {
            for (const Item& good : kept.GetItems()) {
                if (good.Count() <= 0 || trader->GetMaxSellCount(good.Data()) <= 0) continue;
                // Only the kind of good is set, with a count of 0. Chosen loads nothing while the
                // count stays there, so the amount has to come from the picker.
                choice = Item(good.id(), 0);
                break;
            }
            // The inner break leaves just one storage's goods; this one ends the search over the
            // storages as well.
            if (choice.Data()) break;
        }
    }
    if (!choice.Data()) {
        Messages::Show(ExLocalization::Localize(nothingKey), 1.5f);
        return;
    }
    // Comes after both toasts, so a refused offer leaves the shop open.
    if (shop) shop->Close();
    // The callbacks run after this method has returned, so they hold refs and test them instead of
    // using raw pointers.
    Engine::Ref<UITraderSale> self(this);
    Engine::Ref<EntityTrader> buyer(trader);
    // What is already in the slots counts against the trader's limit for that good.
    auto loaded = [buyer](const ItemData* item, const Item&) {
        // Adds up the slots of the same good whose timers still run: 3 and 2 of it give 5, while a
        // slot whose timer was reached adds nothing.
        double count = 0;
        if (!buyer || !item) return count;
        for (const ItemTimedPtr& taken : buyer->SellingSlots())
            if (taken && taken->Data() == item && !taken->TimerReached()) count += taken->Count();
        return count;
    };
    storage->GetItem(
        &choice,
        [self, slot] {
            if (self) self->Chosen(slot);
        },
        [self] {
            if (self) self->Reopen();
        },
        [buyer](const ItemData* item) { return buyer ? static_cast<double>(buyer->GetMaxSellCount(item)) : 0.0; },
        [buyer](const Item& item) { return buyer ? buyer->GetSellPrice(item) : Item(); }, loaded);
    // The tab of the chosen good, so that the goods beside it are the ones of its kind.
    for (size_t i = 0; i < storage->Categories.size(); ++i) {
        // The first category that contains the good wins.
        if (!choice.Data() || !storage->Categories[i].IsContained(*choice.Data())) continue;
        storage->ChangeCategory(static_cast<int>(i));
        break;
    }
}

void UITraderSale::Chosen(int slot) {
    // With no trader, no good or a count of 0 nothing is loaded, yet the storage window still
    // closes and the shop comes back.
    if (EntityTrader* trader = Trader(); trader && choice.Data() && choice.Count() > 0)
        trader->SellingLoad(slot, &choice);
    // Cleared once loaded, so the same choice cannot be loaded a second time.
    choice = Item();
    GUIManager* manager = GUIManager::Instance();
    if (UIStorage* storage = manager ? manager->GetWindow<UIStorage>() : nullptr) storage->Close();
    Reopen();
}

void UITraderSale::Reopen() {
    if (shop) shop->OpenWindowQueued(Delay::Priority::Normal);
}

}  // namespace Dravik
