/*
 * Turns player events into statistics calls through handlers added to the static events of
 * `Player`. On a first load `OnLoaded` sends the level and then, if it applies, FIRST or a LOGIN
 * with the day; later day changes arrive through `OnDaysPlayedChanged`.
 */
#include "player/PlayerEvents.h"

#include <string>

#include "base/Key.h"
#include "player/Player.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {

constexpr const char* kOwner = "PlayerEvents";

void LoginWithDay(const Player& player) {
    Statistics::SetEvent("LOGIN", {StatParameter("day", std::to_string(player.DaysPlayed))});
}

}  // namespace

void PlayerEvents::SubscribeEvents() {
    const Engine::Key owner(kOwner);
    // Removing the owner's handlers first keeps a repeated call from reporting each event twice.
    Player::OnNewSession.RemoveAll(owner);
    Player::OnLevelUp.RemoveAll(owner);
    Player::OnLoaded.RemoveAll(owner);
    Player::OnDaysPlayedChanged.RemoveAll(owner);
    Player::OnNewSession.Add(owner, [](Player*) { Statistics::SetEvent("LOGIN"); });
    Player::OnLevelUp.Add(owner, [](Player* player) {
        if (!player || !player->IsCurrent()) return;
        Statistics::PlayerLevel(player->level());
        Statistics::SetEvent("LEVEL", {StatParameter(std::to_string(player->level()))});
    });
    Player::OnLoaded.Add(owner, [](Player* player, bool firstLoad) {
        if (!firstLoad || !player || !player->IsCurrent()) return;
        Statistics::PlayerLevel(player->level());
        if (player->IsNewProfile)
            Statistics::SetEvent("FIRST");
        else if (player->IsDateChanged)
            LoginWithDay(*player);
    });
    Player::OnDaysPlayedChanged.Add(owner, [](Player* player) {
        // `ReadHeader` raises this event in the middle of a load; on a first load that day is left
        // to `OnLoaded`, which would otherwise repeat it.
        if (!player || !player->IsCurrent() || player->LoadingPhase <= Player::LoadPhase::AfterLoad) return;
        Statistics::PlayerLevel(player->level());
        LoginWithDay(*player);
    });
}

}  // namespace Dravik
