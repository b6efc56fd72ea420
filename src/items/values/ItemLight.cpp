/*
 * Describes the content fields of a plain item and converts it to shared working items.
 */
#include "items/values/ItemLight.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ItemLight)

void ItemLight::Describe(Engine::Type<ItemLight>& type) {
    type.Field("id", &ItemLight::itemId);
    type.Field("count", &ItemLight::count);
}

void ItemLight::CopyFrom(const IItem& source) {
    // An id without a table entry is copied as -1.
    Data(source.Data());
    count = source.Count();
}

std::shared_ptr<Item> ItemLight::AsItem() {
    // Id and count are read only now, so they must be final before the first call.
    if (!asItem) asItem = std::make_shared<Item>(itemId, count);
    return asItem;
}

std::vector<std::shared_ptr<Item>> ItemLight::AsItems(std::vector<ItemLight>& items) {
    std::vector<std::shared_ptr<Item>> out;
    out.reserve(items.size());
    for (ItemLight& item : items) out.push_back(item.AsItem());
    return out;
}

}  // namespace Dravik
