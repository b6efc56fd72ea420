/*
 * Finds the billing entry of the running build and derives the product id suffix from it, along
 * with the link to the store page. The entry is cached after the first successful lookup, while a
 * failed one is repeated on the next call. The link follows the platform; the iOS one is built
 * from the entry's MarketKey, the others from the application name.
 */
#include "billing/bundles/BundleDataBilling.h"

#include "base/Describe.h"
#include "core/config/BundleManager.h"
#include "core/config/CurrentBundle.h"
#include "core/tools/StringUtils.h"

namespace Dravik {

DESCRIBE(BundleDataBilling)

void BundleDataBilling::Describe(Engine::Type<BundleDataBilling>& type) {
    type.Field("MarketKey", &BundleDataBilling::MarketKey);
    type.Field("CustomPaymentSuffix", &BundleDataBilling::CustomPaymentSuffix);
}

BundleDataBilling* BundleDataBilling::Current() {
    if (!current) current = Engine::Ref<BundleDataBilling>(ExBundleDataBilling::Store(BundleManager::CurrentBundle()));
    return current.Get();
}

std::string BundleDataBilling::PaymentSuffix() const {
    // With a blank custom suffix and an owning bundle named "com.example.game", the tag "gems"
    // becomes the product id "gems.com.example.game".
    if (!StringUtils::IsBlank(CustomPaymentSuffix)) return CustomPaymentSuffix;
    const Bundle* bundle = Owner();
    return bundle ? bundle->BundleName : std::string();
}

std::string BundleDataBilling::StoreAppLink() {
    const Bundle* bundle = BundleManager::CurrentBundle();
    const std::string application = bundle ? bundle->BundleName : CurrentBundle::identifier();
    switch (CurrentBundle::platform()) {
        case PlatformType::AMAZON: return "https://www.amazon.com/gp/mas/dl/android?p=" + application;
        case PlatformType::BAZAAR: return "https://cafebazaar.ir/app/" + application;
        case PlatformType::IOS: {
            const BundleDataBilling* billing = ExBundleDataBilling::Store(bundle);
            return "https://apps.apple.com/app/id" + (billing ? billing->MarketKey : std::string());
        }
        default: return "https://play.google.com/store/apps/details?id=" + application;
    }
}

}  // namespace Dravik
