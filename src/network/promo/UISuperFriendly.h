#pragma once
// The promo window of the social features: their quest boxes beside a banner of another game.
#include "network/promo/BannerRouterWindow.h"

namespace Dravik {

/// Shows the banner view (state 0) when a banner was drawn on opening, the view without one (state 1) otherwise.
/// Its banner's game can be looked at closer in the invite window.
class UISuperFriendly : public BannerRouterWindow {
    DESCRIBED(UISuperFriendly, BannerRouterWindow)

public:
    void SetVisibleBanner(bool visible);
    /// Opens the invite window for the banner's game, or for the first game with a banner when none is shown;
    /// false when there is no such game or window.
    bool OpenInvite();

protected:
    void OnOpen() override;
};

}  // namespace Dravik
