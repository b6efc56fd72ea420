#pragma once
// The bonus that gives items.
#include <cstdint>

#include "billing/bonuses/Bonus.h"
#include "core/formula/Expression.h"
#include "items/values/Item.h"

namespace Dravik {

/// Adds its item to the current player's items at every live activation, ignoring the storages' capacity. It adds
/// nothing while a profile is being restored, never raises its level and always counts as active.
class BonusAddItem : public Bonus {
    DESCRIBED(BonusAddItem, Bonus)

public:
    /// `itemCount` over "L" (the shown player's level, 1 without one), "LB" (the level) and "AB" (the activation
    /// count), rounded halves to even.
    int32_t ItemCount();
    Dravik::Item Item() { return Dravik::Item(item, ItemCount()); }

    bool IsActive() const override { return true; }
    bool CanUse() const override { return true; }
    void Activate(int32_t n) override;
    void DeActivate(int32_t) override {}

    int32_t item = -1;
    Expression itemCount{"LB"};
};

/// Gives the items of an add-item bonus.
class BonusAddItemController {
public:
    /// False when the bonus cannot be used or there is no current player's items.
    static bool Use(BonusAddItem& bonus);
};

}  // namespace Dravik
