/*
 * Switches the window between its two views after the base class has opened it, and leads from its
 * banner to the invite window by passing on a game's name.
 */
#include "network/promo/UISuperFriendly.h"

#include "base/Describe.h"
#include "gui/GUIManager.h"
#include "network/promo/BannerRouter.h"
#include "network/promo/InviteWindow.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UISuperFriendly)
void UISuperFriendly::Describe(Engine::Type<UISuperFriendly>& type) {
    type.Method("OpenInvite", &UISuperFriendly::OpenInvite);
}

void UISuperFriendly::OnOpen() {
    BannerRouterWindow::OnOpen();
    SetVisibleBanner(currentPromo != nullptr);
}

void UISuperFriendly::SetVisibleBanner(bool visible) {
    if (ModeSwitcher* modes = ViewModes.Get()) modes->Mode(visible ? 0 : 1);
}

bool UISuperFriendly::OpenInvite() {
    GUIManager* manager = GUIManager::Instance();
    InviteWindow* invite = manager ? manager->GetWindow<InviteWindow>() : nullptr;
    if (!invite) return false;
    // An empty name stands for both no game and a nameless one, so either case goes on to the
    // search below.
    std::string name = currentGame ? currentGame->Name : std::string();
    if (name.empty())
        if (BannerRouter* router = BannerRouter::Instance())
            for (const auto& game : router->ReadyGames(PromoType::lanscape))
                if (!game->Name.empty()) {
                    // The first named game wins: with ready games named "", "B" and "C" the result
                    // is "B".
                    name = game->Name;
                    break;
                }
    if (name.empty()) return false;
    // The any holds a std::string, the first type InviteWindow::Open tests for. Its answer is
    // passed on, so false can also mean that the window refused to open.
    return invite->Open(std::any(name));
}

}  // namespace Dravik
