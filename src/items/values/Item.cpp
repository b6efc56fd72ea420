/*
 * Turns an item id into its table entry on every call and builds names, icons, equality and
 * arithmetic on that lookup. The entry is not cached, so a changed id takes effect at once.
 * Without a table or an entry the lookups give null or a neutral value; CandyID throws instead.
 */
#include "items/values/Item.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "core/numbers/DoubleShortened.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

namespace {
ItemDatabase* Table() { return ItemDatabase::Instance(); }
}  // namespace

Item::Item(const Item* other) {
    if (!other) {
        // A new item's count is 1, so the zero has to be set here; the id keeps its default -1.
        count = 0;
        return;
    }
    // The id travels through the table entry, so an id without one becomes -1 here, while the
    // defaulted copy constructor keeps the raw id.
    Data(other->Data());
    count = other->Count();
}

ItemData* Item::Data() const { return Get(itemId); }

bool Item::IsCurrency() const {
    const ItemData* data = Data();
    return data && data->IsCurrency();
}

ItemData* Item::Get(int32_t id) {
    ItemDatabase* table = Table();
    // Negative ids, such as the -1 for no item, are stopped before the table is indexed.
    return table && id >= 0 ? (*table)[id] : nullptr;
}

void Item::CopyFrom(const IItem& source) {
    Data(source.Data());
    count = source.Count();
}

std::optional<JsonObject> Item::Serialize() {
    JsonObject json;
    json.Set("n", static_cast<int64_t>(itemId));
    // The count is saved as text in the shortest form that reads back to the same double, so 2.5
    // becomes "2.5".
    json.Set("c", fmt::format("{}", Count()));
    return json;
}

void Item::Deserialize(const JsonObject* json) {
    // The fallbacks are id -1 and count 0, not the count of 1 that a new item starts with.
    itemId = JSONHelper::Get<int32_t>(json, "n", -1);
    count = JSONHelper::Get<double>(json, "c", 0.0);
}

Engine::SpriteHandle Item::Icon() const {
    const ItemData* data = Data();
    return data ? data->Icon() : Engine::SpriteHandle();
}

std::string Item::Label() const { return DoubleShortenedAttribute::ShortenNumber(Count()); }

std::string Item::Name() const {
    const ItemData* data = Data();
    return data ? data->Name() : fmt::format("NULL ({0})", itemId);
}

ItemData::WeightMode Item::WeightMode() const {
    const ItemData* data = Data();
    return data ? data->Weight : ItemData::WeightMode::Weightless;
}

std::string Item::ToString() const {
    return fmt::format("{} x{}", Name(), DoubleShortenedAttribute::ShortenNumber(Count()));
}

bool Item::IsSameType(const Item* a, const Item* b) {
    if (!a || !b) return a == b;
    // Entries are compared, not ids, so two ids the table does not hold both give null and match.
    return a->Data() == b->Data();
}

bool Item::IsIdentical(const Item* a, const Item* b) {
    // Raw ids are compared here: 10 and 10.4 of one id are identical, 10 and 10.5 are not. Two
    // nulls are not identical, though IsSameType accepts them.
    return a && b && a->itemId == b->itemId && std::fabs(a->Count() - b->Count()) < 0.5;
}

Item& Item::operator+=(const Item& right) {
    if (Data() == right.Data()) {
        count.Add(right.Count());
    } else {
        Engine::Log::Error("Can't add {} to {}", right.Name(), Name());
    }
    return *this;
}

Item& Item::operator-=(const Item& right) {
    if (Data() == right.Data()) {
        count.Dec(right.Count());
    } else {
        Engine::Log::Error("Can't remove {} from {}", right.Name(), Name());
    }
    return *this;
}

Item& Item::operator+=(double amount) {
    count.Add(amount);
    return *this;
}

Item& Item::operator-=(double amount) {
    count.Dec(amount);
    return *this;
}

ItemData* Item::Experience() { return Table() ? Table()->exp : nullptr; }
ItemData* Item::Coin() { return Table() ? Table()->basicCurrency : nullptr; }
ItemData* Item::Gem() { return Table() ? Table()->bankCurrency : nullptr; }
ItemData* Item::Candy() { return Table() ? Table()->secondaryCurrency : nullptr; }
int32_t Item::ExperienceID() { return Table() ? Table()->expId() : -1; }
int32_t Item::CoinID() { return Table() ? Table()->basicCurrencyId() : -1; }
int32_t Item::GemID() { return Table() ? Table()->bankCurrencyId() : -1; }

int32_t Item::CandyID() {
    // Candy() is also null while there is no table, so that case throws too.
    ItemData* candy = Candy();
    if (!candy) throw std::runtime_error("the item table names no secondaryCurrency");
    return candy->ID();
}

// A boost of 0.5 turns 10 into 15; zero or less leaves the count alone. Even without clone the
// result is a copy, so later changes to it do not reach the item.
Item Item::BoostItem(Item& item, float boost, bool clone) {
    if (clone) {
        Item copy(item);
        if (boost > 0) copy.Count(BoostValue(copy.Count(), boost));
        return copy;
    }
    if (boost > 0) item.Count(BoostValue(item.Count(), boost));
    return item;
}

std::vector<Item>* Item::BoostItems(std::vector<Item>* items, float boost, bool clone, std::vector<Item>& copies) {
    if (!items) return nullptr;
    if (!clone) {
        for (Item& item : *items) BoostItem(item, boost, false);
        return items;
    }
    // The result points into the caller's vector and is good only while that lives. It must not be
    // the same vector as the source, which this would empty before the loop.
    copies.clear();
    for (Item& item : *items) copies.push_back(BoostItem(item, boost, true));
    return &copies;
}

std::vector<Item>& Item::AddItemsToListWithoutDuplicates(const Item& item, std::vector<Item>& destination) {
    for (Item& entry : destination) {
        if (IsSameType(&entry, &item)) {
            entry.count.Add(item.Count());
            return destination;
        }
    }
    destination.push_back(item);
    return destination;
}

}  // namespace Dravik
