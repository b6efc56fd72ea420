#pragma once
// Buying bundles from the store.

namespace Dravik {

class GoodBundle;

/// Asks the store to sell a bundle by its shop tag and hands every completed sale, which may arrive on another
/// thread, to the bundle controller on the main thread. A sale the store never completes grants nothing. The
/// desktop's stand-in store asks the player first, through a message dialog that says it is a test purchase.
class BundleShop {
public:
    /// Routes the store's completed sales to the bundle controller and gives the stand-in store its question; runs
    /// once per launch.
    static void Init();
    static void Buy(const GoodBundle& bundle);
};

}  // namespace Dravik
