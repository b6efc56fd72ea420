/*
 * Shows a test ad and tells the service how it went: Open builds the screen from its prefab,
 * OnStart begins the countdown, its end calls Finished, and closing or destruction calls Closed.
 * The service is held weakly, so a screen that outlives it reports nothing.
 */
#include "services/ads/networks/UITestAd.h"

#include <string>

#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/localization/UILocale.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "services/ads/networks/TestAdMediation.h"

namespace Dravik {

DESCRIBE(UITestAd)

void UITestAd::Describe(Engine::Type<UITestAd>& type) {
    type.Field("timer", &UITestAd::timer).Required();
    type.Method("Close", &UITestAd::Close);
}

bool UITestAd::Open(TestAdMediation& service, Engine::AdFormat format, const Engine::AdReport& report) {
    try {
        Engine::Node* screen = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("ads/test_ad"));
        auto* ad = screen ? screen->GetComponent<UITestAd>() : nullptr;
        if (!ad) throw std::runtime_error("prefabs/ads/test_ad.json: UITestAd is missing");
        ad->service = service.weak_from_this();
        ad->format = format;
        ad->report = report;
        return true;
    } catch (const std::exception& e) {
        // The exception ends here as a log line and false, which TestAdMediation::Show turns into
        // a failed display.
        Engine::Log::Error("The test ad cannot open: {}", e.what());
        return false;
    }
}

void UITestAd::OnStart() { StartRoutine(Countdown()); }

Engine::Routine UITestAd::Countdown() {
    const char* waiting = format == Engine::AdFormat::Rewarded ? "ad_reward_in" : "ad_ends_in";
    // With three seconds the text shows 3, 2 and 1, one second each, before Finished is called.
    // The screen then stays until it is closed.
    for (int left = seconds; left > 0; --left) {
        timer->Localize(waiting, {std::to_string(left)});
        co_await Engine::RealSeconds(1);
    }
    timer->Localize(format == Engine::AdFormat::Rewarded ? "ad_reward_done" : "ad_done", {});
    if (auto owner = service.lock()) owner->Finished(format, report);
}

void UITestAd::Close() {
    if (closed) return;
    // Set before the node is destroyed, so that OnDestroy finds it set and does not report the
    // closing twice.
    closed = true;
    if (auto owner = service.lock()) owner->Closed(format, report);
    GetNode().Destroy();
}

void UITestAd::OnDestroy() {
    if (closed) return;
    closed = true;
    if (auto owner = service.lock()) owner->Closed(format, report);
}

}  // namespace Dravik
