#pragma once
// An item and count as content writes them.
#include <memory>
#include <vector>

#include "base/Type.h"
#include "items/values/Item.h"

namespace Dravik {

/// A plain id and count edited in content ({"id": 0, "count": 100}). Its `Item` is made on first use and shared
/// by every later conversion: a caller that changes it works on a copy.
struct ItemLight : IItem {
    DESCRIBED_STRUCT(ItemLight)

    ItemLight() = default;
    ItemLight(int32_t id, double count) : itemId(id), count(count) {}
    ItemLight(const ItemLight& other) : itemId(other.itemId), count(other.count) {}
    ItemLight& operator=(const ItemLight& other) {
        itemId = other.itemId;
        count = other.count;
        return *this;
    }

    int32_t id() const override { return itemId; }
    void id(int32_t value) override { itemId = value; }
    double Count() const override { return count; }
    void Count(double value) override { count = value; }
    ItemData* Data() const override { return Item::Get(itemId); }
    void Data(const ItemData* data) override { itemId = data ? data->ID() : -1; }
    void CopyFrom(const IItem& source) override;
    double Weight() const { return ItemData::WeightGet(Data(), count); }

    /// The same shared item on every call.
    std::shared_ptr<Item> AsItem();
    static std::vector<std::shared_ptr<Item>> AsItems(std::vector<ItemLight>& items);

    std::shared_ptr<Item> asItem;
    int32_t itemId = -1;
    double count = 0;
};

}  // namespace Dravik
