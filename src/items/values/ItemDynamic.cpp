/*
 * Pairs an item id with a count formula and converts to and from plain items. Plain counts are
 * stored as formula text and evaluated again on each GetCount.
 */
#include "items/values/ItemDynamic.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ItemDynamic)

void ItemDynamic::Describe(Engine::Type<ItemDynamic>& type) {
    type.Field("id", &ItemDynamic::itemId);
    type.Field("count", &ItemDynamic::count);
}

ItemDynamic::ItemDynamic(int32_t id, double value) : itemId(id) { SetCount(value); }

ItemDynamic::ItemDynamic(const Item& item) : itemId(item.id()) { SetCount(item.Count()); }

// 2.5 is kept as the formula "2.5"; the rounding happens only in GetCount.
void ItemDynamic::SetCount(double value) { count.SetFormula(fmt::format("{}", value)); }

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
double ItemDynamic::GetCount(const Expression::Arguments& args) { return std::nearbyint(count.Evaluate(args)); }

Engine::SpriteHandle ItemDynamic::Icon() const {
    const ItemData* data = Data();
    return data ? data->Icon() : Engine::SpriteHandle();
}

std::string ItemDynamic::Name() const {
    const ItemData* data = Data();
    return data ? data->Name() : fmt::format("NULL ({})", itemId);
}

std::string ItemDynamic::ToString() const { return fmt::format("{} x{}", Name(), count.Formula()); }

bool ItemDynamic::IsIdentical(const ItemDynamic* a, const ItemDynamic* b) {
    // The formula texts are compared, not their results: "2" and "1+1" differ.
    return a && b && a->itemId == b->itemId && a->count.Formula() == b->count.Formula();
}

std::vector<Item> ItemDynamic::AsItems(std::vector<ItemDynamic>& items, const Expression::Arguments& args) {
    std::vector<Item> out;
    out.reserve(items.size());
    // AsItem goes through the table entry, so an id without one comes out as -1.
    for (ItemDynamic& item : items) out.push_back(item.AsItem(args));
    return out;
}

std::vector<ItemDynamic> ItemDynamic::AsItemsDynamic(const std::vector<Item>& items) {
    std::vector<ItemDynamic> out;
    out.reserve(items.size());
    for (const Item& item : items) out.emplace_back(item);
    return out;
}

}  // namespace Dravik
