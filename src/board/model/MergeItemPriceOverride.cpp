/*
 * Prices an item by the bubble price of the element linked to it, but only if that price is in the
 * bank currency.
 */
#include "board/model/MergeItemPriceOverride.h"

#include "base/Describe.h"
#include "board/model/definitions/ElementDatabase.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(MergeItemPriceOverride)
void MergeItemPriceOverride::Describe(Engine::Type<MergeItemPriceOverride>&) {}

double MergeItemPriceOverride::ItemPrice(const ItemData& item) {
    const ElementData* element = ElementDatabase::GetElementDataFromItemData(&item);
    if (!element || element->BubblePrice().id() < 0) return -1;
    const ItemDatabase* items = ItemDatabase::Instance();
    // A bubble price of 5 in the bank currency gives 5; the same count of another item gives -1.
    if (items && element->BubblePrice().id() == items->bankCurrencyId()) return element->BubblePrice().Count();
    return -1;
}

}  // namespace Dravik
