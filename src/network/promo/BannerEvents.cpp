/*
 * Subscribes to four promotion events and passes each to ReportPromo, which picks the icon or
 * banner statistic by the picture's type.
 */
#include "network/promo/BannerEvents.h"

#include <string>

#include "base/Key.h"
#include "network/promo/BannerButton.h"
#include "network/promo/BannerReward.h"
#include "network/promo/BannerRouter.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {

// Types other than `icon` count as banners: an icon named "fox" that was shown gives ICON_SHOW
// with "fox", another picture gives BANNER_SHOW.
void ReportPromo(PromoType type, const StatEvent& icon, const StatEvent& banner, const std::string& name) {
    Statistics::SetEvent((type == PromoType::icon ? icon : banner).Text(), std::vector<std::string>{name});
}

}  // namespace

void BannerEvents::SubscribeEvents() {
    // The four subscriptions share one key, and removing them first keeps a repeated call from
    // counting each event twice.
    const Engine::Key owner("BannerEvents");
    BannerButton::OnShow.RemoveAll(owner);
    BannerRouter::OnOpenStore.RemoveAll(owner);
    BannerRouter::OnOpenGame.RemoveAll(owner);
    BannerReward::OnRewardCollected.RemoveAll(owner);
    BannerButton::OnShow.Add(owner, [](PromoType type, std::string name) {
        ReportPromo(type, StatEvent::ICON_SHOW, StatEvent::BANNER_SHOW, name);
    });
    BannerRouter::OnOpenStore.Add(owner, [](PromoType type, std::string name) {
        ReportPromo(type, StatEvent::ICON_STORE, StatEvent::BANNER_STORE, name);
    });
    BannerRouter::OnOpenGame.Add(owner, [](PromoType type, std::string name) {
        ReportPromo(type, StatEvent::ICON_GAME, StatEvent::BANNER_GAME, name);
    });
    // Raised for each game as its reward is granted, so a game installed without a tap here is not
    // counted.
    BannerReward::OnRewardCollected.Add(owner, [](PromoType type, std::string name) {
        ReportPromo(type, StatEvent::ICON_INSTALL, StatEvent::BANNER_INSTALL, name);
    });
}

}  // namespace Dravik
