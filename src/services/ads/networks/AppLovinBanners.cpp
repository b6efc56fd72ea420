/*
 * Runs one banner ad unit through the mediation service: Init creates it under its placement id,
 * Load answers after a fixed delay, and Show and Hide switch it and pass its height to Resize.
 * Nothing here waits for the banner itself; ready just means that the service has started.
 */
#include "services/ads/networks/AppLovinBanners.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "platform/services/AdMediation.h"
#include "services/ads/BannersDravik.h"
#include "services/ads/networks/AppLovinMAX.h"

namespace Dravik {

DESCRIBE(AppLovinBanners)

void AppLovinBanners::Describe(Engine::Type<AppLovinBanners>&) {}

namespace {
uint32_t Rgba(const Engine::Color& color) {
    // Clamping first keeps an out-of-range channel from spilling into its neighbour's bits. Adding
    // 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}
}  // namespace

const Engine::TypeInfo* AppLovinBanners::NetworkType() const { return &AppLovinMAX::StaticType(); }

bool AppLovinBanners::IsReady() const { return Engine::AdMediation::Current().IsInitialized(); }

void AppLovinBanners::Init() {
    Engine::AdMediation::Current().CreateBanner(data.placementID, data.placementID,
                                                Rgba(BannersDravik::BackgroundColor()));
}

void AppLovinBanners::Load(float) {
    Engine::Ref<AppLovinBanners> self(this);
    Delay::CallIn(
        [self] {
            // Readiness is read when the delay ends, not when Load is called, so a service that
            // starts within that second still counts.
            if (self && self->Loaded) self->Loaded(self->IsReady(), self->data);
        },
        kLoadSeconds);
}

void AppLovinBanners::Show() {
    std::string network = Engine::AdMediation::Current().BannerNetwork(data.placementID);
    if (network.empty()) network = "unknown";
    Engine::AdMediation::Current().ShowBanner(data.placementID);
    if (Shown) Shown(true, network);
    if (Resize) Resize(Size().second);
}

void AppLovinBanners::Hide() {
    Engine::AdMediation::Current().HideBanner(data.placementID);
    if (Resize) Resize(0);
}

std::pair<float, float> AppLovinBanners::Size() const {
    return Engine::AdMediation::Current().IsTablet() ? tabletSize : phoneSize;
}

}  // namespace Dravik
