#pragma once
// Paying prices in items, with gems for what is missing.
#include <functional>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/queue/Delay.h"
#include "items/ItemEnums.h"
#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"

namespace Dravik {

/// The one place where a price in items is paid. When the player holds everything it is taken; a missing
/// currency sends the player to the bank; any other shortage is offered for gems in a confirmation dialog. The
/// outcome arrives through the accept or decline callback; a price that cannot be taken whole takes nothing and
/// declines. One payment at a time can wait for its dialog.
class Payment {
public:
    using Callback = std::function<void()>;
    using InterceptorDelegate = std::function<bool(int32_t itemId, double itemCount, Engine::Node* obj)>;

    struct BankInterceptor {
        Engine::Key Owner;
        InterceptorDelegate Action;
        Delay::Priority Priority = Delay::Priority::Normal;
    };

    static void Pay(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                    bool showBuyDialog, DisplayType displayType, std::optional<PaymentTag> statTag);
    /// Shows the dialog unless the list is one currency item.
    static void Pay(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj = nullptr,
                    std::optional<PaymentTag> statTag = std::nullopt);
    static void Pay(const Item& item, Callback accept, Callback decline, Engine::Node* obj = nullptr,
                    std::optional<PaymentTag> statTag = std::nullopt);
    static void Pay(const Item& item, Callback accept, Callback decline, Engine::Node* obj, bool showBuyDialog,
                    std::optional<PaymentTag> statTag);
    /// The help form: the subscriber of `OnHelpRequested` decides what happens to a shortage.
    static void PayWithHelp(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                            std::string helpTargetId, std::optional<PaymentTag> statTag);
    /// Buys only the missing amounts for gems and adds them; nothing held is taken.
    static void PurchaseShortage(const std::vector<Item>& items, Callback accept, Callback decline, Engine::Node* obj,
                                 bool showBuyDialog, std::optional<PaymentTag> statTag);

    /// Asks for the buy-for-gems dialog; nothing happens without a dialog to ask.
    static void ShowBuyDialog(const std::vector<Item>& items, Callback onAccept, Callback onDecline, const Item& price,
                              const PaymentTag& statTag);
    static void ShowBuyDialog(const std::vector<Item>& items, Callback onAccept, Callback onDecline, const Item& price,
                              Engine::Node* targetGO, const std::string& helpTargetId, const PaymentTag& statTag);
    static void ShowBank(int32_t itemId, double count, Engine::Node* obj = nullptr,
                         std::optional<PaymentTag> statTag = std::nullopt);
    /// Higher priorities are asked first, equal ones in registration order.
    static void AddBankInterceptor(Engine::Key owner, InterceptorDelegate action, Delay::Priority priority);
    static void RemoveBankInterceptor(Engine::Key owner);

    /// True from a gem payment until half a second later.
    static bool DidPaid() { return didPaid; }
    static void DidPaid(bool value);
    static bool HasPending() { return pending.has_value(); }
    static void ClearCash() { pending.reset(); }

    /// The missing items, their gem price, accept, decline and the tag: asks for the buy-for-gems dialog.
    static inline Engine::Event<const std::vector<Item>&, Callback, Callback, const Item&, const PaymentTag&>
        OnConfirmationRequested;
    static inline Engine::Event<const std::vector<Item>&, Callback, Callback, const Item&, Engine::Node*,
                                const std::string&, const PaymentTag&>
        OnHelpRequested;
    static inline Engine::Event<Callback, Callback, const PaymentTag&> OnPaymentComplete;
    static inline Engine::Event<const std::string&, const Item&> OnSuccessfulPayment;
    static inline Engine::Event<const std::string&, const Item&> OnShowBank;
    static inline Engine::Event<int32_t> OnBankWindowRequested;
    static inline Engine::Event<int32_t, double, Engine::Node*> OnBankWindowRequestedFull;

private:
    struct Pending {
        std::vector<Item> items;
        Callback accept, decline;
        Engine::Ref<Engine::Node> obj;
        bool showBuyDialog = true;
        DisplayType displayType = DisplayType::Normal;
        std::optional<PaymentTag> statTag;
    };

    static bool TryPay(const std::vector<Item>& items, const Item& price, Callback accept, Callback decline,
                       Engine::Node* obj, std::optional<PaymentTag> statTag);
    static void TryPurchaseShortage(const std::vector<Item>& shortage, const Item& price, Callback accept,
                                    Callback decline, Engine::Node* obj, std::optional<PaymentTag> statTag);
    /// Opens the bank for the last short currency and declines; false when no currency is short.
    static bool SendToBankForCurrency(const std::vector<Item>& shortage, Engine::Node* obj, const Callback& decline);
    static void OnItemsUpdate(int32_t id, double count, Engine::Node* obj);
    static void StatPaymentInvoke(const std::optional<PaymentTag>& statTag, const Item& price, bool success);
    static void Call(const Callback& callback) {
        if (callback) callback();
    }

    static inline bool didPaid = false;
    static inline Engine::RoutineHandle didPaidReset;
    static inline std::optional<Pending> pending;
    static inline std::vector<BankInterceptor> interceptors;
};

/// Sends the statistics event of gem payments.
class ItemEvents {
public:
    static void SubscribeEvents();
};

}  // namespace Dravik
