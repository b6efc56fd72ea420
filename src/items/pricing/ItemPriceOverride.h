#pragma once
// A feature's own gem price for items.
#include "engine/scene/Component.h"

namespace Dravik {

class ItemData;

/// Replaces the gem price of the items it knows: a result above 0 is the price of the whole item.
class ItemPriceOverride : public Engine::Component {
    DESCRIBED(ItemPriceOverride, Engine::Component)

public:
    virtual double ItemPrice(const ItemData& item) = 0;
};

}  // namespace Dravik
