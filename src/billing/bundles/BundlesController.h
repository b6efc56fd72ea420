#pragma once
// Finding bundles by tag.
#include <functional>
#include <string>
#include <vector>

#include "billing/bundles/GoodBundle.h"

namespace Dravik {

/// The registry front through which every feature finds a bundle by its tag or shop tag. The bonus manager fills
/// it at start; before that every lookup answers none.
class BundlesController {
public:
    using Lookup = std::function<GoodBundle*(const std::string& tag)>;

    /// None when no lookup is registered or the tag names no bundle.
    static GoodBundle* GetBundle(const std::string& tag);
    /// The shop tags of the bundles of `list`, in order; built once, on the first read after `list` was set.
    static const std::vector<std::string>& ShopTags();
    /// True while the bundle's subscription runs and the store will not renew it for another period.
    static bool NextPeriodUnavailableForBundle(const GoodBundle* bundle);
    /// Forgets the lookup and the lists (tests, restarts).
    static void ResetStatics();

    static inline Lookup GetBundleByID;
    /// The tags of the bundles that are not seasonal.
    static inline std::vector<std::string> list;
    static inline std::vector<std::string> Tags;
};

}  // namespace Dravik
