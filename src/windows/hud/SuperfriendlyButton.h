#pragma once
// The button of the social features on the heads-up display.
#include "engine/scene/Component.h"

namespace Dravik {

/// Shows itself only in the device owner's own town, once the player's level has reached the social features'
/// level; what its press opens is wired in the layout.
class SuperfriendlyButton : public Engine::Component {
    DESCRIBED(SuperfriendlyButton, Engine::Component)

public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
