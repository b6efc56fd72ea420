#pragma once
// The gallery's demonstration of the experience bar and the energy counter.
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/indicators/UIExpSlider.h"

namespace Dravik {

/// Keeps the experience bar on the current player's experience, the way the heads-up display does, and offers
/// buttons that gain experience and spend energy. Without a loaded player the buttons do nothing.
class ProgressShowcase : public Engine::Component {
    DESCRIBED(ProgressShowcase, Engine::Component)

public:
    void GainExperience();
    void SpendEnergy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ItemsUpdated(Dravik::Player* player, int32_t id, double count);

    Engine::Ref<UIExpSlider> experienceBar;
    double experienceGain = 60;
    int32_t energyItem = 9;
    double energyCost = 10;
};

}  // namespace Dravik
