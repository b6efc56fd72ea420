/*
 * Pays the player for promoted games that were tapped and then installed. TryReward lets
 * CheckInstalledGames find and mark new installs, keeps the tapped ones, marks them rewarded and
 * makes one payment for all of them. Reward adds the items at once but holds their effects back
 * until the dialog calls back.
 */
#include "network/promo/BannerReward.h"

#include "base/Log.h"
#include "core/requests/Messages.h"
#include "core/tools/ExternalAppTools.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "items/PlayerItems.h"
#include "items/values/LabeledItemIcon.h"
#include "player/Player.h"

namespace Dravik {

Engine::Task<std::vector<std::shared_ptr<GamePromo>>> BannerReward::CheckInstalledGames(
    std::vector<std::shared_ptr<GamePromo>> games) {
    std::vector<std::shared_ptr<GamePromo>> found;
    co_await ExternalAppTools::CachePackages();
    co_await Engine::RealSeconds(0.1);
    for (const auto& game : games) {
        if (!game || game->Installed || game->Rewarded) continue;
        if (!ExternalAppTools::CheckPackageAppIsPresent(game->Bundle)) continue;
        // The mark keeps later checks from returning the game again, so one install is reported to
        // one caller.
        game->Installed = true;
        found.push_back(game);
    }
    ExternalAppTools::CheckPackageAppIsPresentFinalize();
    co_return found;
}

Engine::Task<bool> BannerReward::TryReward(std::vector<std::shared_ptr<GamePromo>> games, std::vector<Item> rewards) {
    const std::vector<std::shared_ptr<GamePromo>> installed = co_await CheckInstalledGames(std::move(games));
    std::string names;
    int count = 0;
    // No wait between the filter and SetRewarded: of two checks at once only the first pays a game.
    for (const auto& game : installed) {
        if (!game->Clicked || game->Rewarded) continue;
        OnRewardCollected.Raise(game->LastClickType, game->LastClickName);
        // The separator goes in front of the second and later names, giving "A, B" for two games.
        if (count++ > 0) names += ", ";
        names += game->Name;
        game->SetRewarded();
    }
    if (count == 0) co_return false;
    // One payment covers all games: two games with a reward of 50 coins give 100 coins and one
    // dialog.
    Reward(Multiply(rewards, count), names);
    co_return true;
}

void BannerReward::Reward(const std::vector<Item>& items, const std::string& gameList) {
    PlayerItems* owned = PlayerItems::Current();
    if (!owned) {
        Engine::Log::Error("The install reward for {} cannot be paid without the player's items", gameList);
        return;
    }
    PlayerItems::EffectDelayBegin();
    Player* player = Player::Current();
    owned->AddItems(&items, player ? &player->GetNode() : nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
    // The effects gathered since EffectDelayBegin are kept in shared ownership, so they outlive
    // this method and can be moved out when the dialog is answered.
    auto batch = std::make_shared<PlayerItems::EffectStack>(PlayerItems::EffectDelayEnd());
    Messages::Icons icons;
    for (const Item& item : items) icons.push_back(std::make_shared<LabeledItemIcon>(item));
    Messages::ShowDialogQueued(Language::Get("gift_default_title"),
                               [batch](int32_t) { PlayerItems::EffectDelayExecute(std::move(*batch), -1); },
                               Language::Get("Zorbe_reward", std::to_string(items.size())) + gameList, icons,
                               {Language::Get("collect")});
}

// Works on clones, so the items passed in keep their counts: 3 with factor 2 gives a new item of
// 6.
std::vector<Item> BannerReward::Multiply(const std::vector<Item>& items, int factor) {
    std::vector<Item> result;
    result.reserve(items.size());
    for (const Item& item : items) {
        Item copy = item.Clone();
        copy.Count(copy.Count() * factor);
        result.push_back(std::move(copy));
    }
    return result;
}

}  // namespace Dravik
