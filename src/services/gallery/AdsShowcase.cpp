/*
 * Offers a rewarded video on request and shows the outcome as localized text, counting the rewards
 * given through this component.
 */
#include "services/gallery/AdsShowcase.h"

#include "base/Describe.h"
#include "core_ext/localization/UILocale.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(AdsShowcase)

void AdsShowcase::Describe(Engine::Type<AdsShowcase>& type) {
    type.Field("tag", &AdsShowcase::tag);
    type.Field("result", &AdsShowcase::result).Required();
    type.Method("Watch", &AdsShowcase::Watch);
}

void AdsShowcase::Watch() {
    if (!AdsDravik::RewardVideoReady(tag)) {
        result->Localize("ad_gallery_wait", {});
        return;
    }
    // The answer comes through a callback, so it holds a Ref and tests it before use instead of
    // relying on a bare this.
    Engine::Ref<AdsShowcase> self(this);
    AdsDravik::ShowRewardVideo(
        [self](bool rewarded) {
            if (self) self->Answered(rewarded);
        },
        tag);
}

void AdsShowcase::Answered(bool rewarded) {
    if (!rewarded) {
        result->Localize("ad_gallery_none", {});
        return;
    }
    ++rewards;
    result->Localize("ad_gallery_reward", {std::to_string(rewards)});
}

}  // namespace Dravik
