#include "platform/services/PaymentService.h"

#include "base/Log.h"

namespace Engine {

namespace {
std::shared_ptr<PaymentService>& InstalledPaymentService() {
    static std::shared_ptr<PaymentService> service;
    return service;
}
}  // namespace

PaymentService& PaymentService::Current() {
    std::shared_ptr<PaymentService>& service = InstalledPaymentService();
    if (!service) service = std::make_shared<LocalPaymentService>();
    return *service;
}

void PaymentService::Use(std::shared_ptr<PaymentService> service) { InstalledPaymentService() = std::move(service); }

void PaymentService::SetOnPurchased(Purchased handler) {
    std::lock_guard guard(lock);
    onPurchased = std::move(handler);
}

void PaymentService::SetOnFailed(Failed handler) {
    std::lock_guard guard(lock);
    onFailed = std::move(handler);
}

void PaymentService::Fail(const std::string& productId, const std::string& reason) {
    Failed handler;
    {
        std::lock_guard guard(lock);
        // The handler is copied under the lock and called after its release, so it may set
        // handlers or start another purchase without meeting a held lock.
        handler = onFailed;
    }
    Log::Warning("The store could not sell " + productId + ": " + reason);
    if (handler) handler(productId, reason);
}

void PaymentService::Complete(const std::string& productId) {
    Purchased handler;
    {
        std::lock_guard guard(lock);
        handler = onPurchased;
    }
    if (handler) handler(productId);
}

namespace {
LocalPaymentService::Confirm& StandInConfirm() {
    static LocalPaymentService::Confirm confirm;
    return confirm;
}
}  // namespace

void LocalPaymentService::SetConfirm(Confirm confirm) { StandInConfirm() = std::move(confirm); }

void LocalPaymentService::Buy(const std::string& productId) {
    // Works on a copy, so replacing the hook while it runs does not destroy the function being
    // executed.
    const Confirm confirm = StandInConfirm();
    if (!confirm) {
        Log::Info("Local store stand-in: " + productId + " is granted without payment");
        Complete(productId);
        return;
    }
    // The answer may come after another store was installed: the sale then belongs to nobody and is dropped.
    const std::weak_ptr<LocalPaymentService> self = weak_from_this();
    confirm(productId, [self, productId](bool confirmed) {
        const std::shared_ptr<LocalPaymentService> store = self.lock();
        // A refusal and a vanished store end alike: a log line, and neither handler is called.
        if (!confirmed || !store) {
            Log::Info("Local store stand-in: the test purchase of " + productId + " was cancelled");
            return;
        }
        Log::Info("Local store stand-in: " + productId + " is granted without payment");
        // The locked pointer keeps the store alive until the purchase handler has returned, even
        // if that handler installs another store.
        store->Complete(productId);
    });
}

}  // namespace Engine
