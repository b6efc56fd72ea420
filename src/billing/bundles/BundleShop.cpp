#include "billing/bundles/BundleShop.h"

#include <string>

#include "billing/bundles/GoodBundle.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/queue/Delay.h"
#include "platform/services/PaymentService.h"

namespace Dravik {

void BundleShop::Init() {
    Engine::PaymentService::Current().SetOnPurchased(
        [](const std::string& productId) { Delay::Call([productId] { GoodBundleController::Purchase(productId); }); });
}

void BundleShop::Buy(const GoodBundle& bundle) { Engine::PaymentService::Current().Buy(bundle.ShopTag()); }

}  // namespace Dravik
