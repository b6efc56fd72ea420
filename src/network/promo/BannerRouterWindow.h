#pragma once
// A window that shows one of the maker's other games as a banner, with buttons that draw another.
#include <memory>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "network/promo/GamePromo.h"

namespace Engine {
class Button;
}

namespace Dravik {

class BannerButton;
class ModeSwitcher;

/// For a back key that closed no window: true in the owner's own town; during a visit to a friend it starts the
/// owner's reload, the way home, and gives false.
bool BackKeyAtHome();

/// Draws a random banner from the router when it opens (keeping one already drawn) and on each press of its
/// previous and next buttons on its banner button, and shows the "Banner" or "No banner" mode. Before the router is
/// initialised the banner drawn last stays; the banner's picture is released when the window's object is disabled.
class BannerRouterWindow : public WindowBase {
    DESCRIBED(BannerRouterWindow, WindowBase)

public:
    static constexpr const char* HasBannerMode = "Banner";
    static constexpr const char* NoBannerMode = "No banner";

    void LoadBanner();
    void Next(bool clear);

    const std::shared_ptr<GamePromo>& CurrentGame() const { return currentGame; }
    const std::shared_ptr<LoadedBase>& CurrentPromo() const { return currentPromo; }

protected:
    void OnClose() override;
    void OnDisable() override;
    void OnOpen() override;

    Engine::Ref<BannerButton> bannerButton;
    Engine::Ref<Engine::Button> prevButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<ModeSwitcher> ViewModes;
    std::shared_ptr<GamePromo> currentGame;
    std::shared_ptr<LoadedBase> currentPromo;

private:
    void Draw() { Next(true); }
};

}  // namespace Dravik
