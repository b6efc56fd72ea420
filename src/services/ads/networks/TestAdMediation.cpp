/*
 * Plays an ad service inside the process: Load answers after a delay, Show uses up the ready ad
 * and opens the test screen, and the screen calls Finished and Closed to produce the remaining
 * reports. Listener reports go through Emit, which picks the thread. The mutex guards only the
 * ready map and is not held while a report goes out, so a listener may call IsReady from its
 * handler.
 */
#include "services/ads/networks/TestAdMediation.h"

#include <thread>

#include "core/queue/Delay.h"
#include "services/ads/networks/UITestAd.h"

namespace Dravik {

void TestAdMediation::Emit(Engine::AdFormat format, std::function<void(Engine::AdListener&)> report) {
    if (!reportFromThread) {
        Report(format, report);
        return;
    }
    // The join makes Emit return only after the report is handled, and keeps the captured this
    // valid for the thread's whole run. A listener must not wait for the calling thread, which is
    // itself waiting here.
    std::thread sender([this, format, report] { Report(format, report); });
    sender.join();
}

void TestAdMediation::Initialize(std::string, std::function<void()> onInitialized) {
    // Set before the callback, so a callback that asks IsInitialized gets true.
    initialized = true;
    if (!onInitialized) return;
    if (reportFromThread) {
        std::thread sender(onInitialized);
        sender.join();
    } else {
        onInitialized();
    }
}

void TestAdMediation::SetReady(const Unit& unit, bool value) {
    std::lock_guard guard(lock);
    ready[unit] = value;
}

bool TestAdMediation::IsReady(Engine::AdFormat format, const std::string& adUnit) const {
    std::lock_guard guard(lock);
    const auto found = ready.find({format, adUnit});
    return found != ready.end() && found->second;
}

void TestAdMediation::Load(Engine::AdFormat format, const std::string& adUnit) {
    if (!initialized) return;
    Delay::CallIn(
        [weak = weak_from_this(), format, adUnit] {
            const std::shared_ptr<TestAdMediation> self = weak.lock();
            if (!self) return;
            self->Answer(format, adUnit);
        },
        loadSeconds);
}

void TestAdMediation::Answer(Engine::AdFormat format, const std::string& adUnit) {
    if (failingLoads.count(format)) {
        Emit(format, [adUnit](Engine::AdListener& listener) { listener.OnAdLoadFailed(adUnit); });
        return;
    }
    // Marked ready before the report, because listeners ask IsReady while they handle it.
    SetReady({format, adUnit}, true);
    const double revenue = format == Engine::AdFormat::Rewarded ? videoRevenue : interstitialRevenue;
    const Engine::AdReport report{adUnit, network, "", revenue};
    Emit(format, [report](Engine::AdListener& listener) { listener.OnAdLoaded(report); });
}

void TestAdMediation::Show(Engine::AdFormat format, const std::string& adUnit, const std::string& placement) {
    const double revenue = format == Engine::AdFormat::Rewarded ? videoRevenue : interstitialRevenue;
    const Engine::AdReport report{adUnit, network, placement, revenue};
    // Readiness is read and then cleared before anything can fail, so even a failed show uses up
    // the ad and a new Load is needed.
    const bool wasReady = IsReady(format, adUnit);
    SetReady({format, adUnit}, false);
    // The test stops at the first true part, so no screen is opened for an ad that is not ready or
    // is set to fail.
    if (!wasReady || failingDisplays.count(format) || !UITestAd::Open(*this, format, report)) {
        Emit(format, [report](Engine::AdListener& listener) { listener.OnAdDisplayFailed(report); });
        return;
    }
    ++shows;
    Emit(format, [report](Engine::AdListener& listener) { listener.OnAdDisplayed(report); });
}

void TestAdMediation::Finished(Engine::AdFormat format, const Engine::AdReport& report) {
    Emit(format, [report](Engine::AdListener& listener) { listener.OnAdRevenuePaid(report); });
    if (format == Engine::AdFormat::Rewarded) {
        Emit(format, [report](Engine::AdListener& listener) { listener.OnAdReceivedReward(report); });
    }
}

void TestAdMediation::Closed(Engine::AdFormat format, const Engine::AdReport& report) {
    Emit(format, [report](Engine::AdListener& listener) { listener.OnAdHidden(report); });
}

}  // namespace Dravik
