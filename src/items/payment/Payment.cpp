/*
 * Takes a cost from the current player and turns what is missing into a gem price. Pay removes the
 * items if all are held; otherwise missing currency leads to the bank and a decline, and anything
 * else is settled by TryPay, directly or once a dialog accepts. The unfinished payment is kept in
 * `pending`, and an item change that touches it runs Pay again. PurchaseShortage buys the missing
 * part without spending the cost. Too few gems lead to ShowBank, which asks the interceptors
 * before requesting the window.
 */
#include "items/payment/Payment.h"

#include <algorithm>

#include "base/Log.h"
#include "core/helpers/ExRoutine.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/pricing/GamePricing.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {
Item GemPrice(const std::vector<Item>& shortage) { return Item(Item::Gem(), GamePricing::ItemPrice(shortage)); }

Engine::Routine ResetDidPaid() {
    co_await Engine::Seconds(0.5f);
    Payment::DidPaid(false);
}
}  // namespace

void Payment::Pay(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                  bool showBuyDialog, DisplayType displayType, std::optional<PaymentTag> statTag) {
    ClearCash();
    PlayerItems* held = PlayerItems::Current();
    if (!held) {
        Call(decline);
        return;
    }
    const auto shortage = held->NotEnought(items);
    if (!shortage) {
        if (!held->RemoveItems(&items, obj, displayType)) {
            Call(decline);
        } else {
            OnPaymentComplete.Raise(accept, decline, statTag.value_or(PaymentTag()));
            Call(accept);
        }
    } else {
        // Comes before `pending` is assigned, so a payment sent to the bank is declined and not
        // recorded for a retry.
        if (SendToBankForCurrency(*shortage, obj, decline)) return;
        pending = Pending{items, accept, decline, Engine::Ref<Engine::Node>(obj), showBuyDialog, displayType, statTag};
        const Item gemPrice = GemPrice(*shortage);
        if (!showBuyDialog) {
            ClearCash();
            TryPay(items, gemPrice, accept, decline, obj, statTag);
        } else {
            // The dialog may answer much later, so the closure keeps a Ref and fetches the node at
            // that time instead of holding a raw pointer that could dangle.
            Engine::Ref<Engine::Node> source(obj);
            Callback onAccept = [items, gemPrice, accept, decline, source, statTag] {
                ClearCash();
                TryPay(items, gemPrice, accept, decline, source.Get(), statTag);
            };
            Callback onDecline = [decline] {
                ClearCash();
                Call(decline);
            };
            ShowBuyDialog(*shortage, onAccept, onDecline, gemPrice, statTag.value_or(PaymentTag()));
        }
    }
    // Removing first keeps a single handler under this key however often Pay runs; the early
    // returns above leave before this point.
    PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key("Payment"));
    PlayerItems::OnGlobalItemsUpdate.Add(Engine::Key("Payment"), &Payment::OnItemsUpdate);
}

void Payment::Pay(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                  std::optional<PaymentTag> statTag) {
    // A cost of one currency asks for no dialog, since a shortage of it goes to the bank before a
    // dialog could open.
    const bool dialog = !(items.size() == 1 && items.front().IsCurrency());
    Pay(items, std::move(accept), std::move(decline), obj, dialog, DisplayType::Normal, std::move(statTag));
}

void Payment::Pay(const Item& item, Callback accept, Callback decline, Engine::Node* obj,
                  std::optional<PaymentTag> statTag) {
    Pay(std::vector<Item>{item}, std::move(accept), std::move(decline), obj, std::move(statTag));
}

void Payment::Pay(const Item& item, Callback accept, Callback decline, Engine::Node* obj, bool showBuyDialog,
                  std::optional<PaymentTag> statTag) {
    Pay(std::vector<Item>{item}, std::move(accept), std::move(decline), obj, showBuyDialog, DisplayType::Normal,
        std::move(statTag));
}

// Hands both callbacks to the help dialog unchanged: TryPay is not part of this path, so accepting
// there takes nothing here, and no payment is kept for a retry.
void Payment::PayWithHelp(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                          std::string helpTargetId, std::optional<PaymentTag> statTag) {
    PlayerItems* held = PlayerItems::Current();
    if (!held) return Call(decline);
    const auto shortage = held->NotEnought(items);
    if (!shortage) {
        return held->RemoveItems(&items, obj, DisplayType::Normal) ? Call(accept) : Call(decline);
    }
    if (SendToBankForCurrency(*shortage, obj, decline)) return;
    ShowBuyDialog(*shortage, accept, decline, GemPrice(*shortage), obj, helpTargetId, statTag.value_or(PaymentTag()));
}

