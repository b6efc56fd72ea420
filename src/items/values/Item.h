#pragma once
// The working item value.
#include <cstdint>
#include <string>
#include <vector>

#include "core/json/ISerializable.h"
#include "core/numbers/ProtectedValue.h"
#include "items/definitions/ItemData.h"
#include "items/values/IItem.h"

namespace Dravik {

/// An item id (-1 for none) with a count, never rounded here. Two items are equal when they name the same table
/// entry, whatever their counts; adding or subtracting items of different entries logs an error and changes
/// nothing. Other records (order lines, rewards) derive from it and save extra fields.
class Item : public IItem, public ISerializable {
public:
    Item() = default;
    Item(const ItemData* data, double count) : itemId(data ? data->ID() : -1), count(count) {}
    Item(int32_t id, double count) : itemId(id), count(count) {}
    /// The other's entry and count; null gives id -1 and count 0.
    explicit Item(const Item* other);
    Item(const Item& other) = default;
    Item& operator=(const Item& other) = default;
    explicit Item(const JsonObject& json) { Deserialize(&json); }

    int32_t id() const override { return itemId; }
    void id(int32_t value) override { itemId = value; }
    double Count() const override { return count.Count(); }
    void Count(double value) override { count.SetCount(value); }
    ItemData* Data() const override;
    void Data(const ItemData* data) override { itemId = data ? data->ID() : -1; }
    void CopyFrom(const IItem& source) override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* json) override;

    /// The entry's icon; empty without an entry.
    Engine::SpriteHandle Icon() const;
    /// The count in the shortened number format.
    std::string Label() const;
    /// The entry's name, or "NULL (id)".
    std::string Name() const;
    ItemData::WeightMode WeightMode() const;
    /// Whether the entry is a currency; false without an entry.
    bool IsCurrency() const;
    double Weight() const { return ItemData::WeightGet(Data(), Count()); }
    Item Clone() const { return Item(this); }
    std::string ToString() const;

    bool operator==(const Item& other) const { return Data() == other.Data(); }
    static bool IsSameType(const Item* a, const Item* b);
    bool IsSameType(const Item* other) const { return IsSameType(this, other); }
    /// Both present, the same id and counts less than 0.5 apart.
    static bool IsIdentical(const Item* a, const Item* b);
    bool IsIdentical(const Item* other) const { return IsIdentical(this, other); }

    /// Adds the right item's count to this one in place when both are the same item.
    Item& operator+=(const Item& right);
    Item& operator-=(const Item& right);
    Item& operator+=(double amount);
    Item& operator-=(double amount);

    static ItemData* Experience();
    static ItemData* Coin();
    static ItemData* Gem();
    static ItemData* Candy();
    static int32_t ExperienceID();
    static int32_t CoinID();
    static int32_t GemID();
    /// Throws std::runtime_error when the table has no second currency.
    static int32_t CandyID();
    static ItemData* Get(int32_t id);

    static double BoostValue(double value, float boost) { return boost > 0 ? value + value * boost : value; }
    /// Boosts the item in place, or a copy of it when `clone`; answers the item worked on.
    static Item BoostItem(Item& item, float boost, bool clone);
    /// Boosts every item in place (clone false) or gives boosted copies; null gives null.
    static std::vector<Item>* BoostItems(std::vector<Item>* items, float boost, bool clone, std::vector<Item>& copies);
    /// A copy of every item passed through the operation, in the list's positions; the list is not touched.
    template <typename F>
    static std::vector<Item> Process(const std::vector<Item>& items, F&& operation) {
        std::vector<Item> out(items.size());
        for (size_t i = items.size(); i-- > 0;) {
            Item copy(items[i]);
            operation(copy);
            out[i] = std::move(copy);
        }
        return out;
    }

    /// Adds the item's count to the destination's entry of the same item, else appends a copy.
    static std::vector<Item>& AddItemsToListWithoutDuplicates(const Item& item, std::vector<Item>& destination);
    /// Merges the items into the destination by id.
    template <typename T>
    static std::vector<T>& AddItemsToListWithoutDuplicates(const std::vector<T>& items, std::vector<T>& destination) {
        for (const T& source : items) {
            T* found = nullptr;
            for (T& entry : destination) {
                if (entry.id() == source.id()) {
                    found = &entry;
                    break;
                }
            }
            if (found) {
                found->Count(found->Count() + source.Count());
            } else {
                T copy;
                copy.CopyFrom(source);
                destination.push_back(std::move(copy));
            }
        }
        return destination;
    }

private:
    int32_t itemId = -1;
    ProtectedValue count{1};
};

}  // namespace Dravik
