#pragma once
// The ads configuration of a store build.
#include <string>
#include <vector>

#include "base/Type.h"
#include "core/config/Bundle.h"
#include "core/types/TypeSerialized.h"

namespace Dravik {

/// One configured ad unit: the network class that serves it, that network's key and the unit's id.
struct AdPlacementData {
    DESCRIBED_STRUCT(AdPlacementData)

public:
    TypeSerialized wrapperType;
    std::string companyID;
    std::string placementID;
};

/// The build's ad units by kind. A placement whose network class does not resolve is skipped by its manager.
class BundleDataAds : public BundleData {
    DESCRIBED(BundleDataAds, BundleData)

public:
    std::vector<AdPlacementData> VideoAdPlacements;
    std::vector<AdPlacementData> InterstitialAdPlacements;
    std::string AdMobAppID;
    std::string AppLovinSdkKey;
};

namespace ExBundleDataAds {
/// The bundle's ads configuration, or null.
BundleDataAds* Ads(const Bundle* bundle);
}  // namespace ExBundleDataAds

}  // namespace Dravik
