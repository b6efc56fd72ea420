#pragma once
// An item whose count is a formula.
#include <string>
#include <vector>

#include "base/Type.h"
#include "core/formula/Expression.h"
#include "items/values/Item.h"

namespace Dravik {

/// An item id with a count formula evaluated with the caller's arguments (such as the level "L") and rounded
/// halves to even. A formula that fails gives 0. Equal when the items are, whatever the formulas.
struct ItemDynamic {
    DESCRIBED_STRUCT(ItemDynamic)

    ItemDynamic() = default;
    ItemDynamic(int32_t id, double count);
    ItemDynamic(int32_t id, std::string formula) : itemId(id), count(std::move(formula)) {}
    ItemDynamic(const ItemData* data, std::string formula)
        : itemId(data ? data->ID() : -1), count(std::move(formula)) {}
    explicit ItemDynamic(const Item& item);

    int32_t id() const { return itemId; }
    ItemData* Data() const { return Item::Get(itemId); }
    Engine::SpriteHandle Icon() const;
    std::string Name() const;
    const std::string& CountFormula() const { return count.Formula(); }
    void CountFormula(std::string formula) { count.SetFormula(std::move(formula)); }
    void SetCount(double value);
    double GetCount(const Expression::Arguments& args);
    double GetWeight(const Expression::Arguments& args) { return ItemData::WeightGet(Data(), GetCount(args)); }
    bool GotArgument(std::string_view name) { return count.GotArgument(name); }
    Item AsItem(const Expression::Arguments& args) { return Item(Data(), GetCount(args)); }
    static std::vector<Item> AsItems(std::vector<ItemDynamic>& items, const Expression::Arguments& args);
    static std::vector<ItemDynamic> AsItemsDynamic(const std::vector<Item>& items);
    ItemDynamic Clone() const { return *this; }
    std::string ToString() const;

    bool operator==(const ItemDynamic& other) const { return Data() == other.Data(); }
    static bool IsIdentical(const ItemDynamic* a, const ItemDynamic* b);

    int32_t itemId = -1;
    Expression count{"1"};
};

}  // namespace Dravik
