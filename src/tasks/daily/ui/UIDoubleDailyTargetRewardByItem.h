#pragma once
// The doubled-reward window of the notice board's final reward, one entry per reward.
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

/// Shows each final reward of the daily targets as it is taken.
class UIDoubleDailyTargetRewardByItem : public UIDoubleRewardByItem {
    DESCRIBED(UIDoubleDailyTargetRewardByItem, UIDoubleRewardByItem)

public:
    void OnTakeReward(const Item& reward);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
