/*
 * Carries a bundle's start, end and loading over to the bonuses it names. All of these go through
 * GetBonuses, so they work on the registry's shared objects, and two bundles naming the same bonus
 * add to one level.
 */
#include "billing/bonuses/BonusBundleController.h"

#include "billing/bonuses/BonusManagerController.h"
#include "core/tools/StringUtils.h"

namespace Dravik {

void BonusBundleController::OnActivate(BonusBundle& bundle) {
    const bool oneShot = !bundle.IsSubscribe() && !bundle.IsSeasonal();
    for (Bonus* bonus : GetBonuses(bundle)) {
        bonus->Activate(1);
        // A one-time purchase keeps no level for a consumable: it goes from 0 to 1 and back to 0,
        // while the activation count stays at 1. Timed and permanent bonuses keep theirs, and a
        // subscription or seasonal bundle gives it back in OnDeactivate.
        if (oneShot && bonus->bonusTimeType == Bonus::BonusTimeType::Consumable) bonus->DeActivate(1);
    }
}

void BonusBundleController::OnDeactivate(BonusBundle& bundle) {
    for (Bonus* bonus : GetBonuses(bundle)) bonus->DeActivate(1);
}

void BonusBundleController::Load(BonusBundle& bundle) {
    for (Bonus* bonus : GetBonuses(bundle)) bonus->Load();
}

// Keeps the order of the list, and an id written twice yields its bonus twice. The pointers are
// never null.
std::vector<Bonus*> BonusBundleController::GetBonuses(const BonusBundle& bundle) {
    std::vector<Bonus*> bonuses;
    for (const std::string& id : bundle.bonusList) {
        if (Bonus* bonus = BonusManagerController::GetBonus(id)) bonuses.push_back(bonus);
    }
    return bonuses;
}

std::vector<Bonus*> BonusBundleController::GetDisplayBonuses(const BonusBundle& bundle) {
    std::vector<Bonus*> shown;
    for (Bonus* bonus : GetBonuses(bundle)) {
        if (!bonus->Icon().Empty() && !StringUtils::IsBlank(bonus->Title()) &&
            !StringUtils::IsBlank(bonus->Description()))
            shown.push_back(bonus);
    }
    return shown;
}

bool BonusController::Use(Bonus& bonus) {
    if (!bonus.CanUse()) return false;
    bonus.wasUse += 1;
    return true;
}

Bonus* BonusController::GetBonus(const std::string& id) { return BonusManagerController::GetBonus(id); }

}  // namespace Dravik
