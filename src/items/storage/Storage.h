#pragma once
// One storage of the player's items, with its capacity rules.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Type.h"
#include "core/json/ISerializable.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"
#include "items/values/UpgradeableValue.h"
#include "items/values/ValueByTag.h"

namespace Dravik {

/// A storage of the player's items: the ids its filters accept, one stack per id, a load (the stacks' weights)
/// and a capacity that grows with a paid level. An add that does not fit is refused, truncated or paid for with
/// free levels as its `ProcessMethod` says; a refused add changes nothing but the empty stack it may create.
class Storage {
public:
    DESCRIBED_STRUCT(Storage)

    /// Levels in a row that may leave the capacity unchanged before a free upgrade gives up.
    static constexpr int32_t FreeUpgradeStall = 100;

    Storage() = default;
    Storage(const Storage& other);
    Storage& operator=(const Storage& other);

    Item* GetItem(int32_t id);
    Item* GetItem(std::string_view name);
    std::deque<Item>& GetItems() { return Items; }
    const std::deque<Item>& GetItems() const { return Items; }
    /// The stack of the id; an empty one is appended when there is none.
    Item& GetItemForced(int32_t id);

    bool CanAdd(int32_t id, double count, ProcessMethod method);
    /// Adds the count rounded halves to even; false when refused.
    bool Add(int32_t id, double count, ProcessMethod method);
    bool Add(const ItemData* item, double count, ProcessMethod method);
    bool Add(const Item* item, ProcessMethod method);
    bool CanRemove(int32_t id, double count);
    bool Remove(int32_t id, double count);
    bool Remove(const ItemData* item, double count);
    bool Remove(const Item* item);
    void Clear();
    /// Asks the interface to offer this storage's upgrade.
    void RequestUpgrade() { OnUpgradeRequested.Raise(this); }

    /// The capacity value in use; the first read takes `DefaultSize`.
    UpgradeableValue& Size();
    /// Replaces the capacity value (none: `DefaultSize`) at the current level, raised until the load fits.
    void Size(const UpgradeableValue* value);
    double CurrentAmount() const { return currentAmount; }
    void CurrentAmount(double value) { currentAmount = value; }
    int32_t StorageLevel() { return Size().Level(); }
    void StorageLevel(int32_t value) { Size().Level(value); }
    /// One above the capacity: the bound that adds test against.
    double MaxCapacity() { return Size().Value() + 1; }
    double NextSize() { return Size().NextValue(); }
    std::optional<std::vector<Item>> UpgradePrice() { return Size().UpgradePrice(); }
    bool IsFull() { return !Unlimited && currentAmount >= Size().Value(); }

    void BeforeDeserialize(const JsonObject* json) {
        jsonData = json ? std::optional<JsonObject>(*json) : std::nullopt;
    }
    /// Reads the level from the kept save object into the size in use and `DefaultSize`.
    void DeserializeStorage();
    /// The items of the kept save object; entries without a table entry are dropped.
    std::vector<Item> DeserializeItems() const;
    JsonObject Serialize();

    /// Asks the interface to offer the player this storage's upgrade.
    static inline Engine::Event<Storage*> OnUpgradeRequested;
    /// Raised with the storage and the asking object after an upgrade.
    static inline Engine::Event<Storage*, Engine::Object*> OnStorageUpdate;

    std::string StorageName;
    Engine::SpriteHandle StorageIcon;
    std::vector<ValueByTag::Filter> Filters;
    std::deque<Item> Items;
    std::set<int32_t> FilteredItems;
    double currentAmount = 0;
    UpgradeableValue DefaultSize;
    std::optional<UpgradeableValue> size;
    bool Unlimited = false;
    std::optional<JsonObject> jsonData;

private:
    /// Raises the level while `fits` is false; gives up after `FreeUpgradeStall` levels without more capacity.
    template <typename F>
    static void RaiseLevel(UpgradeableValue& value, F&& fits);
};

}  // namespace Dravik
