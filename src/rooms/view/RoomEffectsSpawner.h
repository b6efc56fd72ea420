#pragma once
// Particle effects on the parts of items that change in a room view.
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "rooms/model/Room.h"

namespace Dravik {

class InteriorView;

/// Follows one room: an unlocked look bursts, a placed look sparkles, a paid milestone plays its effect over the
/// view. Effects come from the pool "particles" and play on the view; a part without a slot gets none and a name the
/// pool cannot spawn ends that call.
class RoomEffectsSpawner : public Engine::Component {
    DESCRIBED(RoomEffectsSpawner, Engine::Component)

public:
    void Initialize(IRoom* room);
    void DeInitialize();
    IRoom* CurrentRoom() const;
    void SpawnEffect(const std::string& item, const std::string& variant, const std::vector<std::string>& effects);
    void PlayEffect(const RoomData& room, const std::string& item, const std::string& variant,
                    const std::string& effect);
    /// Plays one effect of the pool "particles" at a world position over the view; false when the pool cannot
    /// spawn it.
    bool PlayEffectAt(Engine::Vec3 position, const std::string& effect);
    void PlayFinishEffectOnCollectReward();

    /// Prefab names of the pool "particles"; the defaults are the rooms' own burst and sparkle.
    std::vector<std::string> unlockEffect{"rooms/burst"};
    std::vector<std::string> finalPlacementEffect{"rooms/stars"};
    std::string effectOnRewardCollected;
    Engine::Ref<InteriorView> roomView;

protected:
    void OnDestroy() override { DeInitialize(); }

private:
    void OnVariantUnlock(std::string item, std::string variant, RoomItemGroup::LockType lockType);
    void OnVariantPicked(std::string item, std::string variant);
    void OnCollectReward(std::vector<Item> items, int32_t count);

    IRoom* _currentRoom = nullptr;
    std::shared_ptr<Engine::LifeToken> roomLife;
};

}  // namespace Dravik
