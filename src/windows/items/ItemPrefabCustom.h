#pragma once
// The item cell of windows and lists: an item's icon, count and name in one of the cell's looks.
#include <string>

#include "gui/bindings/BDItem.h"
#include "gui/bindings/IBindingOwner.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

/// Shows one item: its icon, its count (through `mask` with the count and the count the player owns, when set)
/// and its localized name, in the look of the given name (the first one for an unknown name). It publishes the
/// shown item as "Item" for views bound below it. An id without a table entry shows no icon.
class ItemPrefabCustom : public ItemPrefab, public IBindingOwner {
    DESCRIBED(ItemPrefabCustom, ItemPrefab)

public:
    using ItemPrefab::Init;
    virtual void Init(const IItem& item, const std::string& mode);
    void Init(Dravik::ItemData* itemData, const std::string& text, const std::string& mode);
    void SetMode(const std::string& mode);
    /// Shows `owned` where the mask shows the count the player owns: for a count that is not what is held (the
    /// progress of an objective that counts gains or spending).
    virtual void ShowOwned(double owned);
    IBindingDataType* FindBinding(std::string_view name) override;
    /// The entry of the shown item; null before the first Init, for an unknown id and for other entries.
    Dravik::ItemData* ItemData() const;
    std::string ItemText() const;
    BindingDataComponents::BDItem& Item() { return item; }

protected:
    void ApplyDataContext(const std::any& data) override;

private:
    std::string CountText(const IItem& shown, double owned) const;

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Text> itemName;
    bool showIfMoreThanOneItem = false;
    BindingDataComponents::BDItem item;
};

}  // namespace Dravik
