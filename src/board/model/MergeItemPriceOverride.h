#pragma once
// Board elements' gem price from their bubble price.
#include "items/pricing/ItemPriceOverride.h"

namespace Dravik {

/// Gives an element whose bubble is paid in gems that bubble price as its gem price; -1 (no override) for every
/// other item.
class MergeItemPriceOverride : public ItemPriceOverride {
    DESCRIBED(MergeItemPriceOverride, ItemPriceOverride)

public:
    double ItemPrice(const ItemData& item) override;
};

}  // namespace Dravik
