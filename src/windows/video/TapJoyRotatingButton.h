#pragma once
// The offer wall's entry in a box of rotating buttons.
#include "engine/scene/Component.h"
#include "windows/video/IRotatingButton.h"

namespace Dravik {

/// Ready while the offer wall has offers; a tap opens the wall and tells the rotation.
class TapJoyRotatingButton : public Engine::Component, public IRotatingButton {
    DESCRIBED(TapJoyRotatingButton, Engine::Component)

public:
    Engine::Event<>& OnTap() override { return onTap; }
    Engine::Event<Engine::Node*>& OnRefreshed() override { return onRefreshed; }
    bool IsReady() override;
    /// Tells the waiting listeners once and forgets them.
    void RefreshRotating() override;
    /// Bound to the button.
    void OnTapInvoke();

private:
    Engine::Event<> onTap;
    Engine::Event<Engine::Node*> onRefreshed;
};

}  // namespace Dravik
