#pragma once
// Buying bundles from the store.
#include <string>
#include <vector>

namespace Dravik {

class GoodBundle;

/// Asks the store to sell a bundle by its shop tag and hands every completed sale, which may arrive on another
/// thread, to the bundle controller on the main thread. A sale that completes before the current player has loaded
/// (one the store finished while the game was closed) waits for the load and is granted once. A sale the store
/// never completes grants nothing; one that fails is told to the player and grants nothing either. The desktop's
/// stand-in store asks the player first, through a message dialog that says it is a test purchase.
class BundleShop {
public:
    /// Routes the store's completed and failed sales and gives the stand-in store its question; runs once per
    /// launch.
    static void Init();
    static void Buy(const GoodBundle& bundle);
    /// Grants a completed sale now, or once the current player has loaded. Main thread.
    static void Deliver(const std::string& productId);
    /// Completed sales that wait for the player to load.
    static const std::vector<std::string>& Waiting() { return waiting; }

private:
    static void GrantWaiting();

    static inline std::vector<std::string> waiting;
};

}  // namespace Dravik
