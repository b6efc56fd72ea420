/*
 * Turns a room's events into particle effects placed over the view. A picked or unlocked look goes
 * through SpawnEffect, which works out the items that change with it and schedules a delayed
 * PlayEffect for each effect name; PlayEffect finds the view slots of the item's parts, and
 * PlayEffectAt spawns from the pool. A collected reward skips the delay and plays at the view's
 * own position. The followed room can die while effects wait, so its life token is checked again
 * when they fire.
 */
#include "rooms/view/RoomEffectsSpawner.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "core_ext/pools/EffectsImplementation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/Node.h"
#include "rooms/view/InteriorView.h"

namespace Dravik {

DESCRIBE(RoomEffectsSpawner)
void RoomEffectsSpawner::Describe(Engine::Type<RoomEffectsSpawner>& type) {
    type.Field("unlockEffect", &RoomEffectsSpawner::unlockEffect);
    type.Field("finalPlacementEffect", &RoomEffectsSpawner::finalPlacementEffect);
    type.Field("effectOnRewardCollected", &RoomEffectsSpawner::effectOnRewardCollected);
    type.Field("roomView", &RoomEffectsSpawner::roomView);
}

IRoom* RoomEffectsSpawner::CurrentRoom() const { return roomLife && roomLife->alive ? _currentRoom : nullptr; }

// Does not unsubscribe from an earlier room, so DeInitialize has to run before a switch. With null
// the spawner follows nothing, and effects still waiting find no room and end.
void RoomEffectsSpawner::Initialize(IRoom* room) {
    _currentRoom = room;
    roomLife = room ? room->Life() : nullptr;
    if (!room) return;
    room->OnVariantPicked().Add(this, &RoomEffectsSpawner::OnVariantPicked);
    room->OnVariantUnlocked().Add(this, &RoomEffectsSpawner::OnVariantUnlock);
    room->OnRoomCollectReward().Add(this, &RoomEffectsSpawner::OnCollectReward);
}

void RoomEffectsSpawner::DeInitialize() {
    // A room that is gone gives null here, so its events are not touched through a dangling
    // pointer.
    IRoom* room = CurrentRoom();
    if (!room) return;
    room->OnVariantPicked().Remove(this, &RoomEffectsSpawner::OnVariantPicked);
    room->OnVariantUnlocked().Remove(this, &RoomEffectsSpawner::OnVariantUnlock);
    room->OnRoomCollectReward().Remove(this, &RoomEffectsSpawner::OnCollectReward);
}

void RoomEffectsSpawner::OnVariantUnlock(std::string item, std::string variant, RoomItemGroup::LockType) {
    SpawnEffect(item, variant, unlockEffect);
}

void RoomEffectsSpawner::OnVariantPicked(std::string item, std::string variant) {
    SpawnEffect(item, variant, finalPlacementEffect);
}

void RoomEffectsSpawner::OnCollectReward(std::vector<Item>, int32_t) { PlayFinishEffectOnCollectReward(); }

void RoomEffectsSpawner::SpawnEffect(const std::string& item, const std::string& variant,
                                     const std::vector<std::string>& effects) {
    IRoom* room = CurrentRoom();
    if (!room) return;
    const RoomData& data = room->Data();
    const RoomStage* stage = data.GetStage(item);
    const RoomItemGroup* group = stage ? data.GetGroup(item) : nullptr;
    if (!group) return;
    // The farther the group lies from the centre, the longer the camera takes to get there.
    const Engine::Vec2 offset = group->cameraNode - Engine::Vec2(0.5f, 0.5f);
    // Distance from the middle of the 0 to 1 range: a node at (0.8, 0.9) is off by (0.3, 0.4) and
    // gives a delay of 0.5, while one at (0.5, 0.5) gives 0.
    const float delay = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    Engine::Ref<RoomEffectsSpawner> self(this);
    std::shared_ptr<Engine::LifeToken> life = roomLife;
    // Covers the levels up to the stage's own and stops early when the group lists fewer. With
    // stage level 3 and two entries, indexes 0 and 1 are used; a level of 0 plays nothing.
    for (int32_t level = 0; level < stage->level && static_cast<size_t>(level) < group->levels.size(); ++level) {
        for (const RoomItemGroup::ItemUpgrade& change : group->levels[static_cast<size_t>(level)].itemStates) {
            std::string shown;
            // Each kind of change names its look differently. Other states leave the name empty,
            // which PlayEffect reads as the room's default variant.
            switch (change.change) {
                case RoomItemGroup::ItemState::Repaired: shown = data.GetMinorUpgrade(change.item); break;
                case RoomItemGroup::ItemState::Upgraded: shown = variant; break;
                case RoomItemGroup::ItemState::ForcedVariant: shown = change.forcedVariant; break;
                default: break;
            }
            for (const std::string& effect : effects) {
                const std::string changed = change.item;
                // The strings are captured by value because the loop variables and the caller's
                // arguments are gone when the call fires. The token is the one held at scheduling
                // time, so the effect is dropped if that room has died since, or if the spawner
                // itself has.
                Delay::CallIn(
                    [self, life, changed, shown, effect] {
                        if (!self || !life || !life->alive) return;
                        IRoom* current = self->CurrentRoom();
                        if (current) self->PlayEffect(current->Data(), changed, shown, effect);
                    },
                    delay);
            }
        }
    }
}

void RoomEffectsSpawner::PlayEffect(const RoomData& room, const std::string& item, const std::string& variant,
                                    const std::string& effect) {
    const ItemVariant* look = room.GetItemVariant(item, variant.empty() ? room.defaultVariant : variant);
    if (!look || !roomView) return;
    for (const ItemPart& part : look->parts) {
        auto slot = roomView->Parts().find(part.slot);
        // A part with no slot in this view is passed over and the remaining parts still get the
        // effect, whereas a failed spawn ends the loop, as the same name would be tried again for
        // the next part.
        if (slot == roomView->Parts().end()) continue;
        if (!PlayEffectAt(slot->second->Transform().WorldPosition(), effect)) return;
    }
}

bool RoomEffectsSpawner::PlayEffectAt(Engine::Vec3 position, const std::string& effect) {
    if (!roomView) return false;
    Engine::Node* spawned = nullptr;
    Engine::SpawnPool* pool = nullptr;
    // An exception from the pool is logged and ends as a false result, the same as a null node, so
    // a bad effect name does not break the event that asked for it.
    try {
        pool = &Engine::SpawnPool::Named("particles");
        // Under the view, so that an effect drawn by the interface lies on the room's canvas and over its parts.
        spawned = pool->Spawn(effect, position, Engine::Quat(1, 0, 0, 0), &roomView->GetNode());
    } catch (const std::exception& e) {
        Engine::Log::Warning("RoomEffectsSpawner: {}", e.what());
    }
    if (!spawned) return false;
    // Set again once the node has its parent, so the final place does not rest on how the spawn
    // applies a position under the view.
    spawned->SetWorldPosition(position);
    std::vector<Engine::ParticleSystem*> systems;
    spawned->GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
    for (auto* system : systems) system->Play();
    // Hands the node back to the pool with the effect's lifetime as the delay, so callers have
    // nothing to release.
    pool->Despawn(*spawned, EffectsImplementation::Lifetime(*spawned));
    return true;
}

void RoomEffectsSpawner::PlayFinishEffectOnCollectReward() {
    if (effectOnRewardCollected.empty() || !roomView) return;
    PlayEffectAt(roomView->GetNode().WorldPosition(), effectOnRewardCollected);
}

}  // namespace Dravik
