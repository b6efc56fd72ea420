#pragma once
// The marker on the roulette's button that says a spin is free to take.
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "features/roulette/EntityCasino.h"

namespace Engine {
class Node;
}

namespace Dravik {

class EntityData;
class Player;

/// Shows its own object while the player holds a spin's price in chips, or else while a video for a spin is ready.
/// It looks again after every load and every change of the chips; without a roulette among the player's entities it
/// stays as it is.
class RouletteIndicator : public Engine::Component {
    DESCRIBED(RouletteIndicator, Engine::Component)

public:
    void RefreshIndicator();
    /// The player's roulette made from `casinoData`, found once and kept.
    EntityCasino* entityCasino();

    EntityData* casinoData = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ItemsUpdated(int32_t id, double count, Engine::Node* source);
    void LoadFinished(Player* player, bool firstLoad);

    Engine::Ref<EntityCasino> _entityCasino;
};

}  // namespace Dravik
