#pragma once
// The doubled-reward window of a roulette prize.
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

/// Shows each prize taken from the roulette, one entry; closing it brings the roulette back and sets the display's
/// counters to what the player holds.
class UIRouletteRewardByItem : public UIDoubleRewardByItem {
    DESCRIBED(UIRouletteRewardByItem, UIDoubleRewardByItem)

public:
    void OnRewardTaken(const Item& prize);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
};

}  // namespace Dravik
