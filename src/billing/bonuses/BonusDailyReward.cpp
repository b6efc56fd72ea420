/*
 * Registers the kind's list field and finds the bonus that counts by testing registry entries in
 * insertion order; the dynamic_cast accepts derived kinds too, and null entries cannot occur.
 */
#include "billing/bonuses/BonusDailyReward.h"

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"

namespace Dravik {

DESCRIBE(BonusDailyReward)

void BonusDailyReward::Describe(Engine::Type<BonusDailyReward>& type) {
    type.Field("guaranteedList", &BonusDailyReward::guaranteedList);
}

BonusDailyReward* BonusDailyReward::First() {
    for (const auto& [id, bonus] : BonusManagerController::GetBonusList()) {
        if (auto* daily = dynamic_cast<BonusDailyReward*>(bonus)) return daily;
    }
    return nullptr;
}

}  // namespace Dravik