// Buys only what is missing and leaves the cost unspent: needing 10 and holding 4, the player pays
// gems for 6 and ends up with 10. If nothing is missing, accept is called at once.
void Payment::PurchaseShortage(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                               bool showBuyDialog, std::optional<PaymentTag> statTag) {
    PlayerItems* held = PlayerItems::Current();
    if (!held) return Call(decline);
    const auto shortage = held->NotEnought(items);
    if (!shortage) return Call(accept);
    if (SendToBankForCurrency(*shortage, obj, decline)) return;
    const Item gemPrice = GemPrice(*shortage);
    if (!showBuyDialog) return TryPurchaseShortage(*shortage, gemPrice, accept, decline, obj, statTag);
    const std::vector<Item> missing = *shortage;
    Engine::Ref<Engine::Node> source(obj);
    Callback onAccept = [missing, gemPrice, accept, decline, source, statTag] {
        TryPurchaseShortage(missing, gemPrice, accept, decline, source.Get(), statTag);
    };
    ShowBuyDialog(missing, onAccept, decline, gemPrice, statTag.value_or(PaymentTag()));
}

void Payment::ShowBuyDialog(const std::vector<Item>& items, Callback onAccept, Callback onDecline, const Item& price,
                            const PaymentTag& statTag) {
    if (!OnConfirmationRequested.Empty()) OnConfirmationRequested.Raise(items, onAccept, onDecline, price, statTag);
}

void Payment::ShowBuyDialog(const std::vector<Item>& items, Callback onAccept, Callback onDecline, const Item& price,
                            Engine::Node* targetGO, const std::string& helpTargetId, const PaymentTag& statTag) {
    if (!OnHelpRequested.Empty())
        OnHelpRequested.Raise(items, onAccept, onDecline, price, targetGO, helpTargetId, statTag);
}

bool Payment::SendToBankForCurrency(const std::vector<Item>& shortage, Engine::Node* obj, const Callback& decline) {
    // Looks from the end, so with two currencies missing only the last one opens the bank.
    // Returning true tells the caller to stop, as decline has already been called.
    for (auto item = shortage.rbegin(); item != shortage.rend(); ++item) {
        if (!item->IsCurrency()) continue;
        ShowBank(item->id(), item->Count(), obj);
        Call(decline);
        return true;
    }
    return false;
}

bool Payment::TryPay(const std::vector<Item>& items, const Item& price, Callback accept, Callback decline,
                     Engine::Node* obj, std::optional<PaymentTag> statTag) {
    PlayerItems* held = PlayerItems::Current();
    bool success = false;
    if (held && held->CanRemoveItem(&price)) {
        // What the player holds is consumed and the gems pay for the rest; all of it must be takeable first.
        std::vector<Item> taken;
        // For a cost of 5 A and 3 B with 2 A and 3 B held, the list becomes 2 A and 3 B, and the
        // gem price covers the other 3 A.
        for (const Item& item : items)
            taken.emplace_back(item.id(), std::min(held->ItemCount(item.id()), item.Count()));
        std::vector<Item> whole = taken;
        // The price joins the same check because it is removed as well; testing before the first
        // removal means that nothing has been taken when the answer is a decline.
        whole.push_back(price);
        if (held->CanTakeItems(whole)) {
            DidPaid(true);
            held->RemoveItem(&price, obj, DisplayType::Normal);
            for (const Item& item : taken) held->RemoveItem(&item, obj, DisplayType::Normal);
            OnPaymentComplete.Raise(accept, decline, statTag.value_or(PaymentTag()));
            Call(accept);
            success = true;
        } else {
            Call(decline);
        }
    } else {
        // Asks the bank for the gap alone: a price of 30 with 12 held gives 18, and without a
        // player it is the full price.
        const double missing = held ? std::max(price.Count() - held->ItemCount(price.id()), 0.0) : price.Count();
        ShowBank(Item::GemID(), missing, obj);
        Call(decline);
    }
    StatPaymentInvoke(statTag, price, success);
    return success;
}

