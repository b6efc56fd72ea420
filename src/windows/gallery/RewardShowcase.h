#pragma once
// The gallery's demonstration of flying gains and the reward box.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "windows/rewards/UIDoubleRewardByItem.h"

namespace Dravik {

/// Buttons of the gallery: a gain of coins that flies from the button to the coin counter, a reward that is
/// granted at once and routed to the reward box, and one shown in a window that offers to double it. Without a
/// loaded player they do nothing.
class RewardShowcase : public Engine::Component {
    DESCRIBED(RewardShowcase, Engine::Component)

public:
    void GainCoins();
    void OpenRewardBox();
    void ShowDoubleReward();

private:
    Engine::Ref<Engine::Node> coinSource;
    Engine::Ref<UIDoubleRewardByItem> doubleReward;
    double coinGain = 25;
    std::string rewardFlag = "gallery";
    int32_t energyItem = 9;
};

}  // namespace Dravik
