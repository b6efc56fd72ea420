#pragma once
// Products an entity gives that no recipe names.
#include <cstdint>
#include <vector>

#include "entities/custom/CustomComponent.h"

namespace Dravik {

class ItemData;

/// Lists the items an entity is a source of, for the item source finder; ids the item table lacks are skipped.
class CCProducerLabel : public CustomComponent {
    DESCRIBED(CCProducerLabel, CustomComponent)

public:
    /// The listed items that the item table has.
    std::vector<ItemData*> Products() const;
    bool Lists(const ItemData* item) const;

    /// Item ids.
    std::vector<int32_t> products;
};

}  // namespace Dravik
