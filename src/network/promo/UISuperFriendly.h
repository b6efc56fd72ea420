#pragma once
// The promo window of the social features: their quest boxes beside a banner of another game.
#include "network/promo/BannerRouterWindow.h"

namespace Dravik {

/// Shows the banner view (state 0) when a banner was drawn on opening, the view without one (state 1) otherwise.
class UISuperFriendly : public BannerRouterWindow {
    DESCRIBED(UISuperFriendly, BannerRouterWindow)

public:
    void SetVisibleBanner(bool visible);

protected:
    void OnOpen() override;
};

}  // namespace Dravik
