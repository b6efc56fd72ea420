/*
 * Switches its own node on or off by whether a spin can be had now. Finished loads and item
 * changes lead to RefreshIndicator, which finds the roulette through entityCasino. The
 * subscriptions last from OnCreate to OnDestroy and do not follow the node's active state, because
 * a marker that has hidden itself must still hear the event that shows it again.
 */
#include "features/roulette/ui/RouletteIndicator.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(RouletteIndicator)
void RouletteIndicator::Describe(Engine::Type<RouletteIndicator>& type) {
    type.Field("casinoData", &RouletteIndicator::casinoData).Required();
    type.Method("RefreshIndicator", &RouletteIndicator::RefreshIndicator);
}

void RouletteIndicator::OnCreate() {
    PlayerItems::OnGlobalItemsUpdate.Add(this, &RouletteIndicator::ItemsUpdated);
    Player::OnLoadFinished.Add(this, &RouletteIndicator::LoadFinished);
    // A marker first shown after the load looks at once, in the next frame, not in the middle of its activation.
    if (Player* player = Player::Current(); player && player->IsLoaded())
        Delay::CallIn(
            [self = Engine::Ref<RouletteIndicator>(this)] {
                // The marker may be gone by the time the delayed call comes.
                if (self) self->RefreshIndicator();
            },
            0);
}

void RouletteIndicator::OnDestroy() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &RouletteIndicator::ItemsUpdated);
    Player::OnLoadFinished.Remove(this, &RouletteIndicator::LoadFinished);
}

// A failed search is not remembered, so the next call looks again.
EntityCasino* RouletteIndicator::entityCasino() {
    if (_entityCasino) return _entityCasino.Get();
    PlayerEntities* entities = PlayerEntities::Current();
    if (!entities || !casinoData) return nullptr;
    if (auto* found = dynamic_cast<EntityCasino*>(entities->GetEntity(casinoData)))
        _entityCasino = Engine::Ref<EntityCasino>(found);
    return _entityCasino.Get();
}

void RouletteIndicator::LoadFinished(Player*, bool) {
    // A new profile has a roulette of its own.
    _entityCasino = {};
    if (entityCasino()) RefreshIndicator();
}

void RouletteIndicator::ItemsUpdated(int32_t id, double, Engine::Node*) {
    EntityCasino* casino = entityCasino();
    // Changes of other items cannot alter the chip count and are passed over.
    if (casino && id == casino->ChipId()) RefreshIndicator();
}

void RouletteIndicator::RefreshIndicator() {
    EntityCasino* casino = entityCasino();
    PlayerItems* items = PlayerItems::Current();
    if (!casino || !items) return;
    // The whole price must be held: with a price of 3, two chips do not count, and the marker then
    // depends on the video alone.
    const bool chips = items->ItemCount(casino->ChipId()) >= casino->RollPrice().Count();
    GetNode().SetActive(chips || AdsDravik::RewardVideoReady(casino->AdTag()));
}

}  // namespace Dravik
