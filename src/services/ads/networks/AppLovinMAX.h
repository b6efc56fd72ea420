#pragma once
// The network of the advertising mediation service.
#include <string>

#include "services/ads/networks/AdNetwork.h"

namespace Dravik {

/// Starts the mediation service with its key; `OnInit` follows on the main thread once the service reports that it
/// has started, even when it reports from another thread.
class AppLovinMAX : public AdNetwork {
    DESCRIBED(AppLovinMAX, AdNetwork)

public:
    void Init(std::string key) override;
    bool Initiated() const override { return initiated; }
    const Engine::TypeInfo* VideoType() const override;
    const Engine::TypeInfo* InterstitialType() const override;
    const Engine::TypeInfo* BannerType() const override;

private:
    void Started();

    bool initiated = false;
};

}  // namespace Dravik
