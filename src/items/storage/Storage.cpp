/*
 * Keeps stacks of items under a weight limit. currentAmount is the running weight: Add and Remove
 * first change it by what ItemData works out from the stack's old count and then change the stack,
 * so the two must be altered together. At the limit the ProcessMethod decides between refusing,
 * cutting the amount, raising the size level and ignoring the limit. Saved size and saved items
 * are read from jsonData in separate steps, and DeserializeItems only returns its list.
 */
#include "items/storage/Storage.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(Storage)

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double Round(double count) { return std::nearbyint(count); }

const char* MethodName(ProcessMethod method) {
    switch (method) {
        case ProcessMethod::Truncate: return "Truncate";
        case ProcessMethod::Reject: return "Reject";
        case ProcessMethod::NoCheck: return "NoCheck";
        case ProcessMethod::FreeUpgrade: return "FreeUpgrade";
    }
    return "?";
}
}  // namespace

void Storage::Describe(Engine::Type<Storage>& type) {
    type.Field("StorageName", &Storage::StorageName);
    type.Field("StorageIcon", &Storage::StorageIcon);
    type.Field("Filters", &Storage::Filters);
    type.Field("DefaultSize", &Storage::DefaultSize);
    type.Field("Unlimited", &Storage::Unlimited);
}

Storage::Storage(const Storage& other) { *this = other; }

Storage& Storage::operator=(const Storage& other) {
    if (this == &other) return *this;
    StorageName = other.StorageName;
    StorageIcon = other.StorageIcon;
    Filters = other.Filters;
    Items = other.Items;
    FilteredItems = other.FilteredItems;
    currentAmount = other.currentAmount;
    DefaultSize = other.DefaultSize;
    size = other.size;
    Unlimited = other.Unlimited;
    jsonData = other.jsonData;
    return *this;
}

Item* Storage::GetItem(int32_t id) {
    for (Item& item : Items) {
        if (item.id() == id) return &item;
    }
    return nullptr;
}

Item* Storage::GetItem(std::string_view name) {
    for (Item& item : Items) {
        if (item.Name() == name) return &item;
    }
    return nullptr;
}

// A missing stack is created with count 0, so even a refused Add can leave an empty stack behind.
Item& Storage::GetItemForced(int32_t id) {
    if (Item* item = GetItem(id)) return *item;
    return Items.emplace_back(id, 0);
}

UpgradeableValue& Storage::Size() {
    // Copied from DefaultSize on first use; later changes of DefaultSize do not reach a size that
    // already exists.
    if (!size) size = DefaultSize;
    return *size;
}

// Raises the level one by one until the predicate holds; the predicate has to read the value being
// raised, or it cannot change. With capacities 50, 50 and 80 at levels 1 to 3, level 2 counts as
// flat and level 3 restarts the flat run. After FreeUpgradeStall levels without growth it returns
// to the last level that grew, so the predicate may still be false at the end.
template <typename F>
void Storage::RaiseLevel(UpgradeableValue& value, F&& fits) {
    // A formula may stay flat for a few levels and then grow, so only a long flat run means it never grows.
    int32_t flatSince = value.Level();
    double capacity = value.Value();
    while (!fits()) {
        value.Level(value.Level() + 1);
        const double grown = value.Value();
        if (grown > capacity) {
            capacity = grown;
            flatSince = value.Level();
        } else if (value.Level() - flatSince >= FreeUpgradeStall) {
            value.Level(flatSince);
            return;
        }
    }
}

bool Storage::CanAdd(int32_t id, double count, ProcessMethod method) {
    if (Unlimited || method == ProcessMethod::NoCheck) return true;
    switch (method) {
        case ProcessMethod::FreeUpgrade: return true;
        case ProcessMethod::Reject: {
            Item& stack = GetItemForced(id);
            const ItemData* data = stack.Data();
            if (stack.WeightMode() == ItemData::WeightMode::Weightless || MaxCapacity() <= 0) return true;
            return currentAmount + ItemData::WeightAdd(data, stack.Count(), count) < MaxCapacity();
        }
        case ProcessMethod::Truncate: {
            const ItemData* data = Item::Get(id);
            if (!data || data->Weight == ItemData::WeightMode::Weightless || MaxCapacity() <= 0) return true;
            // Any free room is enough, since Add cuts the amount to what is left.
            return MaxCapacity() - currentAmount > 0;
        }
        default: break;
    }
    Engine::Log::Error("Unknown method: {}", MethodName(method));
    return false;
}

