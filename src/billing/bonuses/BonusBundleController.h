#pragma once
// Applying bundles and using bonuses.
#include <string>
#include <vector>

#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusBundle.h"

namespace Dravik {

/// Applies a bonus bundle's grant to its bonuses, in the order of its list. A one-shot bundle takes the level of
/// its consumable bonuses back at once, so they keep only the activation (and what the kind gave).
class BonusBundleController {
public:
    static void OnActivate(BonusBundle& bundle);
    static void OnDeactivate(BonusBundle& bundle);
    static void OnPurchase(BonusBundle&) {}
    /// Counts one activation of each bonus of a bundle bought before bonuses had their own section.
    static void Load(BonusBundle& bundle);
    static std::vector<Bonus*> GetBonuses(const BonusBundle& bundle);
    /// The bonuses that have an icon, a title and a description to show.
    static std::vector<Bonus*> GetDisplayBonuses(const BonusBundle& bundle);
};

/// Spends uses of bonuses.
class BonusController {
public:
    /// Counts one use and answers true when the bonus can be used now.
    static bool Use(Bonus& bonus);
    static Bonus* GetBonus(const std::string& id);
};

}  // namespace Dravik
