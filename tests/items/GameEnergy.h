#pragma once
// Energy as the game has it, for tests that spend or show it.
#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "items/renewable/RenewableItemManager.h"

namespace ItemsTesting {

/// A refill manager on a new root "Economy" of `scene` with the game's energy (`item`): one unit every 120 s, up
/// to 100, and a new profile starts full.
inline Dravik::RenewableItemManager* AddGameEnergy(Engine::Scene& scene, int32_t item) {
    auto* manager = scene.CreateRoot("Economy")->AddComponent<Dravik::RenewableItemManager>();
    auto energy = std::make_shared<Dravik::RenewableItem>();
    energy->item = item;
    energy->maxCount.SetFormula("100");
    energy->startCount.SetFormula("100");
    energy->cooldown.SetFormula("120");
    manager->items = {energy};
    return manager;
}

}  // namespace ItemsTesting
