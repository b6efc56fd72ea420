/*
 * Fills the trader's shop window with a card per stock entry and carries taps on a card through to
 * a purchase. The window finds the trader of the current player, hooks its purchase and restock
 * events while enabled, and rebuilds the whole list on each of them. A card gets its entry, a buy
 * action and the merge context from the window, and shows price, remaining count and advert state.
 * Buying runs from the card's button to BuyItem and on to the trader. With gotTimer set, the
 * window also shows the time to the next restock and offers a paid speedup.
 */
#include "features/trader/ui/UIMergeShop.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "features/trader/EntityTrader.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemData.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIMergeShopItem)
DESCRIBE(UIMergeShop)

void UIMergeShopItem::Describe(Engine::Type<UIMergeShopItem>& type) {
    type.Field("buyButton", &UIMergeShopItem::buyButton);
    type.Field("infoButton", &UIMergeShopItem::infoButton);
    type.Field("itemImage", &UIMergeShopItem::itemImage);
    type.Field("leftCount", &UIMergeShopItem::leftCount);
    type.Field("priceCount", &UIMergeShopItem::priceCount);
    type.Field("priceImage", &UIMergeShopItem::priceImage);
    type.Field("priceSwitcher", &UIMergeShopItem::priceSwitcher);
    type.Field("adSwitcher", &UIMergeShopItem::adSwitcher);
    type.Field("bankLeftKey", &UIMergeShopItem::bankLeftKey);
    type.Field("bankNoItemsKey", &UIMergeShopItem::bankNoItemsKey);
    type.Field("notLoadedTitleTag", &UIMergeShopItem::notLoadedTitleTag);
    type.Field("notLoadedTag", &UIMergeShopItem::notLoadedTag);
    type.Field("enableRecolor", &UIMergeShopItem::enableRecolor);
    type.Field("activeMaterial", &UIMergeShopItem::activeMaterial);
    type.Field("inactiveMaterial", &UIMergeShopItem::inactiveMaterial);
}

void UIMergeShop::Describe(Engine::Type<UIMergeShop>& type) {
    type.Field("soundOnBuy", &UIMergeShop::soundOnBuy);
    type.Field("timerText", &UIMergeShop::timerText);
    type.Field("items", &UIMergeShop::items).Required();
    type.Field("refreshButton", &UIMergeShop::refreshButton);
    type.Field("refreshLocalTag", &UIMergeShop::refreshLocalTag);
    type.Field("gotTimer", &UIMergeShop::gotTimer);
    type.Field("unlimited", &UIMergeShop::unlimited);
    type.Field("traderData", &UIMergeShop::traderData).Required();
    type.Field("notEnoughMoneyTag", &UIMergeShop::notEnoughMoneyTag);
}

void UIMergeShopItem::Init(const ItemFlaggedPtr& entry, std::function<void()> buyAction, Dravik::MergeContext* context,
                           bool unlimited) {
    item = entry;
    if (!item) return;
    if (itemImage) itemImage->SetSprite(item->Icon());
    Engine::Ref<Dravik::MergeContext> board(context);
    if (buyButton) {
        // Cards are reused, so the last entry's buy action must go before the new one is added;
        // otherwise one tap would run both.
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.Listeners().Add(this, std::move(buyAction));
    }
    if (infoButton) {
        infoButton->onClick.RemoveAllListeners();
        // The hint works on its own copy of the item and a checked board reference, so a tap does
        // not depend on the entry or the board still existing.
        const Item shown(*item);
        infoButton->onClick.Listeners().Add(this, [shown, board] { ShowHint(shown, board.Get()); });
    }
    // A limited entry of 5 with 5 bought has 0 left and takes the no-items text and mode, and with
    // enableRecolor the inactive material. In an unlimited shop the same entry stays on offer.
    const bool boughtOut = item->LeftCount() <= 0 && !unlimited;
    if (enableRecolor && itemImage)
        itemImage->SetMaterial(Materials::Get(boughtOut ? inactiveMaterial : activeMaterial));
    if (leftCount)
        leftCount->SetText(boughtOut ? ExLocalization::Localize(bankNoItemsKey)
                                     : Language::Get(bankLeftKey, {fmt::format("{}", item->LeftCount())}));
    if (priceSwitcher) {
        // A reused card may show another entry's mode: each one is applied whole.
        priceSwitcher->ResetMode();
        // Bought out wins over the advert mode: a spent advert entry shows no items.
        priceSwitcher->Mode(static_cast<int>(boughtOut         ? PriceMode::NoItemsToSellMode
                                             : item->IsAdsMode ? PriceMode::AdsMode
                                                               : PriceMode::PriceMode));
    }
    // Unless a formula sets it, the price covers all that is left and not one piece.
    const Item price = item->PriceItem();
    if (priceCount) priceCount->SetText(fmt::format("{}", price.Count()));
    if (priceImage) priceImage->SetSprite(price.Icon());
    InitAd();
    GUIItem::Init();
}

