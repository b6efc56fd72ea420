#pragma once
// The contract condition of watching rewarded videos.
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/ConditionSerializable.h"

namespace Dravik {

/// Counts the rewarded videos watched, of any tag, towards `watchAdsCount` and turns true when enough were. The
/// count is saved as {"watched_ads": n}; a missing or unreadable count reads as 0.
class ConditionViewAds : public ConditionProgressable {
    DESCRIBED(ConditionViewAds, ConditionProgressable)

public:
    int32_t watchAdsCount = 0;
    int32_t watchedCount = 0;

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    void ResetCondition() override { watchedCount = 0; }
    std::vector<std::string> GetLocalizationParams() const override { return {std::to_string(watchAdsCount)}; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    void OnVideoShown(bool isOK, std::string tag, std::string network);
};

}  // namespace Dravik
