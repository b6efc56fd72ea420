/*
 * Runs one interstitial ad unit as a cycle: Init subscribes and queues a load, a loaded report
 * publishes the network and price, Show hands the ad over, and a hidden or failed ad queues the
 * next load. Listeners are registered per format, not per unit, so each handler first drops the
 * reports of other units and then moves its work through OnMain.
 */
#include "services/ads/networks/AppLovinInterstitialsDravik.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core/queue/GCF.h"
#include "services/ads/networks/AppLovinMAX.h"

namespace Dravik {

DESCRIBE(AppLovinInterstitialsDravik)

void AppLovinInterstitialsDravik::Describe(Engine::Type<AppLovinInterstitialsDravik>&) {}

namespace {
constexpr Engine::AdFormat kFormat = Engine::AdFormat::Interstitial;
}  // namespace

const Engine::TypeInfo* AppLovinInterstitialsDravik::NetworkType() const { return &AppLovinMAX::StaticType(); }

bool AppLovinInterstitialsDravik::IsReady() const {
    return Engine::AdMediation::Current().IsReady(kFormat, data.placementID);
}

bool AppLovinInterstitialsDravik::IsLoading() const { return !IsReady() && RequestedWithin(kLoadingSeconds); }

void AppLovinInterstitialsDravik::Init() {
    // Removing first keeps a single registration however often Init runs.
    if (subscribed) Engine::AdMediation::Current().RemoveListener(kFormat, this);
    Engine::AdMediation::Current().AddListener(kFormat, this);
    subscribed = true;
    EnqueueLoad();
}

void AppLovinInterstitialsDravik::OnDestroy() {
    if (subscribed) Engine::AdMediation::Current().RemoveListener(kFormat, this);
    subscribed = false;
}

void AppLovinInterstitialsDravik::Load(float) { Engine::AdMediation::Current().Load(kFormat, data.placementID); }

void AppLovinInterstitialsDravik::Show() {
    if (IsReady()) {
        Engine::AdMediation::Current().Show(kFormat, data.placementID, placement);
    } else if (Shown) {
        // An ad that is not ready is answered here at once, since no report will follow from the
        // service.
        Shown(false, unknown);
    }
}

void AppLovinInterstitialsDravik::LoadIn(float seconds) {
    Engine::Ref<AppLovinInterstitialsDravik> self(this);
    Delay::CallIn(
        [self] {
            if (self) self->EnqueueLoad();
        },
        seconds);
}

void AppLovinInterstitialsDravik::OnAdLoaded(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        // Network and price are stored before Loaded is called, so a callback that reads them sees
        // this ad and not the previous one.
        network = report.network.empty() ? unknown : report.network;
        price = report.revenue;
        if (Loaded) Loaded(IsReady(), data);
        GCF::Collect();
    });
}

void AppLovinInterstitialsDravik::OnAdLoadFailed(const std::string& adUnit) {
    if (!Mine(adUnit)) return;
    OnMain([this] {
        // The failure time becomes the last request, and the next load waits 2.5 seconds, so a
        // unit that keeps failing is not asked again in a tight loop.
        lastRequest = Clocks::time();
        LoadIn(kRetrySeconds);
    });
}

void AppLovinInterstitialsDravik::OnAdDisplayFailed(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        price = -1;
        lastRequest = Clocks::time();
        LoadIn(kRetrySeconds);
        if (Shown) Shown(false, report.network.empty() ? unknown : report.network);
    });
}

void AppLovinInterstitialsDravik::OnAdHidden(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this] {
        // The result goes out before the price is reset, under the network name kept from the
        // load. Here the last request is zeroed rather than stamped, and the next load waits only
        // 0.5 seconds.
        if (Shown) Shown(true, network);
        price = -1;
        lastRequest = 0;
        LoadIn(kReloadSeconds);
    });
}

void AppLovinInterstitialsDravik::OnAdRevenuePaid(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        if (Paid) Paid(AdInfo{"AppLovin", network, report.revenue, "USD", "", report.placement});
    });
}

}  // namespace Dravik
