#pragma once
// The doubled-reward window of the notice board's present for a finished day.
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

/// Shows the final reward of each cycle of daily targets as it is taken; while it exists, the window of the
/// targets' rewards leaves that reward to it.
class UIDoubleDailyTargetRewardByItem : public UIDoubleRewardByItem {
    DESCRIBED(UIDoubleDailyTargetRewardByItem, UIDoubleRewardByItem)

public:
    void OnTakeReward(const Item& reward);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
