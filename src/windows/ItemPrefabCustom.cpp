/*
 * Fills an item cell in one pass: Init stores a copy of the item for bindings, looks up its table
 * entry, then sets look, icon, count and name before the base Init runs. Each referenced part is
 * optional and skipped when unset. CountText builds the count from the mask and the current
 * player's holdings.
 */
#include "windows/ItemPrefabCustom.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(ItemPrefabCustom)

void ItemPrefabCustom::Describe(Engine::Type<ItemPrefabCustom>& type) {
    type.Field("icon", &ItemPrefabCustom::icon);
    type.Field("modeSwitcher", &ItemPrefabCustom::modeSwitcher);
    type.Field("count", &ItemPrefabCustom::count);
    type.Field("itemName", &ItemPrefabCustom::itemName);
    type.Field("countMask", &ItemPrefabCustom::countMask);
    type.Field("onlyCountsAboveOne", &ItemPrefabCustom::onlyCountsAboveOne);
}

IBindingDataType* ItemPrefabCustom::FindBinding(std::string_view name) { return name == "Item" ? &item : nullptr; }

void ItemPrefabCustom::Init(const Dravik::Item& shown, const std::string& modeName) {
    // The binding gets its own copy, so later changes to the caller's item do not show here.
    item.Set(std::make_shared<Dravik::Item>(shown));
    entry = shown.Data();
    // A negative index, as for a name not found, is raised to 0, the first mode.
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(std::max(0, switcher->ModeIndex(modeName)));
    if (Engine::Ui::Image* image = icon.Get()) image->SetSprite(entry ? entry->Icon() : Engine::SpriteHandle());
    if (Engine::Text* text = count.Get()) text->SetText(CountText(shown));
    if (Engine::Text* text = itemName.Get()) text->SetText(entry ? ExLocalization::Localize(entry->Name()) : "");
    GUIItem::Init();
}

void ItemPrefabCustom::SetMode(const std::string& modeName) {
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(std::max(0, switcher->ModeIndex(modeName)));
}

std::string ItemPrefabCustom::CountText(const Dravik::Item& shown) const {
    // Checked before the mask, so a count of 1 or less hides the whole text, the owned count
    // included.
    if (onlyCountsAboveOne && shown.Count() <= 1) return "";
    const std::string counted = DoubleShortenedHelper::ToStringShortened(shown.Count());
    if (countMask.empty()) return counted;
    PlayerItems* held = PlayerItems::Current();
    // Without a current player the owned count is taken as 0.
    const std::string owned = DoubleShortenedHelper::ToStringShortened(held ? held->ItemCount(shown.id()) : 0);
    std::string text = countMask;
    for (const auto& [marker, value] : {std::pair{std::string_view("{0}"), &counted}, {"{1}", &owned}}) {
        // The search resumes behind the inserted value, so inserted text is not scanned again for
        // the same marker. With "5" counted and "12" owned, the mask "{1}/{0}" becomes "{1}/5" and
        // then "12/5".
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value->size()))
            text.replace(at, marker.size(), *value);
    }
    return text;
}

}  // namespace Dravik
