#pragma once
// The bonus that adds items to every day of the daily login reward.
#include <vector>

#include "billing/bonuses/Bonus.h"
#include "items/values/ItemDynamic.h"

namespace Dravik {

/// A flag with the common behaviour whose `guaranteedList` the daily login reward adds to every day while it is
/// active. The first bonus of this kind in the registry is the one that counts.
class BonusDailyReward : public Bonus {
    DESCRIBED(BonusDailyReward, Bonus)

public:
    std::vector<ItemDynamic>& GuaranteedList() { return guaranteedList; }
    /// The first bonus of this kind in the registry; none when there is none.
    static BonusDailyReward* First();

    std::vector<ItemDynamic> guaranteedList;
};

}  // namespace Dravik
