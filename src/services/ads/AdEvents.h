#pragma once
// The ad reports to the statistics.
#include <cstdint>
#include <string>

#include "services/ads/AdInfo.h"

namespace Dravik {

/// Reports each watched rewarded video and interstitial ("AD"), each ad revenue report ("REVENUE") and each
/// total of watched videos ("EVENT", "AD5"); failed shows report nothing. Subscribes once per launch, after the
/// first scene has loaded; subscribing again replaces the handlers.
class AdEvents {
public:
    static void SubscribeEvents();
    static void SetRevenueEvent(const AdInfo& info);

private:
    static void VideoShown(bool isOK, std::string tag, std::string network);
    static void InterShown(bool isOK, const std::string& type, const std::string& network);
    static void TotalAdsWatched(int32_t count);
};

}  // namespace Dravik
