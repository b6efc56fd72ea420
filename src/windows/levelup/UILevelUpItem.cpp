/*
 * Fills one reward cell in a single pass. The doubled flag picks the label's colour, its outline
 * width and the switcher's mode, while the grayscale flag alone picks the icon's material. Each
 * linked view is fetched and tested separately, so a cell lacking one still updates the rest.
 */
#include "windows/levelup/UILevelUpItem.h"

#include "base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UILevelUpItem)

void UILevelUpItem::Describe(Engine::Type<UILevelUpItem>& type) {
    type.Field("Sprite", &UILevelUpItem::Sprite).Required();
    type.Field("Text", &UILevelUpItem::Text).Required();
    type.Field("activeMaterial", &UILevelUpItem::activeMaterial);
    type.Field("inactiveMainMaterial", &UILevelUpItem::inactiveMainMaterial);
    type.Field("ColorNormal", &UILevelUpItem::ColorNormal);
    type.Field("ColorDoubled", &UILevelUpItem::ColorDoubled);
    type.Field("swither", &UILevelUpItem::swither);
    type.Field("OutlineLevelUp", &UILevelUpItem::OutlineLevelUp);
    type.Field("outlineWidth", &UILevelUpItem::outlineWidth);
    type.Field("mask", &UILevelUpItem::mask);
}

void UILevelUpItem::Init(const ItemData* entry, const std::string& text, bool grayscale, bool isDoubled) {
    GUIItem::Init();
    doubled = isDoubled;
    if (Engine::Ui::Image* image = Sprite.Get()) {
        // A null entry assigns an empty handle, so a reused cell does not keep its previous icon.
        image->SetSprite(entry ? entry->Icon() : Engine::SpriteHandle());
        image->SetMaterial(Materials::Get(grayscale ? inactiveMainMaterial : activeMaterial));
    }
    if (Engine::Text* label = Text.Get()) {
        // With mask "×{0}" and text "5" the label reads "×5"; an empty text stays empty instead of
        // leaving a lone "×".
        label->SetText(mask.empty() || text.empty() ? text : ItemPrefab::FormatMask(mask, {text}));
        label->SetColor(doubled ? ColorDoubled : ColorNormal);
        // Width 0 clears the outline left from an earlier doubled use of the cell.
        if (outlineWidth > 0) label->SetOutline(OutlineLevelUp, doubled ? outlineWidth : 0);
    }
    if (ModeSwitcher* switcher = swither.Get()) switcher->Mode(doubled ? 1 : 0);
}

}  // namespace Dravik
