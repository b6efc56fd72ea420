#pragma once
// The interstitial source of the mediation service.
#include <string>

#include "services/ads/AdBase.h"

namespace Dravik {

/// One interstitial ad unit. Every report of the service is handled on the main thread; a display that fails is
/// reported as a failed show, so that a rewarded request waiting on it is answered.
class AppLovinInterstitialsDravik : public InterstitialsWrapper {
    DESCRIBED(AppLovinInterstitialsDravik, InterstitialsWrapper)

public:
    static constexpr const char* unknown = "Unknown";
    static constexpr double kLoadingSeconds = 6;
    static constexpr float kRetrySeconds = 2.5f;
    static constexpr float kReloadSeconds = 0.5f;

    const Engine::TypeInfo* NetworkType() const override;
    bool IsReady() const override;
    bool IsLoading() const override;
    void Load(float maxDelay) override;
    std::string ProviderName() const override { return "AppLovin"; }

    std::string network = unknown;

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

    void OnAdLoaded(const Engine::AdReport& report) override;
    void OnAdLoadFailed(const std::string& adUnit) override;
    void OnAdDisplayFailed(const Engine::AdReport& report) override;
    void OnAdRevenuePaid(const Engine::AdReport& report) override;
    void OnAdHidden(const Engine::AdReport& report) override;

private:
    bool Mine(const std::string& adUnit) const { return adUnit == data.placementID; }
    void LoadIn(float seconds);
    bool subscribed = false;
};

}  // namespace Dravik
