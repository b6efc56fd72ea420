#pragma once
// The revenue report of one shown ad.
#include <string>

namespace Dravik {

/// What one shown ad earned, passed from the ad sources through the managers to statistics.
struct AdInfo {
    std::string Provider;
    /// The ad network that served the ad.
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Type;
    /// The placement name the ad was shown with.
    std::string Placement;
};

}  // namespace Dravik