bool Storage::Add(int32_t id, double count, ProcessMethod method) {
    double amount = Round(count);
    Item& stack = GetItemForced(id);
    const ItemData* data = stack.Data();
    // Leaving out the check does not leave out the bookkeeping: currentAmount is still updated
    // below.
    const bool checked =
        method != ProcessMethod::NoCheck && !Unlimited && stack.WeightMode() != ItemData::WeightMode::Weightless;
    if (checked) {
        const double weight = ItemData::WeightAdd(data, stack.Count(), amount);
        if (currentAmount + weight > MaxCapacity()) {
            switch (method) {
                case ProcessMethod::Reject: return false;
                case ProcessMethod::FreeUpgrade:
                    // The comparison is strict, so some room stays free: with 8 used and a weight
                    // of 4, a capacity of 12 is not enough but 15 is. If the formula stops
                    // growing, the units are added all the same.
                    RaiseLevel(Size(), [&] { return currentAmount + weight < MaxCapacity(); });
                    break;
                case ProcessMethod::Truncate:
                    // The free room becomes the new amount: at capacity 10 with 7 used, a request
                    // for 5 is cut to 3. The call still returns true, so the caller does not learn
                    // of the cut from the result.
                    amount = MaxCapacity() - currentAmount;
                    if (amount <= 0) return false;
                    break;
                default: break;
            }
        }
    }
    // Must come before the stack changes, because the weight depends on the old count.
    currentAmount += ItemData::WeightAdd(data, stack.Count(), amount);
    stack += amount;
    return true;
}

bool Storage::Add(const ItemData* item, double count, ProcessMethod method) {
    return item && Add(item->ID(), count, method);
}

// A null item means nothing to add and counts as success, whereas the ItemData overload returns
// false for null.
bool Storage::Add(const Item* item, ProcessMethod method) { return !item || Add(item->id(), item->Count(), method); }

bool Storage::CanRemove(int32_t id, double count) {
    // Nothing to take succeeds even when there is no stack of that id.
    if (count <= 0) return true;
    const Item* stack = GetItem(id);
    return stack && count <= stack->Count();
}

bool Storage::Remove(int32_t id, double count) {
    const double amount = Round(count);
    Item* stack = GetItem(id);
    // All or nothing: taking 6 from a stack of 5 changes nothing. Taking all 5 leaves the stack in
    // place with count 0.
    if (!stack || stack->Count() - amount < 0) return false;
    // The result is added, so WeightRemove has to supply the change with its sign.
    currentAmount += ItemData::WeightRemove(stack->Data(), stack->Count(), amount);
    *stack -= amount;
    return true;
}

bool Storage::Remove(const ItemData* item, double count) { return item && Remove(item->ID(), count); }

bool Storage::Remove(const Item* item) { return !item || Remove(item->id(), item->Count()); }

void Storage::Clear() {
    Items.clear();
    // Dropped along with the stacks, so DeserializeItems returns nothing afterwards. The size
    // keeps its level.
    jsonData.reset();
    currentAmount = 0;
}

// Replaces the size formula but keeps the level reached; null goes back to DefaultSize. If the new
// capacity is smaller than the old, the level rises only until the contents fit, not until the old
// capacity is restored: going from 50 to 30 with 40 held needs at least 40, with 25 held nothing
// is raised.
void Storage::Size(const UpgradeableValue* value) {
    UpgradeableValue next = value ? *value : DefaultSize;
    next.Level(StorageLevel());
    if (next.Value() < Size().Value()) {
        RaiseLevel(next, [&] { return next.Value() >= currentAmount; });
    }
    size = std::move(next);
}

void Storage::DeserializeStorage() {
    if (!jsonData) return;
    const JsonValue* level = jsonData->Find("lv");
    const JsonObject* object = level ? level->TryObject() : nullptr;
    if (!object) return;
    Size().Deserialize(object);
    // The default takes the saved state too, so a size copied from it later starts from the same
    // state.
    DefaultSize.Deserialize(object);
}

std::vector<Item> Storage::DeserializeItems() const {
    std::vector<Item> items;
    if (!jsonData) return items;
    const JsonValue* list = jsonData->Find("i");
    const JsonArray* array = list ? list->TryArray() : nullptr;
    if (!array) return items;
    for (size_t i = 0; i < array->Count(); ++i) {
        const JsonObject* entry = (*array)[i].TryObject();
        if (!entry) continue;
        Item item(*entry);
        // Entries whose item data cannot be found are dropped from the result.
        if (item.Data()) items.push_back(item);
    }
    return items;
}

JsonObject Storage::Serialize() {
    JsonObject json;
    JsonArray items;
    for (Item& item : Items) {
        // Empty stacks, such as those GetItemForced creates, stay out of the save.
        if (item.Count() > 0) items.Add(*item.Serialize());
    }
    json.Set("i", std::move(items));
    json.Set("lv", Size().Serialize());
    json.Set("n", StorageName);
    return json;
}

}  // namespace Dravik
