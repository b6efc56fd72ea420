#pragma once
// Conditions that follow the device owner's player: a level and a session count to reach.
#include <cstdint>

#include "core/conditions/Condition.h"

namespace Dravik {

class Player;

/// A condition computed from the current player each time it loads, and false while it is unloaded. Loads of a
/// visited friend's player are ignored. DeInit ends every subscription, so nothing changes it afterwards.
class ConditionPlayer : public Condition {
    DESCRIBED(ConditionPlayer, Condition)

protected:
    void OnInit() override;
    void OnDeInit() override;
    virtual void OnLoaded(Dravik::Player& player) = 0;
    virtual void OnUnloaded(Dravik::Player& player) = 0;

private:
    void PlayerLoaded(Dravik::Player* player, bool firstLoad);
    void PlayerUnloaded(Dravik::Player* player);
};

/// True once the current player's level is at least `Level`.
class ConditionLevel : public ConditionPlayer {
    DESCRIBED(ConditionLevel, ConditionPlayer)

public:
    int32_t Level = 2;

protected:
    void OnDeInit() override;
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void CheckLevel(Dravik::Player* player);
};

/// True when the current player's session count is at least `minSession`; a session counted on resume is seen at
/// the next load.
class ConditionSession : public ConditionPlayer {
    DESCRIBED(ConditionSession, ConditionPlayer)

public:
    int32_t minSession = 0;

protected:
    void OnDeInit() override;
    void OnLoaded(Dravik::Player& player) override;
    void OnUnloaded(Dravik::Player& player) override;

private:
    void CheckSession(Dravik::Player* player, bool firstLoad);
};

}  // namespace Dravik
