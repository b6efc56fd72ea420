#pragma once
// The item cell of windows and lists: an item's icon, count and name in one of the cell's looks.
#include <string>

#include "base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/bindings/BDItem.h"
#include "gui/bindings/IBindingOwner.h"
#include "gui/lists/GUIItem.h"
#include "items/values/Item.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// Shows one item: its icon, its count (through `countMask` with the count and the count the player owns, when
/// set) and its localized name, in the switcher's mode of the given name (the first one for an unknown name). It
/// publishes the shown item as "Item" for views bound below it. An id without a table entry shows no icon.
class ItemPrefabCustom : public GUIItem, public IBindingOwner {
    DESCRIBED(ItemPrefabCustom, GUIItem)

public:
    using GUIItem::Init;
    void Init(const Dravik::Item& item, const std::string& modeName);
    /// Switches to the look of that name (the first one for an unknown name) without initialising again.
    void SetMode(const std::string& modeName);
    IBindingDataType* FindBinding(std::string_view name) override;
    /// The entry of the shown item; null before the first Init and for an unknown id.
    Dravik::ItemData* ItemData() const { return entry; }
    BindingDataComponents::BDItem& Item() { return item; }

private:
    std::string CountText(const Dravik::Item& shown) const;

    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Text> count;
    Engine::Ref<Engine::Text> itemName;
    /// "{0}" is the count, "{1}" the count the current player owns; empty: the count alone.
    std::string countMask;
    bool onlyCountsAboveOne = false;

    BindingDataComponents::BDItem item;
    Dravik::ItemData* entry = nullptr;
};

}  // namespace Dravik
