#pragma once
// The bonus that stops automatic interstitial ads.
#include <functional>

#include "billing/bonuses/Bonus.h"

namespace Dravik {

/// Blocks interstitial ads while it or any other ad-block bonus of the registry is active. The ads manager lies
/// in a later layer and fills `SetInterstitialBlock` at start-up; until then the block goes nowhere.
class BonusAutoAdBlock : public Bonus {
    DESCRIBED(BonusAutoAdBlock, Bonus)

public:
    void Activate(int32_t n) override;
    void DeActivate(int32_t n) override;

    /// Some ad-block bonus of the registry is active.
    static bool AnyActive();

    static inline std::function<void(bool blocked)> SetInterstitialBlock;
};

}  // namespace Dravik
