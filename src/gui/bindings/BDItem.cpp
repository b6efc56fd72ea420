/*
 * Splits an item into four sub-values that views can bind to separately. Set refreshes them from
 * the item and its table data, and Find hands them out by exact, case-sensitive name.
 */
#include "gui/bindings/BDItem.h"

#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/values/Item.h"

namespace Dravik::BindingDataComponents {

BDItem::BDItem() : BindingDataType(std::make_shared<Item>(-1, 1)) {}

void BDItem::Set(std::shared_ptr<IItem> newValue) {
    value = std::move(newValue);
    OnChanged.Raise();
    // Read from the member after the notification, so if a subscriber set another item meanwhile,
    // the sub-values follow that newer one.
    const IItem* item = value.get();
    const ItemData* data = item ? item->Data() : nullptr;
    icon.Set(data ? data->Icon() : Engine::SpriteHandle());
    // An unknown item of id -1 shows "NULL (-1)", no item at all "NULL ()".
    name.Set(data ? data->Name() : "NULL (" + (item ? std::to_string(item->id()) : std::string()) + ")");
    count.Set(item ? item->Count() : 0);
    // Only plain items are looked up in the player's storage; anything else counts as enough.
    const auto* plain = dynamic_cast<const Item*>(item);
    PlayerItems* held = PlayerItems::Current();
    // Without player storage the item also counts as enough.
    isEnought.Set(!plain || !held || held->NotEnought(plain) == 0);
}

IBindingDataType* BDItem::Find(std::string_view step) {
    if (step == "Icon") return &icon;
    if (step == "Name") return &name;
    if (step == "Count") return &count;
    if (step == "IsEnought") return &isEnought;
    return nullptr;
}

bool BDItem::ReadFace(bool& out) const {
    const IItem* item = value.get();
    out = item && item->Data() && item->Count() > 0;
    return true;
}

}  // namespace Dravik::BindingDataComponents
