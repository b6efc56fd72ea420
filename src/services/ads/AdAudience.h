#pragma once
// What the ad rules need to know of the player's spending profile.
#include <cstdint>
#include <functional>

namespace Dravik {

/// The own player's spending and staying flags (one bit each: spending Unknown 1, NotSpend 2, WillSpend 4,
/// IsPaying 8; staying Unknown 1, NotStay 2, WillStay 4) and spending power, read through a slot that the spending
/// profile fills at start-up. Until it does, the player counts as unknown on both with no spending power.
struct AdAudience {
    int32_t spending = 1;
    int32_t staying = 1;
    double spendingPower = 0;

    static AdAudience Current() { return provider ? provider() : AdAudience{}; }
    static inline std::function<AdAudience()> provider;
};

}  // namespace Dravik
