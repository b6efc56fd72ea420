/*
 * Tracks progress towards a number of watched rewarded videos by listening to the rewarded video
 * manager. Deserialize has to run before OnInit, which publishes the restored count and decides
 * whether listening is still needed. From then on each successful video raises the count until the
 * condition turns true.
 */
#include "services/ads/ConditionViewAds.h"

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(ConditionViewAds)
void ConditionViewAds::Describe(Engine::Type<ConditionViewAds>& type) {
    type.Field("watchAdsCount", &ConditionViewAds::watchAdsCount);
}

void ConditionViewAds::OnInit() {
    SetTargetValue(static_cast<float>(watchAdsCount));
    SetCurrentValue(static_cast<float>(watchedCount));
    // A count that already suffices completes the condition at once, without subscribing.
    if (watchedCount >= watchAdsCount) {
        SetIsTrue(true);
        return;
    }
    AdsDravik::OnVideoShown.Add(this, &ConditionViewAds::OnVideoShown);
}

void ConditionViewAds::OnDeInit() { AdsDravik::OnVideoShown.Remove(this, &ConditionViewAds::OnVideoShown); }

void ConditionViewAds::OnVideoShown(bool isOK, std::string, std::string) {
    // Failed shows do not count, and neither do videos after completion. With a target of 3 and 2
    // restored, the next successful video makes 3 and turns the condition true.
    if (IsTrue() || !isOK) return;
    ++watchedCount;
    SetTargetValue(static_cast<float>(watchAdsCount));
    SetCurrentValue(static_cast<float>(watchedCount));
    if (watchedCount >= watchAdsCount) SetIsTrue(true);
}

std::optional<JsonObject> ConditionViewAds::Serialize() { return JsonObject{{"watched_ads", watchedCount}}; }

void ConditionViewAds::Deserialize(const JsonObject* data) { watchedCount = JSONHelper::Get(data, "watched_ads", 0); }

}  // namespace Dravik
