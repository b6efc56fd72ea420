#pragma once
// The billing settings of one store build.
#include <string>

#include "base/Ref.h"
#include "core/config/Bundle.h"

namespace Dravik {

/// The billing entry of a store bundle: the store's id of the application and the suffix of every product id of
/// the build. A build without one has no suffix: its product ids are the plain bundle tags.
class BundleDataBilling : public BundleData {
    DESCRIBED(BundleDataBilling, BundleData)

public:
    /// The running build's entry, looked up again on every read while there is none.
    static BundleDataBilling* Current();
    /// The custom suffix when it is not blank, else the name of the owning bundle.
    std::string PaymentSuffix() const;
    /// The link that opens the game's page in the build's store.
    static std::string StoreAppLink();
    /// Forgets the cached entry (tests).
    static void Reset() { current.Reset(); }

    std::string MarketKey;
    std::string CustomPaymentSuffix;

private:
    static inline Engine::Ref<BundleDataBilling> current;
};

/// Finds the billing entry of a store bundle.
class ExBundleDataBilling {
public:
    /// Null for no bundle or a bundle without a billing entry.
    static BundleDataBilling* Store(const Bundle* bundle) {
        return bundle ? bundle->GetData<BundleDataBilling>() : nullptr;
    }
};

}  // namespace Dravik
