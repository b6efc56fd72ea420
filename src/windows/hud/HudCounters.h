#pragma once
// Keeps the heads-up display's experience bar and plain counters on the current player's items.
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;
class ResourceIndicator;
class UIExpSlider;

/// Starts the experience bar and each listed counter from the current player's items when a profile loads, and
/// moves them on every change of their item. A counter that the item flights link to is theirs: they step it as
/// gains land, so it is left alone here.
class HudCounters : public Engine::Component {
    DESCRIBED(HudCounters, Engine::Component)

public:
    struct ItemCounter {
        DESCRIBED_STRUCT(ItemCounter)

    public:
        int32_t item = -1;
        Engine::Ref<ResourceIndicator> indicator;
    };

    /// Draws everything from the held counts at once.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Loaded(Player*, bool) { Reset(); }
    void ItemsUpdated(Player* player, int32_t id, double count);
    static bool SteppedByFlights(const ItemCounter& counter);

    Engine::Ref<UIExpSlider> experienceBar;
    std::vector<ItemCounter> counters;
};

}  // namespace Dravik
