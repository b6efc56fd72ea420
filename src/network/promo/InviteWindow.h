#pragma once
// A window that invites the player to one named game of the maker: its banner, its own look and a download button.
#include <any>
#include <memory>
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "network/promo/GamePromo.h"

namespace Engine {
class Button;
}

namespace Dravik {

class BannerButton;
class ModeSwitcher;

/// Opens for a game's name only, and only once the router has a banner of a game of that name; otherwise it stays
/// closed and logs that the banner was not found. Its look is the mode of `inviteVisuals` named like the game; the
/// download button goes to the router as a tap on the banner does.
class InviteWindow : public WindowBase {
    DESCRIBED(InviteWindow, WindowBase)

public:
    using WindowBase::Open;
    /// A text (the game's name) opens the window as an unforced opening; any other payload opens nothing.
    bool Open(const std::any& payload);
    void LoadBanner();
    void BannerClick();
    /// The back key's handler of the quit window's kind: with no window open, opens this window in the owner's
    /// town and brings the owner's town back during a visit.
    void OnReturn(bool windowWasOpen);

    void Initialize() override;

    const std::string& GameName() const { return gameName; }
    const std::shared_ptr<GamePromo>& CurrentGame() const { return currentGame; }
    const std::shared_ptr<LoadedBase>& CurrentPromo() const { return currentPromo; }

protected:
    bool TryOpen() override;
    void OnOpen() override;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> downloadButton;
    Engine::Ref<ModeSwitcher> inviteVisuals;
    Engine::Ref<BannerButton> bannerButton;
    std::string gameName;
    std::shared_ptr<GamePromo> currentGame;
    std::shared_ptr<LoadedBase> currentPromo;
};

}  // namespace Dravik