void UIMergeShopItem::InitAd() {
    if (!adSwitcher) return;
    // Removed before the possible Add below, so a reused card listens once, and a card without an
    // advert does not listen at all.
    AdsDravik::OnVideoReady.Remove(this, &UIMergeShopItem::RefreshAd);
    if (!item || !item->IsAdsMode) {
        adSwitcher->ResetMode();
        adSwitcher->Mode(static_cast<int>(AdMode::Ready));
        return;
    }
    AdsDravik::OnVideoReady.Add(this, &UIMergeShopItem::RefreshAd);
    RefreshAd();
}

void UIMergeShopItem::RefreshAd() {
    if (!item || !item->IsAdsMode) {
        AdsDravik::OnVideoReady.Remove(this, &UIMergeShopItem::RefreshAd);
        if (adSwitcher) adSwitcher->Mode(static_cast<int>(AdMode::Ready));
        return;
    }
    // No video is assumed until shown otherwise. An empty tag or a left count of 0 keeps it so; a
    // non-zero count, negative included, goes on to Ready or Loading by whether the video is
    // ready.
    AdMode mode = AdMode::HasNotVideo;
    if (!item->AdTag.empty() && AdsDravik::GetLeftCount(item->AdTag) != 0)
        mode = AdsDravik::RewardVideoReady(item->AdTag) ? AdMode::Ready : AdMode::Loading;
    if (adSwitcher) {
        adSwitcher->ResetMode();
        adSwitcher->Mode(static_cast<int>(mode));
    }
}

void UIMergeShopItem::Deinit() {
    GUIItem::Deinit();
    item.reset();
    if (buyButton) buyButton->onClick.RemoveAllListeners();
    if (infoButton) infoButton->onClick.RemoveAllListeners();
    AdsDravik::OnVideoReady.Remove(this, &UIMergeShopItem::RefreshAd);
}

void UIMergeShopItem::ShowHint(const Item& shown, Dravik::MergeContext* context) {
    const ElementData* element = ElementDatabase::GetElementDataFromItemData(shown.Data());
    if (!element) return;
    GUIManager* manager = GUIManager::Instance();
    if (auto* window = manager ? manager->GetWindow<MergeItemHintWindow>() : nullptr)
        window->Open(context ? context->Board() : nullptr, element);
}

EntityTrader* UIMergeShop::Trader() {
    // The trader is looked up again while the reference is empty, so one missing at first, for
    // example before a player exists, can still be found later.
    if (trader) return trader.Get();
    Player* player = Player::Current();
    PlayerEntities* registry = player ? EntitiesHelpers::Entities(player) : nullptr;
    if (registry && traderData)
        trader = Engine::Ref<EntityTrader>(dynamic_cast<EntityTrader*>(registry->GetEntity(traderData)));
    return trader.Get();
}

Dravik::MergeContext* UIMergeShop::MergeContext() {
    // Found by type, since the window holds no definition for it. It may stay null; the cards use
    // it just for their hints.
    if (mergeContext) return mergeContext.Get();
    Player* player = Player::Current();
    PlayerEntities* registry = player ? EntitiesHelpers::Entities(player) : nullptr;
    if (registry)
        mergeContext = Engine::Ref<Dravik::MergeContext>(dynamic_cast<Dravik::MergeContext*>(registry->GetEntity(
            [](const EntityBase& entity) { return dynamic_cast<const Dravik::MergeContext*>(&entity); })));
    return mergeContext.Get();
}

bool UIMergeShop::TryOpen() {
    EntityTrader* shown = Trader();
    return shown && shown->IsRepaired();
}

void UIMergeShop::OnOpen() { RefreshItems(); }

