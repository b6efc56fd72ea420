#pragma once
// A recipe of a producing building.
#include <cstdint>
#include <vector>

#include "base/Type.h"
#include "items/values/Item.h"

namespace Dravik {

/// What one job makes (Item), from what (the first of Components is the one looked up by input), in how many
/// seconds and at which level. A negative time keeps the recipe listed without making its building a producer.
struct ItemCraftData {
    DESCRIBED_STRUCT(ItemCraftData)

    ItemCraftData() = default;
    explicit ItemCraftData(const Dravik::Item* product);
    explicit ItemCraftData(const ItemData* product);
    void CopyFrom(const ItemCraftData& other);

    Dravik::Item Item{0, 1};
    std::vector<Dravik::Item> Components;
    int32_t Time = 0;
    int32_t Level = 1;
};

}  // namespace Dravik
