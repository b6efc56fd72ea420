/*
 * Switches the block on interstitial ads as ad-block bonuses come and go. Activating one sets it
 * at once; deactivating one lifts it only when a scan of the registry finds no other active.
 */
#include "billing/bonuses/BonusAutoAdBlock.h"

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"

namespace Dravik {

DESCRIBE(BonusAutoAdBlock)

void BonusAutoAdBlock::Describe(Engine::Type<BonusAutoAdBlock>&) {}

void BonusAutoAdBlock::Activate(int32_t n) {
    Bonus::Activate(n);
    if (SetInterstitialBlock) SetInterstitialBlock(true);
}

void BonusAutoAdBlock::DeActivate(int32_t n) {
    // The level must drop before AnyActive runs, or this bonus could still count itself as active
    // and keep the block.
    Bonus::DeActivate(n);
    // Another ad-block bundle (or another purchase of this one) may still be running.
    if (SetInterstitialBlock && !AnyActive()) SetInterstitialBlock(false);
}

bool BonusAutoAdBlock::AnyActive() {
    for (const auto& [id, bonus] : BonusManagerController::GetBonusList()) {
        if (dynamic_cast<const BonusAutoAdBlock*>(bonus) && bonus->IsActive()) return true;
    }
    return false;
}

}  // namespace Dravik
