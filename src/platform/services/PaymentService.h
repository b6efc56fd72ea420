#pragma once
// The store that takes the player's money for a product.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {

/// Asks the store to sell a product by its id and reports each completed sale through `SetOnPurchased`, possibly
/// from another thread. A refused or cancelled sale reports nothing. The local stand-in is in use until another
/// service is installed.
class PaymentService {
public:
    using Purchased = std::function<void(const std::string& productId)>;

    virtual ~PaymentService() = default;

    /// Starts a sale; its completion arrives later through the handler.
    virtual void Buy(const std::string& productId) = 0;
    /// Whether the store will charge for another period of a running subscription.
    virtual bool WillRenew(const std::string& productId) const = 0;

    /// The handler of completed sales; replaces the previous one.
    void SetOnPurchased(Purchased handler);

    static PaymentService& Current();
    /// Installs a service; null returns to the local stand-in.
    static void Use(std::shared_ptr<PaymentService> service);

protected:
    /// Hands a completed sale to the handler; safe from any thread.
    void Complete(const std::string& productId);

private:
    std::mutex lock;
    Purchased onPurchased;
};

/// The desktop's store: every sale completes at once without money changing hands, and is logged as a stand-in's
/// sale. It renews no subscription.
class LocalPaymentService final : public PaymentService {
public:
    void Buy(const std::string& productId) override;
    bool WillRenew(const std::string&) const override { return false; }
};

}  // namespace Engine
