#include "network/promo/UISuperFriendly.h"

#include "base/Describe.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UISuperFriendly)
void UISuperFriendly::Describe(Engine::Type<UISuperFriendly>&) {}

void UISuperFriendly::OnOpen() {
    BannerRouterWindow::OnOpen();
    SetVisibleBanner(currentPromo != nullptr);
}

void UISuperFriendly::SetVisibleBanner(bool visible) {
    if (ModeSwitcher* modes = ViewModes.Get()) modes->Mode(visible ? 0 : 1);
}

}  // namespace Dravik
