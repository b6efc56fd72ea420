#pragma once
// The player's reports to the statistics: first start, logins with the day played, and level-ups.

namespace Dravik {

/// Subscribes once per launch, after the first scene has loaded; reports only the device owner's player.
class PlayerEvents {
public:
    static void SubscribeEvents();
};

}  // namespace Dravik
