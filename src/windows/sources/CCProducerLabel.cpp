/*
 * Answers from a list of item ids which items an entity gives, as table entries or as a yes or no
 * for one item.
 */
#include "windows/sources/CCProducerLabel.h"

#include <algorithm>

#include "base/Describe.h"
#include "items/values/Item.h"

namespace Dravik {

DESCRIBE(CCProducerLabel)

void CCProducerLabel::Describe(Engine::Type<CCProducerLabel>& type) {
    type.Field("products", &CCProducerLabel::products);
}

std::vector<ItemData*> CCProducerLabel::Products() const {
    std::vector<ItemData*> known;
    // The order and any repeats in products carry over to the result.
    for (const int32_t id : products)
        if (ItemData* item = Item::Get(id)) known.push_back(item);
    return known;
}

bool CCProducerLabel::Lists(const ItemData* item) const {
    return item && std::find(products.begin(), products.end(), item->ID()) != products.end();
}

}  // namespace Dravik
