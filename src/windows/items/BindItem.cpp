/*
 * Draws the bound item into an item cell, falling back on `nullMode` when there is nothing to
 * draw.
 */
#include "windows/items/BindItem.h"

#include "base/Describe.h"
#include "items/definitions/ItemData.h"

namespace Dravik::BindingDataComponents {

DESCRIBE(BindItem)

void BindItem::Describe(Engine::Type<BindItem>& type) {
    type.Field("target", &BindItem::target);
    type.Field("nullMode", &BindItem::nullMode);
}

void BindItem::Render() {
    ItemPrefabCustom* cell = target.Get();
    if (!cell) return;
    const auto bound = Read<std::shared_ptr<IItem>>();
    // An item whose data cannot be found is treated like a missing one and takes the fallback
    // below.
    if (bound && bound->Data()) {
        cell->Init(*bound, "");
    } else if (nullMode.find_first_not_of(" \t\r\n") != std::string::npos) {
        cell->Init(Dravik::Item(Dravik::Item::Coin(), 0), nullMode);
    }
}

}  // namespace Dravik::BindingDataComponents
