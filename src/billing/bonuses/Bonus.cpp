/*
 * Keeps the two counters of a bonus, its level and its activation count, and derives from them the
 * totals that decide whether it is active. Activate raises both, while only the activation count
 * is saved; the level has to be built up again through ActivateRestored after a load. A bonus may
 * also add up the counters of others, found by id through the registry.
 */
#include "billing/bonuses/Bonus.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/config/CurrentBundle.h"
#include "core/json/JSONHelper.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(Bonus)
using BonusTimeType = Bonus::BonusTimeType;
DESCRIBE_ENUM(BonusTimeType, {"Consumable", 0}, {"Timed", 1}, {"Permanent", 2})

void Bonus::Describe(Engine::Type<Bonus>& type) {
    type.Field("id", &Bonus::id).Required();
    type.Field("icon", &Bonus::icon);
    type.Field("title", &Bonus::title);
    type.Field("infoText", &Bonus::infoText);
    type.Field("activationAsLevel", &Bonus::activationAsLevel);
    type.Field("calcSelfLevel", &Bonus::calcSelfLevel);
    type.Field("bonusTimeType", &Bonus::bonusTimeType);
    type.Field("calcBonusList", &Bonus::calcBonusList);
    type.Field("disableOnPlatforms", &Bonus::disableOnPlatforms);
}

int32_t Bonus::Level() const {
    if (activationAsLevel) return ActivationCount();
    int32_t sum = calcSelfLevel ? level : 0;
    // Reads the other bonus's own `level` field and not its Level(), so lists do not chain, and
    // two bonuses that name each other cannot recurse. An own level of 1 with listed levels of 2
    // and 0 gives 3.
    for (const std::string& other : calcBonusList) {
        if (const Bonus* bonus = BonusManagerController::GetBonus(other)) sum += bonus->level;
    }
    return sum;
}

int32_t Bonus::ActivationCount() const {
    int32_t sum = calcSelfLevel ? activationCount : 0;
    for (const std::string& other : calcBonusList) {
        if (const Bonus* bonus = BonusManagerController::GetBonus(other)) sum += bonus->activationCount;
    }
    return sum;
}

// An empty list leaves the bonus available on every platform.
bool Bonus::isAvailable() const {
    const PlatformType platform = CurrentBundle::platform();
    return std::find(disableOnPlatforms.begin(), disableOnPlatforms.end(), platform) == disableOnPlatforms.end();
}

void Bonus::Activate(int32_t n) {
    activationCount += n;
    level += n;
}

JsonObject Bonus::Serialize() const { return JsonObject{{"id", id}, {"ac", activationCount}}; }

// A missing "ac" gives 0. The level is left untouched here.
void Bonus::Deserialize(const JsonObject& data) { activationCount = JSONHelper::GetLevel(&data, "ac", 0); }

void Bonus::Init() {
    Reset();
    AfterInit();
}

void Bonus::Reset() {
    activationCount = 0;
    level = 0;
    wasUse = 0;
}

// Activate is virtual, so the kind's own work runs too. With a saved count of 3, the count is 4
// during the call, which the kind's formulas see, and 3 again afterwards; the level stays raised
// by 1.
void Bonus::ActivateRestored() {
    const int32_t counted = activationCount;
    Activate(1);
    activationCount = counted;
}

double Bonus::ActivePlayerLevel() {
    const Player* active = Player::Active();
    return active ? static_cast<double>(active->level()) : 1.0;
}

double Bonus::HeldByCurrent(int32_t item) {
    // A holding of 2.7 counts as 2.
    PlayerItems* items = PlayerItems::Current();
    return items ? std::trunc(items->ItemCount(item)) : 0.0;
}

}  // namespace Dravik
