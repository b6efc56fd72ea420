/*
 * Shows one banner at a time and lets both arrow buttons draw another. Opening subscribes the
 * buttons and displays the banner held, drawing one if there is none; closing only unsubscribes.
 * The banner is given up on disabling, so the next opening draws a new one.
 */
#include "network/promo/BannerRouterWindow.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "network/promo/BannerButton.h"
#include "network/promo/BannerRouter.h"
#include "player/Player.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

bool BackKeyAtHome() {
    Player* active = Player::Active();
    // Having no active player also counts as being at home.
    if (!active || active->IsCurrent()) return true;
    if (Player* own = Player::Current()) own->Load();
    return false;
}

DESCRIBE(BannerRouterWindow)
void BannerRouterWindow::Describe(Engine::Type<BannerRouterWindow>& type) {
    type.Field("bannerButton", &BannerRouterWindow::bannerButton);
    type.Field("prevButton", &BannerRouterWindow::prevButton);
    type.Field("nextButton", &BannerRouterWindow::nextButton);
    type.Field("ViewModes", &BannerRouterWindow::ViewModes);
}

void BannerRouterWindow::LoadBanner() {
    // Hidden while the banner changes; Next shows the button again if a picture is held.
    if (BannerButton* button = bannerButton.Get(); button && button->GetNode().ActiveSelf())
        button->GetNode().SetActive(false);
    if (!BannerRouter::Initialized()) return;
    // The router also releases the texture of the banner it handed out last, which is usually the
    // one still held here.
    BannerRouter::Pick pick = BannerRouter::GetRandomBanner();
    currentGame = std::move(pick.game);
    currentPromo = std::move(pick.picture);
}

void BannerRouterWindow::OnOpen() {
    WindowBase::OnOpen();
    for (Engine::Button* button : {prevButton.Get(), nextButton.Get()}) {
        if (!button) continue;
        // Removed first so that opening twice without closing does not make one press draw two
        // banners.
        button->onClick.Listeners().Remove(this, &BannerRouterWindow::Draw);
        button->onClick.Listeners().Add(this, &BannerRouterWindow::Draw);
    }
    Next(false);
}

void BannerRouterWindow::Next(bool clear) {
    if (clear || !currentPromo) LoadBanner();
    // Mode and button follow the picture held after the draw, so an empty pick switches to the
    // mode without a banner.
    if (ModeSwitcher* modes = ViewModes.Get()) modes->SetMode(currentPromo ? HasBannerMode : NoBannerMode);
    if (BannerButton* button = bannerButton.Get()) {
        button->GetNode().SetActive(currentPromo != nullptr);
        if (currentPromo) button->Init(currentGame, currentPromo);
    }
}

void BannerRouterWindow::OnClose() {
    WindowBase::OnClose();
    for (Engine::Button* button : {prevButton.Get(), nextButton.Get()})
        if (button) button->onClick.Listeners().Remove(this, &BannerRouterWindow::Draw);
}

void BannerRouterWindow::OnDisable() {
    WindowBase::OnDisable();
    // The texture is released explicitly, because the router may still hold the same picture.
    if (currentPromo) currentPromo->UnTexture();
    currentPromo.reset();
    currentGame.reset();
}

}  // namespace Dravik
