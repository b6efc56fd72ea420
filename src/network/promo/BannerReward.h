#pragma once
// The reward for installing a promoted game that the player tapped in this game.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "items/values/Item.h"
#include "network/promo/GamePromo.h"

namespace Dravik {

/// Finds tapped games installed since and pays the install reward once per game, with a gift dialog; a game found
/// installed without a tap here is only marked installed.
class BannerReward {
public:
    /// The games found installed now among those neither installed nor rewarded before; marks them installed.
    static Engine::Task<std::vector<std::shared_ptr<GamePromo>>> CheckInstalledGames(
        std::vector<std::shared_ptr<GamePromo>> games);
    /// True when a reward was granted: the reward items times the number of games rewarded.
    static Engine::Task<bool> TryReward(std::vector<std::shared_ptr<GamePromo>> games, std::vector<Item> rewards);
    /// Adds the items to the current player and announces them with the names of the games.
    static void Reward(const std::vector<Item>& items, const std::string& gameList);
    static std::vector<Item> Multiply(const std::vector<Item>& items, int factor);

    /// The tapped picture's type and name.
    static inline Engine::Event<PromoType, std::string> OnRewardCollected;
};

}  // namespace Dravik
