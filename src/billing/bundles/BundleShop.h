#pragma once
// Buying bundles from the store.

namespace Dravik {

class GoodBundle;

/// Asks the store to sell a bundle by its shop tag and hands every completed sale, which may arrive on another
/// thread, to the bundle controller on the main thread. A sale the store never completes grants nothing.
class BundleShop {
public:
    /// Routes the store's completed sales to the bundle controller; runs once per launch.
    static void Init();
    static void Buy(const GoodBundle& bundle);
};

}  // namespace Dravik
