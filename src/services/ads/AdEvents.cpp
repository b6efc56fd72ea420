/*
 * Turns ad results and ad revenue into statistics events. SubscribeEvents hooks the handlers to
 * the video manager's events and the interstitial manager's callbacks; from then on each raised
 * report goes straight to Statistics::SetEvent, and nothing is stored here.
 */
#include "services/ads/AdEvents.h"

#include <fmt/format.h>

#include "services/ads/AdsDravik.h"
#include "services/ads/InterstitialsDravik.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {
const Engine::Key kOwner("AdEvents");
}

void AdEvents::SubscribeEvents() {
    // The video events hold many handlers, so the old ones are removed by owner key before any is
    // added; otherwise a second call would report everything twice. The interstitial hooks are
    // single slots that assignment overwrites.
    AdsDravik::OnVideoShown.RemoveAll(kOwner);
    AdsDravik::OnVideoPaid.RemoveAll(kOwner);
    AdsDravik::OnTotalAdsWatched.RemoveAll(kOwner);
    AdsDravik::OnVideoShown.Add(kOwner, &AdEvents::VideoShown);
    AdsDravik::OnVideoPaid.Add(kOwner, [](AdInfo info) { SetRevenueEvent(info); });
    InterstitialsDravik::OnInterPaid = &AdEvents::SetRevenueEvent;
    AdsDravik::OnTotalAdsWatched.Add(kOwner, &AdEvents::TotalAdsWatched);
    InterstitialsDravik::OnInterShown = &AdEvents::InterShown;
}

void AdEvents::VideoShown(bool isOK, std::string tag, std::string network) {
    // The video manager raises OnVideoShown for failed shows too, so they are filtered out here.
    if (isOK)
        Statistics::SetEvent(StatEvent::AD, std::vector<StatParameter>{StatParameter(tag), StatParameter(network)});
}

void AdEvents::InterShown(bool isOK, const std::string& type, const std::string& network) {
    if (isOK)
        Statistics::SetEvent(StatEvent::AD, std::vector<StatParameter>{StatParameter(type), StatParameter(network)});
}

void AdEvents::TotalAdsWatched(int32_t count) {
    // The total becomes part of the parameter itself and arrives only for the manager's
    // customEventPoints.
    Statistics::SetEvent(StatEvent::EVENT, std::vector<StatParameter>{StatParameter(fmt::format("AD{}", count))});
}

// Videos and interstitials share this report, so both send the same parameters. A revenue of 0 is
// sent as well.
void AdEvents::SetRevenueEvent(const AdInfo& info) {
    // The shortest text that reads back as the same number, always with a point.
    Statistics::SetEvent(StatEvent::REVENUE, std::vector<StatParameter>{{"ad_platform", info.Provider},
                                                                        {"ad_source", info.Source},
                                                                        {"ad_format", info.Placement},
                                                                        {"ad_type", info.Type},
                                                                        {"value", fmt::format("{}", info.Revenue)},
                                                                        {"currency", info.Currency}});
}

}  // namespace Dravik
