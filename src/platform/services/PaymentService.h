#pragma once
// The store that takes the player's money for a product.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/Event.h"

namespace Engine {

/// Asks the store to sell a product by its id and reports each completed sale through `SetOnPurchased` and each
/// failed one through `SetOnFailed`, possibly from another thread and possibly in a later run of the game (a sale
/// the store completed while the game was closed). A sale the player cancelled reports nothing. The local stand-in
/// is in use until another service is installed.
class PaymentService {
public:
    using Purchased = std::function<void(const std::string& productId)>;
    using Failed = std::function<void(const std::string& productId, const std::string& reason)>;

    virtual ~PaymentService() = default;

    /// Starts a sale; its completion arrives later through the handler.
    virtual void Buy(const std::string& productId) = 0;
    /// Whether the store will charge for another period of a running subscription.
    virtual bool WillRenew(const std::string& productId) const = 0;
    /// Whether the store has loaded its products; until then its currency is unknown.
    virtual bool IsLoaded() const { return true; }
    /// The ISO 4217 code of the currency the store's prices are in ("RUB"); empty until it has loaded.
    virtual std::string CurrencyCode() const { return "USD"; }
    /// Raised on the main thread when a store has loaded.
    static inline Event<> OnLoaded;

    /// The handler of completed sales; replaces the previous one.
    void SetOnPurchased(Purchased handler);
    /// The handler of failed sales; replaces the previous one.
    void SetOnFailed(Failed handler);

    static PaymentService& Current();
    /// Installs a service; null returns to the local stand-in.
    static void Use(std::shared_ptr<PaymentService> service);

protected:
    /// Hands a completed sale to the handler; safe from any thread.
    void Complete(const std::string& productId);
    /// Hands a sale that did not go through to the handler; safe from any thread.
    void Fail(const std::string& productId, const std::string& reason);

private:
    std::mutex lock;
    Purchased onPurchased;
    Failed onFailed;
};

/// The desktop's store: no money changes hands. Each sale is first put to the player through the confirmation that
/// the interface installs, which says that it is a test purchase; a confirmed sale completes and is logged as a
/// stand-in's sale, a refused one reports nothing. Without a confirmation every sale completes at once. It renews no
/// subscription.
class LocalPaymentService final : public PaymentService, public std::enable_shared_from_this<LocalPaymentService> {
public:
    /// Asks about one sale and answers true to go ahead, exactly once, on the main thread.
    using Confirm = std::function<void(const std::string& productId, std::function<void(bool)> answer)>;

    void Buy(const std::string& productId) override;
    bool WillRenew(const std::string&) const override { return false; }

    /// Replaces the confirmation; an empty one completes every sale at once.
    static void SetConfirm(Confirm confirm);
};

}  // namespace Engine
