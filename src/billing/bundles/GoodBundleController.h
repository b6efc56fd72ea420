#pragma once
// Granting completed purchases and switching bundles on and off.
#include <cstdint>
#include <string>

#include "base/Event.h"
#include "billing/bundles/GoodBundle.h"

namespace Dravik {

/// Grants a completed purchase and runs the bundle states: a plain bundle is never active and grants at every
/// purchase, a subscription runs for its period and ends by a queued call, a seasonal bundle stays active once
/// bought. Listeners apply a grant on `OnActivate` and take it back on `OnDeactivate`. Main thread only.
class GoodBundleController {
public:
    /// Records, grants and saves the purchase of a product id; an unknown id is logged and changes nothing.
    static void Purchase(const std::string& productId);
    /// Starts the bundle; for a subscription a new period of `remainingSeconds` (its full period when 0 or less)
    /// counts from now and replaces the end queued before.
    static void Activate(GoodBundle& bundle, int64_t remainingSeconds);
    static void Deactivate(GoodBundle& bundle);
    /// Forgets every handler (tests, restarts).
    static void ResetStatics();

    /// After a completed purchase was granted and saved.
    static inline Engine::Event<GoodBundle*> OnBundlePurchased;
    static inline Engine::Event<GoodBundle*> OnActivate;
    static inline Engine::Event<GoodBundle*> OnDeactivate;
};

}  // namespace Dravik
