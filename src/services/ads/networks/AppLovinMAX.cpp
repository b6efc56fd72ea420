/*
 * Names the component class for each kind of ad and starts the mediation service. Init passes the
 * key on, the service's callback is moved to the main thread, and Started raises OnInit there.
 */
#include "services/ads/networks/AppLovinMAX.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "platform/services/AdMediation.h"
#include "services/ads/networks/AppLovinBanners.h"
#include "services/ads/networks/AppLovinInterstitialsDravik.h"
#include "services/ads/networks/AppLovinVideosDravik.h"

namespace Dravik {

DESCRIBE(AppLovinMAX)

void AppLovinMAX::Describe(Engine::Type<AppLovinMAX>&) {}

const Engine::TypeInfo* AppLovinMAX::VideoType() const { return &AppLovinVideosDravik::StaticType(); }
const Engine::TypeInfo* AppLovinMAX::InterstitialType() const { return &AppLovinInterstitialsDravik::StaticType(); }
const Engine::TypeInfo* AppLovinMAX::BannerType() const { return &AppLovinBanners::StaticType(); }

void AppLovinMAX::Init(std::string key) {
    Engine::Ref<AppLovinMAX> self(this);
    Engine::AdMediation::Current().Initialize(std::move(key), [self] {
        Delay::CallOnMain([self] {
            if (self) self->Started();
        });
    });
    SetTracking();
}

void AppLovinMAX::Started() {
    // A repeated callback stops here, so OnInit is raised once per object. The flag is set before
    // raising, so a handler that asks Initiated gets true.
    if (initiated) return;
    initiated = true;
    OnInit.Raise();
}

}  // namespace Dravik
