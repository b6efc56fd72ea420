#pragma once
// Brings the interface's counters up to date after each roulette prize.
#include "engine/scene/Component.h"

namespace Dravik {

class Item;

/// After every prize taken from the roulette, sets each counter of the main interface to what the player holds, so
/// that a prize shown in the roulette's own window is counted at once.
class UIRouletteReward : public Engine::Component {
    DESCRIBED(UIRouletteReward, Engine::Component)

public:
    void RefreshAnimator();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
