/*
 * Keeps conditions in step with the current player by listening to the player's static load and
 * unload events. The base class filters out players that are not current and hands the rest to
 * OnLoaded and OnUnloaded, where a subclass computes its value and adds or removes a listener for
 * later changes. A subclass subscribes when the value falls short at load, so its OnDeInit has to
 * undo that extra subscription besides the base ones.
 */
#include "player/conditions/ConditionPlayer.h"

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ConditionPlayer)
DESCRIBE(ConditionLevel)
DESCRIBE(ConditionSession)

void ConditionPlayer::Describe(Engine::Type<ConditionPlayer>&) {}

void ConditionLevel::Describe(Engine::Type<ConditionLevel>& type) { type.Field("Level", &ConditionLevel::Level); }

void ConditionSession::Describe(Engine::Type<ConditionSession>& type) {
    type.Field("minSession", &ConditionSession::minSession);
}

void ConditionPlayer::OnInit() {
    Player::OnLoaded.Add(this, &ConditionPlayer::PlayerLoaded);
    Player::OnUnload.Add(this, &ConditionPlayer::PlayerUnloaded);
    Dravik::Player* current = Player::Current();
    // The load event may already have been raised for a player past Deserialize, so that player is
    // handled here directly.
    if (current && current->LoadingPhase > Player::LoadPhase::Deserialize) PlayerLoaded(current, false);
}

void ConditionPlayer::OnDeInit() {
    Player::OnLoaded.Remove(this, &ConditionPlayer::PlayerLoaded);
    Player::OnUnload.Remove(this, &ConditionPlayer::PlayerUnloaded);
}

void ConditionPlayer::PlayerLoaded(Dravik::Player* player, bool /*firstLoad*/) {
    if (player && player->IsCurrent()) OnLoaded(*player);
}

void ConditionPlayer::PlayerUnloaded(Dravik::Player* player) {
    if (!player || !player->IsCurrent()) return;
    // The subclass drops its listener before the value turns false, so that listener cannot set it
    // true again.
    OnUnloaded(*player);
    SetIsTrue(false);
}

void ConditionLevel::OnDeInit() {
    ConditionPlayer::OnDeInit();
    Player::OnLevelUp.Remove(this, &ConditionLevel::CheckLevel);
}

void ConditionLevel::OnLoaded(Dravik::Player& player) {
    SetIsTrue(player.level() >= Level);
    // With Level 2, a player who loads at level 1 subscribes here; CheckLevel then turns the
    // condition true at level 2 and unsubscribes. A player who loads at level 2 needs no listener.
    if (!IsTrue()) Player::OnLevelUp.Add(this, &ConditionLevel::CheckLevel);
}

void ConditionLevel::OnUnloaded(Dravik::Player&) { Player::OnLevelUp.Remove(this, &ConditionLevel::CheckLevel); }

void ConditionLevel::CheckLevel(Dravik::Player* player) {
    if (!player || player->level() < Level) return;
    Player::OnLevelUp.Remove(this, &ConditionLevel::CheckLevel);
    SetIsTrue(true);
}

void ConditionSession::OnDeInit() {
    ConditionPlayer::OnDeInit();
    Player::OnLoaded.Remove(this, &ConditionSession::CheckSession);
}

void ConditionSession::OnLoaded(Dravik::Player& player) {
    SetIsTrue(player.sessionNumber >= minSession);
    if (!IsTrue()) Player::OnLoaded.Add(this, &ConditionSession::CheckSession);
}

void ConditionSession::OnUnloaded(Dravik::Player&) { Player::OnLoaded.Remove(this, &ConditionSession::CheckSession); }

void ConditionSession::CheckSession(Dravik::Player* player, bool /*firstLoad*/) {
    // A visited friend's session count is not the owner's.
    if (player && player->IsCurrent()) SetIsTrue(player->sessionNumber >= minSession);
}

}  // namespace Dravik
