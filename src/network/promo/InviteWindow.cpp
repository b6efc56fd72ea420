/*
 * Turns a game's name into an open window. Open stores the name, TryOpen has LoadBanner ask the
 * router for a matching game and picture, and the same pair then feeds the banner button and the
 * router's click. Open must store the name first, because LoadBanner reads it.
 */
#include "network/promo/InviteWindow.h"

#include <string_view>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/ui/controls/Button.h"
#include "network/promo/BannerButton.h"
#include "network/promo/BannerRouter.h"
#include "network/promo/BannerRouterWindow.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(InviteWindow)
void InviteWindow::Describe(Engine::Type<InviteWindow>& type) {
    type.Field("closeButton", &InviteWindow::closeButton).Required();
    type.Field("downloadButton", &InviteWindow::downloadButton).Required();
    type.Field("inviteVisuals", &InviteWindow::inviteVisuals).Required();
    type.Field("bannerButton", &InviteWindow::bannerButton).Required();
    type.Method("BannerClick", &InviteWindow::BannerClick);
}

void InviteWindow::Initialize() {
    WindowBase::Initialize();
    closeButton->onClick.Listeners().Add(this, [this] { WindowBase::Close(); });
    downloadButton->onClick.Listeners().Add(this, &InviteWindow::BannerClick);
}

bool InviteWindow::Open(const std::any& payload) {
    // The pointer form of any_cast gives null unless the held type matches exactly, so each
    // spelling of a text needs its own branch. A null character pointer falls through to the
    // refusal, which leaves the earlier name in place.
    if (const auto* text = std::any_cast<std::string>(&payload))
        gameName = *text;
    else if (const auto* view = std::any_cast<std::string_view>(&payload))
        gameName = std::string(*view);
    else if (const auto* chars = std::any_cast<const char*>(&payload); chars && *chars)
        gameName = *chars;
    else
        return false;
    return WindowBase::Open(false);
}

bool InviteWindow::TryOpen() {
    LoadBanner();
    // The picture decides whether the window opens, while LoadBanner picks the look by the game.
    if (currentPromo) {
        bannerButton->Init(currentGame, currentPromo);
        return WindowBase::TryOpen();
    }
    WindowBase::Close();
    return false;
}

void InviteWindow::LoadBanner() {
    if (BannerRouter::Initialized()) {
        // An empty pick overwrites both fields, so the banner of an earlier name does not linger.
        BannerRouter::Pick pick = BannerRouter::GetBanner(gameName);
        currentGame = std::move(pick.game);
        currentPromo = std::move(pick.picture);
    }
    if (currentGame)
        inviteVisuals->SetMode(currentGame->Name);
    else
        Engine::Log::Error("Game banner was not found, window closed.");
}

void InviteWindow::OnOpen() { WindowBase::OnOpen(); }

void InviteWindow::BannerClick() { BannerRouter::Click(currentGame, currentPromo); }

void InviteWindow::OnReturn(bool windowWasOpen) {
    if (!windowWasOpen && BackKeyAtHome()) Open(false);
}

}  // namespace Dravik
