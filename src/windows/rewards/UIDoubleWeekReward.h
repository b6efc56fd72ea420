#pragma once
// The doubled-reward window of a weekly reward.
#include <vector>

#include "items/values/ItemDynamic.h"
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

/// Shows the reward its content hands it, each entry at its count without formula arguments, in order.
class UIDoubleWeekReward : public UIDoubleRewardByItem {
    DESCRIBED(UIDoubleWeekReward, UIDoubleRewardByItem)

public:
    void OnTakeReward(std::vector<ItemDynamic> reward);
};

}  // namespace Dravik
