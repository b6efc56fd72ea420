/*
 * Registers the ad configuration types and their fields under fixed text names, and looks the
 * configuration up in a bundle. The names are written apart from the members, so renaming a member
 * leaves its registered name unchanged.
 */
#include "services/ads/networks/BundleDataAds.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(AdPlacementData)
DESCRIBE(BundleDataAds)

void AdPlacementData::Describe(Engine::Type<AdPlacementData>& type) {
    type.Field("wrapperType", &AdPlacementData::wrapperType);
    type.Field("companyID", &AdPlacementData::companyID);
    type.Field("placementID", &AdPlacementData::placementID);
}

void BundleDataAds::Describe(Engine::Type<BundleDataAds>& type) {
    type.Field("VideoAdPlacements", &BundleDataAds::VideoAdPlacements);
    type.Field("InterstitialAdPlacements", &BundleDataAds::InterstitialAdPlacements);
    type.Field("AdMobAppID", &BundleDataAds::AdMobAppID);
    type.Field("AppLovinSdkKey", &BundleDataAds::AppLovinSdkKey);
}

BundleDataAds* ExBundleDataAds::Ads(const Bundle* bundle) {
    // A null bundle gives null without a lookup.
    return bundle ? bundle->GetData<BundleDataAds>() : nullptr;
}

}  // namespace Dravik
