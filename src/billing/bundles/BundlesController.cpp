/*
 * Looks bundles up through a replaceable function and derives their shop tags from the registered
 * tags.
 */
#include "billing/bundles/BundlesController.h"

#include "platform/services/PaymentService.h"

namespace Dravik {

GoodBundle* BundlesController::GetBundle(const std::string& tag) {
    return GetBundleByID ? GetBundleByID(tag) : nullptr;
}

const std::vector<std::string>& BundlesController::ShopTags() {
    if (Tags.empty()) {
        // A tag that names no bundle is skipped, so Tags can be shorter than list. An empty result
        // is not remembered and is built again on the next read.
        for (const std::string& tag : list) {
            if (const GoodBundle* bundle = GetBundle(tag)) Tags.push_back(bundle->ShopTag());
        }
    }
    return Tags;
}

bool BundlesController::NextPeriodUnavailableForBundle(const GoodBundle* bundle) {
    if (!bundle || !bundle->IsSubscribe() || !bundle->IsActive()) return false;
    return !Engine::PaymentService::Current().WillRenew(bundle->ShopTag());
}

void BundlesController::ResetStatics() {
    GetBundleByID = nullptr;
    list.clear();
    Tags.clear();
}

}  // namespace Dravik