void Payment::TryPurchaseShortage(const std::vector<Item>& shortage, const Item& price, Callback accept,
                                  Callback decline, Engine::Node* obj, std::optional<PaymentTag> statTag) {
    PlayerItems* held = PlayerItems::Current();
    if (held && held->CanRemoveItem(&price) && held->CanTakeItems({price})) {
        DidPaid(true);
        held->RemoveItem(&price, obj, DisplayType::Normal);
        held->AddItems(&shortage, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
        Call(accept);
        StatPaymentInvoke(statTag, price, true);
        return;
    }
    const double missing = held ? std::max(price.Count() - held->ItemCount(price.id()), 0.0) : price.Count();
    ShowBank(Item::GemID(), missing, obj);
    Call(decline);
    StatPaymentInvoke(statTag, price, false);
}

// Runs the kept payment again with a fresh shortage when one of its items changes. If 6 of 10 were
// missing and 6 arrive, Pay now takes the held items and needs no gems.
void Payment::OnItemsUpdate(int32_t id, double, Engine::Node*) {
    if (!pending) return;
    const bool concerned =
        std::any_of(pending->items.begin(), pending->items.end(), [id](const Item& item) { return item.id() == id; });
    if (!concerned) return;
    PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key("Payment"));
    // A copy is needed because Pay takes the items by reference and can assign `pending` itself
    // while it still uses them.
    Pending again = *pending;
    Pay(again.items, again.accept, again.decline, again.obj.Get(), again.showBuyDialog, again.displayType,
        again.statTag);
}

void Payment::ShowBank(int32_t itemId, double count, Engine::Node* obj, std::optional<PaymentTag>) {
    // The index moves on only past an entry that did not handle the request; after an erase the
    // next entry already sits at `i`. An empty action is thrown as an exception so that it is
    // dropped the same way, and the first interceptor that handles the request keeps the window
    // events from being raised.
    for (size_t i = 0; i < interceptors.size();) {
        bool handled = false;
        try {
            if (!interceptors[i].Action) throw std::runtime_error("a bank interceptor without an action");
            handled = interceptors[i].Action(itemId, count, obj);
        } catch (const std::exception& e) {
            Engine::Log::Error("A bank interceptor failed and was dropped: {}", e.what());
            interceptors.erase(interceptors.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (handled) return;
        ++i;
    }
    OnBankWindowRequested.Raise(itemId);
    OnBankWindowRequestedFull.Raise(itemId, count, obj);
}

void Payment::AddBankInterceptor(Engine::Key owner, InterceptorDelegate action, Delay::Priority priority) {
    // Keeps the entries from highest to lowest priority, equal ones in order of arrival: adding a
    // 2 to 3, 2, 1 puts it just before the 1. ShowBank asks them in this order.
    auto at = std::find_if(interceptors.begin(), interceptors.end(),
                           [priority](const BankInterceptor& entry) { return entry.Priority < priority; });
    interceptors.insert(at, BankInterceptor{owner, std::move(action), priority});
}

void Payment::RemoveBankInterceptor(Engine::Key owner) {
    auto at = std::find_if(interceptors.begin(), interceptors.end(),
                           [owner](const BankInterceptor& entry) { return entry.Owner == owner; });
    if (at != interceptors.end()) interceptors.erase(at);
}

void Payment::DidPaid(bool value) {
    didPaid = value;
    // Returning on false keeps the reset routine from scheduling itself again. Without a current
    // player no reset is started, and the flag stays set until a later call clears it.
    if (!value) return;
    if (Dravik::Player* player = Player::Current()) ExRoutine::StartRoutine(*player, ResetDidPaid(), didPaidReset);
}

void Payment::StatPaymentInvoke(const std::optional<PaymentTag>& statTag, const Item& price, bool success) {
    const std::string tag = statTag ? statTag->GetTag() : PaymentTag("undefined").GetTag();
    (success ? OnSuccessfulPayment : OnShowBank).Raise(tag, price);
}

void ItemEvents::SubscribeEvents() {
    // Removing the key first lets this run repeatedly without reporting one payment twice.
    Payment::OnSuccessfulPayment.RemoveAll(Engine::Key("ItemEvents"));
    Payment::OnSuccessfulPayment.Add(Engine::Key("ItemEvents"), [](const std::string& tag, const Item&) {
        Statistics::SetEvent(StatEvent::GEM, std::vector<StatParameter>{StatParameter(tag)});
    });
}

}  // namespace Dravik
