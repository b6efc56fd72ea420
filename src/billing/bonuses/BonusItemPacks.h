#pragma once
// The bonuses that give several items at once, in fixed or random counts.
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "billing/bonuses/Bonus.h"
#include "core/formula/Expression.h"
#include "items/values/Item.h"

namespace Dravik {

/// Adds each of its entries to the current player's items at every live activation, before counting it, ignoring
/// the storages' capacity. Like the single item bonus it never raises its level and always counts as active.
class BonusAddItemsPack : public Bonus {
    DESCRIBED(BonusAddItemsPack, Bonus)

public:
    struct BonusItem {
        DESCRIBED_STRUCT(BonusItem)

        /// `itemCount` over "L", the pack's "LB" and "AB", and "C" (how many of the item the player holds).
        int32_t Count();
        int32_t CurrentCount() const { return static_cast<int32_t>(HeldByCurrent(item)); }
        Dravik::Item Item() { return Dravik::Item(item, Count()); }

        Engine::Ref<BonusAddItemsPack> owner;
        int32_t item = -1;
        Expression itemCount{"LB"};
    };

    std::vector<Dravik::Item> Items();

    bool IsActive() const override { return true; }
    bool CanUse() const override { return true; }
    void Activate(int32_t n) override;
    void DeActivate(int32_t) override {}
    void AfterInit() override;

    std::vector<BonusItem> list;
};

/// Like the fixed pack, but each entry adds a count drawn anew from its minimum up to, not including, its maximum
/// (the minimum when both are equal).
class BonusMayContainItemsPack : public Bonus {
    DESCRIBED(BonusMayContainItemsPack, Bonus)

public:
    struct BonusItem {
        DESCRIBED_STRUCT(BonusItem)

        int32_t MinCount();
        int32_t MaxCount();
        /// A fresh draw at every read, from the shared generator.
        int32_t ItemCount();
        Dravik::Item Item() { return Dravik::Item(item, ItemCount()); }

        Engine::Ref<BonusMayContainItemsPack> owner;
        int32_t item = -1;
        Expression minItemCount{"LB"};
        Expression maxItemCount{"LB"};

    private:
        Expression::Arguments Arguments() const;
    };

    std::vector<Dravik::Item> Items();

    bool IsActive() const override { return true; }
    bool CanUse() const override { return true; }
    void Activate(int32_t n) override;
    void DeActivate(int32_t) override {}
    void AfterInit() override;

    std::vector<BonusItem> list;
};

/// Gives the entries of a fixed pack in order; false when the pack cannot be used or there is no player's items.
class BonusAddItemPackController {
public:
    static bool Use(BonusAddItemsPack& pack);
};

/// Gives the entries of a may-contain pack in order, each with a fresh count.
class BonusMayContainItemsPackController {
public:
    static bool Use(BonusMayContainItemsPack& pack);
};

}  // namespace Dravik
