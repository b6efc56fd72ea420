#pragma once
// Whether an item is one of the player's current targets.
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "items/targets/AbstractTargetsSetter.h"
#include "player/PlayerStored.h"

namespace Dravik {

/// Asks the configured target setters, in order, whether an item is a current target, and relays their changes
/// while the player's world is shown. Missing setters are skipped. Its section "IT" is always empty.
class ItemTargets : public PlayerStored<ItemTargets> {
    DESCRIBED(ItemTargets, PlayerStored<ItemTargets>)

public:
    bool Contains(const ItemData* item);
    void OnActivated() override;
    void OnDeactivated() override;
    std::optional<JsonObject> Serialize() override { return JsonObject(); }
    void Deserialize(const JsonObject*) override {}

    Engine::Event<> OnTargetsChangedEvent;
    std::vector<Engine::Ref<AbstractTargetsSetter>> _targetsSetters;

private:
    void Relay();
};

}  // namespace Dravik
