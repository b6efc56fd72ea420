#pragma once
// The gain burst that waits for a free screen when the gain pops up.
#include "effects/flights/AttractedParticles.h"

namespace Dravik {

/// Plays a `Popup` gain one second later and only once no window is open, nothing is dragged and the interface is
/// free, so that it flies after the new-item window; every other gain plays at once.
class ItemGetAnimation : public AttractedParticles {
    DESCRIBED(ItemGetAnimation, AttractedParticles)

public:
    using AttractedParticles::Play;
    void Play(ItemData* item, double count, DisplayType displayType, Engine::Node* from, Engine::Node* to,
              ResourceIndicator* indicator) override;
};

}  // namespace Dravik
