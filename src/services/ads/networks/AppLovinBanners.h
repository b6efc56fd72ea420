#pragma once
// The banner source of the mediation service.
#include <string>
#include <utility>

#include "services/ads/AdBase.h"

namespace Dravik {

/// One banner ad unit at the top centre of the screen. It is ready once the service has started; showing reports
/// the banner's height, hiding reports 0.
class AppLovinBanners : public BannersWrapper {
    DESCRIBED(AppLovinBanners, BannersWrapper)

public:
    static constexpr std::pair<float, float> phoneSize{320, 50};
    static constexpr std::pair<float, float> tabletSize{768, 90};
    static constexpr float kLoadSeconds = 1;

    const Engine::TypeInfo* NetworkType() const override;
    bool IsReady() const override;
    void Load(float maxDelay) override;
    void Hide() override;
    std::pair<float, float> Size() const override;
    std::string ProviderName() const override { return "AppLovin"; }

protected:
    void Init() override;
    void Show() override;
};

}  // namespace Dravik
