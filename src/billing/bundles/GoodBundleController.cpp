/*
 * Takes a purchase from product id to saved grant and keeps the bundles' active state. Activate
 * and Deactivate hold isActive, timer and the queued end in step. Only subscriptions and seasonal
 * bundles ever take the active flag here, so a plain bundle raises OnActivate at every purchase.
 */
#include "billing/bundles/GoodBundleController.h"

#include "base/Log.h"
#include "base/Ref.h"
#include "billing/bundles/BundlesController.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "player/Player.h"

namespace Dravik {

void GoodBundleController::Purchase(const std::string& productId) {
    const Engine::Ref<GoodBundle> bundle(BundlesController::GetBundle(productId));
    if (!bundle) {
        Engine::Log::Error("Not found good for " + productId);
        return;
    }
    if (PlayerValue* value = PlayerValue::Current())
        value->RecordPurchase(productId, bundle->Price(), bundle->Currency());
    Activate(*bundle, 0);
    const Engine::Ref<Player> player(Player::Current());
    if (player) player->TrySave(false);
    OnBundlePurchased.Raise(bundle.Get());
    // The save above may be vetoed while the record is already stored: the paid goods must reach the disk too.
    if (player) player->TrySave(true);
}

void GoodBundleController::Activate(GoodBundle& bundle, int64_t remainingSeconds) {
    if (bundle.isSubscribe) {
        if (remainingSeconds <= 0) remainingSeconds = bundle.subscribeTime;
        // A subscription with neither remaining time nor a period of its own does not start and
        // raises nothing.
        if (remainingSeconds <= 0) return;
        bundle.timer = Clocks::time() + remainingSeconds;
        const Engine::Ref<GoodBundle> ending(&bundle);
        Delay::CallInQueueLate(
            [ending] {
                if (ending) Deactivate(*ending);
            },
            Delay::EntryOwner(&bundle), bundle.timer, nullptr, Delay::Priority::Normal);
    }
    // A renewal has already moved the timer and the queued end above; stopping here keeps
    // listeners from applying the same grant twice.
    if (bundle.isActive) return;
    // Set before the event, so listeners that read IsActive see the new state.
    if (bundle.isSubscribe || bundle.isSeasonal) bundle.isActive = true;
    OnActivate.Raise(&bundle);
}

void GoodBundleController::Deactivate(GoodBundle& bundle) {
    // Runs before the active check, so that an inactive bundle is also left with no end pending.
    Delay::RemoveQueue(Engine::Key(&bundle));
    bundle.timer = 0;
    if (!bundle.isActive) return;
    if (bundle.isSubscribe || bundle.isSeasonal) bundle.isActive = false;
    OnDeactivate.Raise(&bundle);
}

void GoodBundleController::ResetStatics() {
    OnBundlePurchased.Clear();
    OnActivate.Clear();
    OnDeactivate.Clear();
}

}  // namespace Dravik
