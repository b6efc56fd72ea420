/*
 * Listens to global item changes between the player's load and unload, and sets the condition true
 * when the experience item changes while the level and the held amount both fit.
 */
#include "items/levels/OnLevelReached.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(OnLevelReached)
void OnLevelReached::Describe(Engine::Type<OnLevelReached>& type) { type.Field("AtLevel", &OnLevelReached::AtLevel); }

void OnLevelReached::OnDeInit() {
    ConditionPlayer::OnDeInit();
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &OnLevelReached::ItemsUpdated);
}

void OnLevelReached::OnLoaded(Dravik::Player&) {
    PlayerItems::OnGlobalItemsUpdate.Add(this, &OnLevelReached::ItemsUpdated);
}

void OnLevelReached::OnUnloaded(Dravik::Player&) {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &OnLevelReached::ItemsUpdated);
}

void OnLevelReached::ItemsUpdated(int32_t id, double, Engine::Node*) {
    if (id != Item::ExperienceID()) return;
    Player* player = Player::Current();
    PlayerItems* items = PlayerItems::Current();
    if (!player || !items || player->level() != AtLevel) return;
    // ExpAtLevel is what completing the level takes, so with the formula "L * 100" and AtLevel 3
    // the player must hold 300 while still at level 3.
    if (items->Experience().Count() >= PlayerExperience::ExpAtLevel(AtLevel)) SetIsTrue(true);
}

}  // namespace Dravik
