/*
 * Connects the payment service to the bundle controller. A completed sale travels from the store's
 * callback through Delay::Call to Deliver, which grants it at once or puts it in the waiting list;
 * the end of the current player's load empties that list. Failed sales take the same delayed route
 * to a dialog. Init sets up the whole path.
 */
#include "billing/bundles/BundleShop.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundle.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/queue/Delay.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "items/definitions/ItemData.h"
#include "items/values/Item.h"
#include "platform/services/PaymentService.h"
#include "player/Player.h"

namespace Dravik {

namespace {
// "Energy ×100, Gems ×80": what a bundle grants, in the player's language and in a form no language declines.
std::string GoodsText(GoodBundle& bundle) {
    std::string text;
    for (const Item& item : bundle.GetItems()) {
        const ItemData* entry = Item::Get(item.id());
        if (!text.empty()) text += ", ";
        text += fmt::format("{} ×{}", entry ? ExLocalization::Localize(entry->Name()) : std::string(), item.Count());
    }
    return text;
}

// The stand-in store's question before each sale: it says that nothing is paid, and only "Buy" goes ahead.
void ConfirmTestPurchase(const std::string& productId, std::function<void(bool)> answer) {
    // A product id that names no bundle is shown as it stands with an empty price, so the question
    // can still be asked.
    GoodBundle* bundle = BundlesController::GetBundle(productId);
    const std::string goods = bundle ? GoodsText(*bundle) : productId;
    const std::string price = bundle ? bundle->PriceText() : std::string();
    // Button 0 is the first label in the list below, so the order of the labels decides which
    // press counts as consent.
    Messages::ShowDialog(Language::Get("store_test_title"), [answer](int32_t pressed) { answer(pressed == 0); },
                         Language::Get("store_test_text", goods, price),
                         {Language::Get("store_test_buy"), Language::Get("cancel")});
}
// Says that a sale did not go through; nothing was taken and nothing is granted.
void TellPurchaseFailed() {
    Messages::ShowDialog(Language::Get("bank_purchase_failed_title"), [](int32_t) {},
                         Language::Get("bank_purchase_failed_text"), {Language::Get("ok")});
}

bool CanGrantNow() {
    const Player* player = Player::Current();
    return player && player->Loaded();
}

const Engine::Key kWaitingSalesOwner("BundleShop");
}  // namespace

void BundleShop::Init() {
    waiting.clear();
    Engine::PaymentService& store = Engine::PaymentService::Current();
    // The callback may come on another thread, so the work is deferred; the id is captured by
    // value because the reference need not outlive the callback.
    store.SetOnPurchased([](const std::string& productId) { Delay::Call([productId] { Deliver(productId); }); });
    store.SetOnFailed([](const std::string&, const std::string&) { Delay::Call(TellPurchaseFailed); });
    Engine::LocalPaymentService::SetConfirm(ConfirmTestPurchase);
    // Removing by key first leaves one load handler even if Init runs again.
    Player::OnLoadFinished.RemoveAll(kWaitingSalesOwner);
    Player::OnLoadFinished.Add(kWaitingSalesOwner, [](Player* player, bool) {
        // The event passes the player it concerns, and a load of anyone but the current player
        // must not release the sales.
        if (player == Player::Current()) GrantWaiting();
    });
}

void BundleShop::Deliver(const std::string& productId) {
    if (!CanGrantNow()) {
        Engine::Log::Info("A completed sale of " + productId + " waits for the player to load");
        waiting.push_back(productId);
        return;
    }
    GoodBundleController::Purchase(productId);
}

void BundleShop::GrantWaiting() {
    if (!CanGrantNow()) return;
    // Empties the list before granting, so a nested call made by a purchase handler finds nothing
    // to grant twice, and a sale added meanwhile does not disturb the loop.
    const std::vector<std::string> sales = std::exchange(waiting, {});
    for (const std::string& productId : sales) GoodBundleController::Purchase(productId);
}

// Only starts the sale; the outcome comes back through the callbacks set in Init.
void BundleShop::Buy(const GoodBundle& bundle) { Engine::PaymentService::Current().Buy(bundle.ShopTag()); }

}  // namespace Dravik
