/*
 * Puts a random icon from the router on a button that takes turns with others and then notifies
 * the waiting listeners, who must subscribe again for the next refresh.
 */
#include "network/promo/BannerRotatingButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "network/promo/BannerRouter.h"

namespace Dravik {

DESCRIBE(BannerRotatingButton)
void BannerRotatingButton::Describe(Engine::Type<BannerRotatingButton>&) {}

bool BannerRotatingButton::IsReady() { return BannerRouter::Initialized(); }

void BannerRotatingButton::RefreshRotating() {
    BannerRouter::Pick pick = BannerRouter::GetRandomIcon();
    Init(std::move(pick.game), std::move(pick.picture));
    onRefreshed.Raise(&GetNode());
    onRefreshed.Clear();
}

}  // namespace Dravik
