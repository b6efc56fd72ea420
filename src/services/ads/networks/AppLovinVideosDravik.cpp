/*
 * Runs one rewarded ad unit: Init subscribes and queues a load, Show hands a ready video to the
 * service, and the service's reports decide the result. The field fullWatch ties them together:
 * Show clears it, a click, revenue or reward report sets it, and the hidden report reads it. After
 * a failure or a closed video the next load is queued, so the cycle goes on without its caller.
 */
#include "services/ads/networks/AppLovinVideosDravik.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core/queue/GCF.h"
#include "services/ads/networks/AppLovinMAX.h"

namespace Dravik {

DESCRIBE(AppLovinVideosDravik)

void AppLovinVideosDravik::Describe(Engine::Type<AppLovinVideosDravik>&) {}

namespace {
constexpr Engine::AdFormat kRewarded = Engine::AdFormat::Rewarded;
}  // namespace

const Engine::TypeInfo* AppLovinVideosDravik::NetworkType() const { return &AppLovinMAX::StaticType(); }

bool AppLovinVideosDravik::IsReady() const {
    return Engine::AdMediation::Current().IsReady(kRewarded, data.placementID);
}

bool AppLovinVideosDravik::IsLoading() const { return !IsReady() && RequestedWithin(kLoadingSeconds); }

bool AppLovinVideosDravik::LaunchPadTest() {
    // Only the first gap is named: with both ids empty the log says "empty companyID in AppLovin",
    // and the placement id shows up once the company id is filled in.
    const char* missing = data.companyID.empty()     ? "empty companyID in "
                          : data.placementID.empty() ? "empty placementID in "
                                                     : nullptr;
    if (missing) {
        Engine::Log::Error("{}{}", missing, ProviderName());
        return false;
    }
    Engine::Log::Info("{} is ok v.{}", ProviderName(), Engine::AdMediation::Current().Version());
    return true;
}

void AppLovinVideosDravik::Init() {
    if (subscribed) Engine::AdMediation::Current().RemoveListener(kRewarded, this);
    Engine::AdMediation::Current().AddListener(kRewarded, this);
    subscribed = true;
    EnqueueLoad();
}

void AppLovinVideosDravik::OnDestroy() {
    if (subscribed) Engine::AdMediation::Current().RemoveListener(kRewarded, this);
    subscribed = false;
}

void AppLovinVideosDravik::Load(float) { Engine::AdMediation::Current().Load(kRewarded, data.placementID); }

void AppLovinVideosDravik::Show() {
    if (!IsReady()) {
        if (Shown) Shown(false, "unknown");
        return;
    }
    // Cleared for each video that really starts, so that proof from the previous one cannot count
    // for this one.
    fullWatch = false;
    Engine::AdMediation::Current().Show(kRewarded, data.placementID, placement);
}

void AppLovinVideosDravik::Retry() {
    // Shared by failed loads and failed displays. The half-second wait keeps a failing unit from
    // being asked again at once.
    lastRequest = Clocks::time();
    Engine::Ref<AppLovinVideosDravik> self(this);
    Delay::CallIn(
        [self] {
            if (self) self->EnqueueLoad();
        },
        kRetrySeconds);
}

void AppLovinVideosDravik::OnAdLoaded(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        lastNetwork = report.network;
        price = report.revenue;
        // Called after the network and price are stored, so the callback can read both for this
        // ad.
        if (Loaded) Loaded(IsReady(), data);
        GCF::Collect();
    });
}

void AppLovinVideosDravik::OnAdLoadFailed(const std::string& adUnit) {
    if (!Mine(adUnit)) return;
    OnMain([this] { Retry(); });
}

void AppLovinVideosDravik::OnAdDisplayFailed(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        price = -1;
        Retry();
        // The network name is copied into the queued call, because this handler's report may be
        // gone when the call runs.
        Delay::Call([self = Engine::Ref<AppLovinVideosDravik>(this), network = report.network] {
            if (self && self->Shown) self->Shown(false, network);
        });
    });
}

void AppLovinVideosDravik::OnAdClicked(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    // A click counts as proof of watching, so closing the video afterwards is a successful show
    // even for a network in checkSkipped.
    OnMain([this] { fullWatch = true; });
}

void AppLovinVideosDravik::OnAdRevenuePaid(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        fullWatch = true;
        if (Paid) Paid(AdInfo{"AppLovin", report.network, report.revenue, "USD", "video", report.placement});
    });
}

void AppLovinVideosDravik::OnAdReceivedReward(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this, report] {
        fullWatch = true;
        Delay::Call([self = Engine::Ref<AppLovinVideosDravik>(this), network = report.network] {
            // The flag is read when the queued call runs, not when it is queued.
            if (self && self->Shown) self->Shown(self->fullWatch, network);
        });
    });
}

void AppLovinVideosDravik::OnAdHidden(const Engine::AdReport& report) {
    if (!Mine(report.adUnit)) return;
    OnMain([this] {
        // Only listed networks need proof. If lastNetwork is "Google AdMob" and fullWatch is
        // false, the result is false; for an unlisted network the same close gives true. The name
        // comes from the load report, not from this one.
        const bool skippable = std::find(checkSkipped.begin(), checkSkipped.end(), lastNetwork) != checkSkipped.end();
        // A skippable video closed before anything proved it watched earns nothing, but its caller still hears.
        const bool watched = fullWatch || !skippable;
        Engine::Ref<AppLovinVideosDravik> self(this);
        // The result and the name are fixed now, because a later Show clears fullWatch and a later
        // load replaces lastNetwork.
        Delay::Call([self, watched, network = lastNetwork] {
            if (self && self->Shown) self->Shown(watched, network);
        });
        price = -1;
        GCF::Collect();
        // Queued after the result, so the next load is requested behind the answer to this show.
        Delay::Call([self] {
            if (self) self->EnqueueLoad();
        });
    });
}

}  // namespace Dravik