void UIMergeShop::OnEnable() {
    WindowBase::OnEnable();
    EntityTrader* shown = Trader();
    if (!shown) return;
    // OnDisable must unhook from the very trader hooked here, and Trader() could by then resolve
    // to another object.
    hooked = Engine::Ref<EntityTrader>(shown);
    shown->OnBought.Add(this, [this](const ItemFlaggedPtr&) { RefreshItems(); });
    // A timed restock while the shop is open replaces every entry: the old ones would buy nothing.
    shown->OnGenerateItems.Add(this, &UIMergeShop::RefreshItems);
    RefreshItems();
    if (gotTimer) {
        Clocks::OnTick.Add(this, &UIMergeShop::RefreshTimer);
        RefreshTimer();
        if (refreshButton) refreshButton->onClick.Listeners().Add(this, &UIMergeShop::OpenRefreshWindow);
    }
}

void UIMergeShop::OnDisable() {
    if (hooked) {
        hooked->OnBought.RemoveAll(Engine::Key(this));
        hooked->OnGenerateItems.RemoveAll(Engine::Key(this));
        Clocks::OnTick.Remove(this, &UIMergeShop::RefreshTimer);
        if (refreshButton) refreshButton->onClick.RemoveAllListeners();
    }
    hooked = {};
    WindowBase::OnDisable();
}

void UIMergeShop::RefreshItems() {
    if (!items) return;
    // Cleared before the trader is looked up, so without a trader the list stays empty and does
    // not show old cards.
    items->Clear();
    EntityTrader* shown = Trader();
    if (!shown) return;
    for (const ItemFlaggedPtr& entry : shown->Items()) {
        auto* view = dynamic_cast<UIMergeShopItem*>(items->GetItem(GUIList::Condition(), true));
        if (!view) continue;
        // The buy action holds a shared pointer to the entry, which keeps it alive even if the
        // trader replaces its stock while the card is up.
        view->Init(
            entry, [this, entry] { BuyItem(entry); }, MergeContext(), unlimited);
    }
}

void UIMergeShop::RefreshTimer() {
    EntityTrader* shown = Trader();
    if (!timerText || !shown) return;
    // Integer division drops part seconds: with 2.9 seconds left the text is made from 2.
    const int64_t seconds =
        (shown->GetClosestRestockTime().Ticks() - Clocks::DateTimeNow().Ticks()) / DateTime::kTicksPerSecond;
    timerText->SetText(Language::SecToTime(static_cast<float>(seconds)));
}

void UIMergeShop::BuyItem(const ItemFlaggedPtr& entry) {
    EntityTrader* shown = Trader();
    // Unlimited shops skip the stock check, so a left count at or below zero does not stop a
    // purchase here.
    if (shown && entry && (unlimited || entry->LeftCount() > 0)) {
        // Copied so that the decline handler does not depend on this window still existing.
        const std::string declined = notEnoughMoneyTag;
        if (shown->Buy(entry, false, &GetNode(), [declined] {
                if (!declined.empty()) Messages::Show(ExLocalization::Localize(declined), 1);
            })) {
            RefreshItems();
            if (!soundOnBuy.empty()) Sound::Play(soundOnBuy, 1, 0, 0);
            return;
        }
    }
    // Reached when the purchase failed or was not tried. Just advert entries report here; a lack
    // of money is left to the handler passed to Buy.
    if (entry && entry->IsAdsMode) Messages::Show(ExLocalization::Localize("no_video"), 1);
}

void UIMergeShop::OpenRefreshWindow() {
    EntityTrader* shown = Trader();
    if (!shown) return;
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddTextLabel(ExLocalization::Localize(refreshLocalTag)));
    // The dialog can outlive the shop or the trader, so its button holds both as checked
    // references. The price on that button is read once, as the dialog is built.
    Engine::Ref<UIMergeShop> self(this);
    Engine::Ref<EntityTrader> restocked(shown);
    list->push_back(GUIController::AddButtonDefault(
        std::string(),
        [self, restocked] {
            if (!restocked) return;
            restocked->BuySpeedup(
                [self] {
                    if (self) self->RefreshItems();
                },
                [] {
                    Messages::Show(ExLocalization::Localize("not_enough_resources"), 1);
                    // Windows are closed before the bank is opened, so that this call does not
                    // close the bank as well.
                    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
                    GUIController::ShowBank(Item::GemID());
                });
        },
        true, Item(Item::GemID(), shown->BuySpeedupPrice())));
    GUIController::ShowDialog(std::string(), list);
}

}  // namespace Dravik
