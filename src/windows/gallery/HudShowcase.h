#pragma once
// The heads-up display's section of the engine's showcase.
#include <cstdint>

#include "engine/scene/Component.h"

namespace Dravik {

/// Buttons that set up what the town and the board would: a tool box tapped without the energy to pay for it, a
/// level's worth of experience, and energy spent down to nothing.
class HudShowcase : public Engine::Component {
    DESCRIBED(HudShowcase, Engine::Component)

public:
    /// What a tap on a tool box that cannot be paid tells the game.
    void TapToolBoxWithoutEnergy();
    /// Just enough experience to complete the current level.
    void GainLevel();
    void SpendAllEnergy();

private:
    int32_t energyItem = 9;
};

}  // namespace Dravik
