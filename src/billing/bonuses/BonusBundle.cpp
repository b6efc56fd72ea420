/*
 * Describes a bundle to the bank and restores its running state from the save. Its contents are
 * not stored in it: they are looked up by id in the registry at each call, so the items listed
 * follow the bonuses' present formulas.
 */
#include "billing/bonuses/BonusBundle.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "billing/bonuses/BonusAddItem.h"
#include "billing/bonuses/BonusBundleController.h"
#include "core/clock/Clocks.h"
#include "core/config/CurrentBundle.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(BonusBundle)

void BonusBundle::Describe(Engine::Type<BonusBundle>& type) {
    type.Field("bonusList", &BonusBundle::bonusList);
    type.Field("page", &BonusBundle::page);
    type.Field("image", &BonusBundle::image);
    type.Field("localisedName", &BonusBundle::_localisedName);
    type.Field("localisedDescription", &BonusBundle::_localisedDescription);
    type.Field("disableOnPlatforms", &BonusBundle::disableOnPlatforms);
}

int64_t BonusBundle::TimeRemain() const { return timer - Clocks::time(); }

bool BonusBundle::isAvailable() const {
    const PlatformType platform = CurrentBundle::platform();
    return std::find(disableOnPlatforms.begin(), disableOnPlatforms.end(), platform) == disableOnPlatforms.end();
}

// Only lists what the bundle's item bonuses would give at this moment; nothing is added to the
// player.
std::vector<Item> BonusBundle::GetItems() {
    std::vector<Item> items;
    for (Bonus* bonus : BonusBundleController::GetBonuses(*this)) {
        if (auto* adding = dynamic_cast<BonusAddItem*>(bonus)) items.push_back(adding->Item());
    }
    return items;
}

std::vector<GoodBundle::ItemRange> BonusBundle::ExtendedGetItems() {
    std::vector<ItemRange> ranges;
    for (Item& item : GetItems()) {
        // Cut to a whole number and limited before the cast, because converting a double outside
        // the int32_t range is undefined. A count of 2.7 becomes 2, and both ends of the range are
        // the same since the amount is fixed.
        const auto count = static_cast<int32_t>(std::clamp(std::trunc(item.Count()), -2147483648.0, 2147483647.0));
        ranges.push_back({item, count, count});
    }
    return ranges;
}

JsonObject BonusBundle::Serialize() const { return JsonObject{{"id", _tag}, {"a", isActive}, {"t", timer}}; }

void BonusBundle::Deserialize(const JsonObject& data) {
    // Only a subscription or a seasonal bundle runs; a plain one saved as running (its kind changed since) would
    // never grant its purchases again.
    isActive = JSONHelper::Get<bool>(data, "a", false) && (isSubscribe || isSeasonal);
    timer = JSONHelper::GetSeconds(&data, "t", 0);
    if (!isActive) return;
    // The bonuses' own saved state has to be read before this. ActivateRestored raises the level
    // but keeps the activation count, and for accelerate bonuses the uses left, as it finds them.
    for (Bonus* bonus : BonusBundleController::GetBonuses(*this)) bonus->ActivateRestored();
}

}  // namespace Dravik
