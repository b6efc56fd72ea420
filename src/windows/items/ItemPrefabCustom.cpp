/*
 * Fills an item cell from three sources: an item with a count, a bare table entry with ready text,
 * or a data context that holds an item. Both Init overloads detach the cell with Unfollow, store
 * the entry, choose the look, then write icon and label, and end in GUIItem::Init. The item
 * overload also keeps a copy in `item`, which FindBinding hands out as "Item" and ShowOwned reads
 * later to rebuild the label.
 */
#include "windows/items/ItemPrefabCustom.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(ItemPrefabCustom)

void ItemPrefabCustom::Describe(Engine::Type<ItemPrefabCustom>& type) {
    type.Field("modeSwitcher", &ItemPrefabCustom::modeSwitcher);
    type.Field("itemName", &ItemPrefabCustom::itemName);
    type.Field("showIfMoreThanOneItem", &ItemPrefabCustom::showIfMoreThanOneItem);
    type.Method("SetMode", &ItemPrefabCustom::SetMode);
}

IBindingDataType* ItemPrefabCustom::FindBinding(std::string_view name) { return name == "Item" ? &item : nullptr; }

Dravik::ItemData* ItemPrefabCustom::ItemData() const { return dynamic_cast<Dravik::ItemData*>(Entry()); }

std::string ItemPrefabCustom::ItemText() const {
    const Engine::Text* label = Text.Get();
    return label ? label->GetText() : std::string();
}

void ItemPrefabCustom::SetMode(const std::string& mode) {
    ModeSwitcher* switcher = modeSwitcher.Get();
    if (!switcher) return;
    switcher->ResetMode();
    // An empty name takes look 0, and a negative index from ModeIndex is raised to 0, so the
    // switcher gets no negative look from here.
    switcher->Mode(mode.empty() ? 0 : std::max(0, switcher->ModeIndex(mode)));
}

void ItemPrefabCustom::Init(const IItem& shown, const std::string& mode) {
    Unfollow();
    // The cell holds its own copy of id and count, so ShowOwned can still format them once the
    // caller's item is gone.
    auto copy = std::make_shared<Dravik::Item>(shown.id(), shown.Count());
    item.Set(copy);
    // The entry has to be stored before the icon and name below, which read it back through
    // Entry().
    Entry(shown.Data());
    SetMode(mode);
    SetImage(Entry() ? Entry()->Icon() : Engine::SpriteHandle());
    PlayerItems* held = PlayerItems::Current();
    if (Engine::Text* label = Text.Get()) label->SetText(CountText(shown, held ? held->ItemCount(shown.id()) : 0));
    if (Engine::Text* name = itemName.Get()) name->SetText(Entry() ? ExLocalization::Localize(Entry()->Name()) : "");
    GUIItem::Init();
}

void ItemPrefabCustom::Init(Dravik::ItemData* itemData, const std::string& text, const std::string& mode) {
    Unfollow();
    Entry(itemData);
    SetMode(mode);
    SetImage(itemData ? itemData->Icon() : Engine::SpriteHandle());
    if (Engine::Text* label = Text.Get()) label->SetText(mask.empty() ? text : FormatMask(mask, {text}));
    GUIItem::Init();
}

std::string ItemPrefabCustom::CountText(const IItem& shown, double owned) const {
    // With the flag set, a count of 1 or less gives an empty label, whatever the mask says.
    if (showIfMoreThanOneItem && shown.Count() <= 1) return "";
    const std::string counted = PlainNumber(shown.Count());
    if (mask.empty()) return counted;
    // The shown count fills the mask's first argument and the owned count its second, so 5 shown
    // with 12 owned passes "5" and "12".
    return FormatMask(mask, {counted, PlainNumber(owned)});
}

void ItemPrefabCustom::ShowOwned(double owned) {
    const std::shared_ptr<IItem>& shown = item.Get();
    if (Engine::Text* label = Text.Get(); label && shown) label->SetText(CountText(*shown, owned));
}

void ItemPrefabCustom::ApplyDataContext(const std::any& data) {
    // A null shared pointer fails this test and ends up in the base class, like data of a foreign
    // type.
    if (const auto* shared = std::any_cast<std::shared_ptr<IItem>>(&data); shared && *shared)
        Init(**shared, "");
    else if (const auto* plain = std::any_cast<Dravik::Item>(&data))
        Init(*plain, "");
    else
        ItemPrefab::ApplyDataContext(data);
}

}  // namespace Dravik
