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

void PaymentService::Complete(const std::string& productId) {
    Purchased handler;
    {
        std::lock_guard guard(lock);
        handler = onPurchased;
    }
    if (handler) handler(productId);
}

void LocalPaymentService::Buy(const std::string& productId) {
    Log::Info("Local store stand-in: " + productId + " is granted without payment");
    Complete(productId);
}

}  // namespace Engine
