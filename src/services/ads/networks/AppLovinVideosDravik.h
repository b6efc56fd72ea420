#pragma once
// The rewarded video source of the mediation service.
#include <string>
#include <vector>

#include "services/ads/AdBase.h"

namespace Dravik {

/// One rewarded ad unit. Every report of the service is handled on the main thread; the show results go through
/// the call queue. A video of a network in `checkSkipped` closed before its reward, click or revenue report is a
/// failed show, and so is a display that fails.
class AppLovinVideosDravik : public VideoAdsWrapper {
    DESCRIBED(AppLovinVideosDravik, VideoAdsWrapper)

public:
    static constexpr double kLoadingSeconds = 6;
    static constexpr float kRetrySeconds = 0.5f;

    const Engine::TypeInfo* NetworkType() const override;
    bool IsReady() const override;
    bool IsLoading() const override;
    bool LaunchPadTest() override;
    void Load(float maxDelay) override;
    std::string ProviderName() const override { return "AppLovin"; }

    bool fullWatch = false;
    std::string lastNetwork;
    /// Networks whose videos can be closed before they have been watched.
    static inline std::vector<std::string> checkSkipped{"Google AdMob"};

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

    void OnAdLoaded(const Engine::AdReport& report) override;
    void OnAdLoadFailed(const std::string& adUnit) override;
    void OnAdDisplayFailed(const Engine::AdReport& report) override;
    void OnAdClicked(const Engine::AdReport& report) override;
    void OnAdRevenuePaid(const Engine::AdReport& report) override;
    void OnAdReceivedReward(const Engine::AdReport& report) override;
    void OnAdHidden(const Engine::AdReport& report) override;

private:
    bool Mine(const std::string& adUnit) const { return adUnit == data.placementID; }
    void Retry();
    bool subscribed = false;
};

}  // namespace Dravik
