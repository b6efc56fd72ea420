/*
 * Grants fixed sample rewards and presents them in different ways. GainCoins leaves the showing to
 * the normal display of a gain, while the other two grant with the display hidden and then pass
 * the same list to the reward controller or to the doubling window.
 */
#include "windows/gallery/RewardShowcase.h"

#include <vector>

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "windows/rewards/RewardController.h"

namespace Dravik {

DESCRIBE(RewardShowcase)

void RewardShowcase::Describe(Engine::Type<RewardShowcase>& type) {
    type.Field("coinSource", &RewardShowcase::coinSource);
    type.Field("coinGain", &RewardShowcase::coinGain);
    type.Field("rewardFlag", &RewardShowcase::rewardFlag);
    type.Field("energyItem", &RewardShowcase::energyItem);
    type.Method("GainCoins", &RewardShowcase::GainCoins);
    type.Field("doubleReward", &RewardShowcase::doubleReward);
    type.Method("OpenRewardBox", &RewardShowcase::OpenRewardBox);
    type.Method("ShowDoubleReward", &RewardShowcase::ShowDoubleReward);
}

void RewardShowcase::GainCoins() {
    // The source node is passed along with the gain as the place it comes from.
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(Item::CoinID(), coinGain, coinSource.Get(), ProcessMethod::NoCheck, DisplayType::Normal);
}

void RewardShowcase::OpenRewardBox() {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    // The reward is the player's at once; the box only shows it, and its counters catch up when it closes.
    const std::vector<Item> reward{Item(Item::CoinID(), 120), Item(Item::GemID(), 5), Item(energyItem, 10)};
    items->AddItems(&reward, &GetNode(), ProcessMethod::NoCheck, DisplayType::Hidden);
    std::vector<std::string> flags{rewardFlag};
    RewardController::RewardRequest(reward, &GetNode(), flags);
}

void RewardShowcase::ShowDoubleReward() {
    PlayerItems* items = PlayerItems::Current();
    UIDoubleRewardByItem* window = doubleReward.Get();
    // Both are checked before anything is granted, so a missing window never leaves a reward given
    // but not shown.
    if (!items || !window) return;
    const std::vector<Item> reward{Item(Item::GemID(), 10), Item(Item::CoinID(), 50)};
    // Grants the single reward only; the offer to double it is left to the window.
    items->AddItems(&reward, &GetNode(), ProcessMethod::NoCheck, DisplayType::Hidden);
    // Hands the window its own mode back, so the mode set on it stays in force.
    window->Show(reward, window->uiMode);
}

}  // namespace Dravik
