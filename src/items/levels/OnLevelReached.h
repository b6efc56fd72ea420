#pragma once
// The condition that the player has gathered the experience of a level.
#include <cstdint>

#include "player/conditions/ConditionPlayer.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Turns true at an experience change that leaves the current player at level `AtLevel` holding at least that
/// level's experience; it is not asked when the player loads, and it never turns false by itself (an unload
/// does, as for every player condition).
class OnLevelReached : public ConditionPlayer {
    DESCRIBED(OnLevelReached, ConditionPlayer)

public:
    int32_t AtLevel = 1;

protected:
    void OnDeInit() override;
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void ItemsUpdated(int32_t id, double count, Engine::Node* source);
};

}  // namespace Dravik
