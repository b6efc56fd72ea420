#pragma once
// A promoted game's icon as one of the buttons that take turns in a box.
#include "network/promo/BannerButton.h"
#include "windows/video/IRotatingButton.h"

namespace Dravik {

/// Ready once the router is initialised; each refresh draws a random icon and tells the waiting listeners once,
/// also when no icon came (then only the name is cleared). A tap goes to the router as on every banner button.
class BannerRotatingButton : public BannerButton, public IRotatingButton {
    DESCRIBED(BannerRotatingButton, BannerButton)

public:
    Engine::Event<>& OnTap() override { return onTap; }
    Engine::Event<Engine::Node*>& OnRefreshed() override { return onRefreshed; }
    bool IsReady() override;
    void RefreshRotating() override;

private:
    Engine::Event<> onTap;
    Engine::Event<Engine::Node*> onRefreshed;
};

}  // namespace Dravik
