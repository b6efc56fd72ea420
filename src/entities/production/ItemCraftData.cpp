/*
 * Describes recipe fields to the type system, builds a recipe from a product and copies recipes
 * with cloned items.
 */
#include "entities/production/ItemCraftData.h"

#include "base/Describe.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ItemCraftData)
void ItemCraftData::Describe(Engine::Type<ItemCraftData>& type) {
    type.Field("Item", &ItemCraftData::Item);
    type.Field("Components", &ItemCraftData::Components);
    type.Field("Time", &ItemCraftData::Time);
    type.Field("Level", &ItemCraftData::Level);
}

// A null product gives id -1 and count 0; without a definition the level stays at its default of
// 1.
ItemCraftData::ItemCraftData(const Dravik::Item* product)
    : Item(product ? product->id() : -1, product ? product->Count() : 0) {
    const ItemData* data = product ? product->Data() : nullptr;
    if (data) Level = data->GetLevel();
}

ItemCraftData::ItemCraftData(const ItemData* product) : Item(product, 0) {
    if (product) Level = product->GetLevel();
}

void ItemCraftData::CopyFrom(const ItemCraftData& other) {
    // Needed because clearing Components below would otherwise empty the source too.
    if (&other == this) return;
    Item = other.Item.Clone();
    Time = other.Time;
    Level = other.Level;
    Components.clear();
    for (const Dravik::Item& input : other.Components) Components.push_back(input.Clone());
}

}  // namespace Dravik
