#pragma once
// The window the back key opens on the home screen: stay, or send the game to the background.
#include "network/promo/BannerRouterWindow.h"

namespace Dravik {

/// Answers the back key when it closed no window: in the owner's own town it opens, showing a banner of another
/// game; with no banner to show the game goes to the background at once. In a friend's town the owner's town is
/// loaded again instead.
class QuitWindow : public BannerRouterWindow {
    DESCRIBED(QuitWindow, BannerRouterWindow)

public:
    void OnReturn(bool windowWasOpen);
    void Quit();
    void MoreAppsButtonClick();

    void Initialize() override;

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> QuitButton;
    Engine::Ref<Engine::Button> MoreAppsButton;
};

}  // namespace Dravik
