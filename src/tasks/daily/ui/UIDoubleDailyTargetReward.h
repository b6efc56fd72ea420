#pragma once
// The doubled-reward window of the notice board's targets.
#include "windows/rewards/UIDoubleReward.h"

namespace Dravik {

/// While it exists the notice board adds each target's reward and each cycle's final reward hidden and announces
/// it; this window then shows the reward with the offer to double it for a video of the board's ad tag.
class UIDoubleDailyTargetReward : public UIDoubleReward {
    DESCRIBED(UIDoubleDailyTargetReward, UIDoubleReward)

public:
    void OnTakeReward(const Item& reward);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
