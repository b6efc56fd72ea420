/*
 * Puts a banner between the back key and leaving the game. The back key event leads through
 * OnReturn to Open, and TryOpen either shows the drawn picture or quits at once. The subscription
 * made in Initialize is taken back in OnDestroy.
 */
#include "network/promo/QuitWindow.h"

#include "base/Describe.h"
#include "core/tools/NativeTools.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "services/offerwall/TapjoyDravik.h"

namespace Dravik {

DESCRIBE(QuitWindow)
void QuitWindow::Describe(Engine::Type<QuitWindow>& type) {
    type.Field("closeButton", &QuitWindow::closeButton).Required();
    type.Field("QuitButton", &QuitWindow::QuitButton).Required();
    type.Field("MoreAppsButton", &QuitWindow::MoreAppsButton);
    type.Method("Quit", &QuitWindow::Quit);
    type.Method("MoreAppsButtonClick", &QuitWindow::MoreAppsButtonClick);
}

void QuitWindow::Initialize() {
    BannerRouterWindow::Initialize();
    closeButton->onClick.Listeners().Add(this, [this] { Close(false); });
    QuitButton->onClick.Listeners().Add(this, &QuitWindow::Quit);
    // This button is not a required field, so a layout may lack it and each use tests the
    // reference first.
    if (Engine::Button* more = MoreAppsButton.Get())
        more->onClick.Listeners().Add(this, &QuitWindow::MoreAppsButtonClick);
    GUIManager::OnReturn.Add(this, &QuitWindow::OnReturn);
}

void QuitWindow::OnDestroy() {
    // The global event outlives the window, so the handler has to go before the window does.
    GUIManager::OnReturn.Remove(this, &QuitWindow::OnReturn);
    BannerRouterWindow::OnDestroy();
}

void QuitWindow::OnReturn(bool windowWasOpen) {
    // The order of the tests matters: when the key has already closed a window, BackKeyAtHome is
    // not called and its switch of towns does not happen.
    if (!windowWasOpen && BackKeyAtHome()) Open(false);
}

bool QuitWindow::TryOpen() {
    LoadBanner();
    if (currentPromo) return BannerRouterWindow::TryOpen();
    NativeTools::QuitApplication();
    return false;
}

void QuitWindow::OnOpen() {
    BannerRouterWindow::OnOpen();
    // Checked at each opening, since offers may become cached between two openings.
    if (Engine::Button* more = MoreAppsButton.Get()) more->GetNode().SetActive(TapjoyDravik::OffersCached());
}

void QuitWindow::Quit() { NativeTools::QuitApplication(); }

void QuitWindow::MoreAppsButtonClick() {
    TapjoyDravik::ShowOffers();
    Close(false);
}

}  // namespace Dravik
