/*
 * Two listeners on the board's selection event, one driving an icon and the other a text. Each
 * adds its handler in OnShow and removes the same one in OnHide, so it follows selections only
 * while shown. Neither asks the board for the current selection when it appears.
 */
#include "board/ui/panels/MergeHintParts.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIMergeHintShowItemIcon)
void UIMergeHintShowItemIcon::Describe(Engine::Type<UIMergeHintShowItemIcon>& type) {
    type.Field("Icon", &UIMergeHintShowItemIcon::Icon).Required();
    type.Field("mode", &UIMergeHintShowItemIcon::mode);
}

void UIMergeHintShowItemIcon::OnShow() {
    if (IBoard* board = Board()) board->OnElementSelected().Add(this, &UIMergeHintShowItemIcon::OnElementSelected);
    if (mode) {
        // No selection has been reported yet, so the part starts in mode 0 whatever mode it was
        // left in.
        mode->Mode(0);
        mode->Refresh(false);
    }
}

void UIMergeHintShowItemIcon::OnHide() {
    if (IBoard* board = Board()) board->OnElementSelected().Remove(this, &UIMergeHintShowItemIcon::OnElementSelected);
}

void UIMergeHintShowItemIcon::OnElementSelected(const ElementPtr& element) {
    // Null when nothing is selected, when the element has no definition or when the definition has
    // no item; all three lead to mode 0.
    const ItemData* item = element && element->Data() ? element->Data()->Item() : nullptr;
    // Without an item the previous sprite stays set and only the mode changes.
    if (item && Icon) Icon->SetSprite(item->Icon());
    if (mode) mode->Mode(item ? 1 : 0);
}

DESCRIBE(MergeInfoHintInterceptForSpecialItemsDescription)
void MergeInfoHintInterceptForSpecialItemsDescription::Describe(
    Engine::Type<MergeInfoHintInterceptForSpecialItemsDescription>& type) {
    type.Field("Description", &MergeInfoHintInterceptForSpecialItemsDescription::Description).Required();
    type.Field("locale", &MergeInfoHintInterceptForSpecialItemsDescription::locale);
    type.Field("elements", &MergeInfoHintInterceptForSpecialItemsDescription::elements);
}

void MergeInfoHintInterceptForSpecialItemsDescription::OnShow() {
    if (IBoard* board = Board())
        board->OnElementSelected().Add(this, &MergeInfoHintInterceptForSpecialItemsDescription::OnElementSelected);
}

void MergeInfoHintInterceptForSpecialItemsDescription::OnHide() {
    if (IBoard* board = Board())
        board->OnElementSelected().Remove(this, &MergeInfoHintInterceptForSpecialItemsDescription::OnElementSelected);
}

void MergeInfoHintInterceptForSpecialItemsDescription::OnElementSelected(const ElementPtr& element) {
    if (!Description) return;
    // Cleared first, so no selection or an element outside the list leaves the text empty.
    Description->SetText("");
    if (element && element->Data() &&
        std::find(elements.begin(), elements.end(), element->Data()->Name()) != elements.end())
        Description->SetText(ExLocalization::Localize(locale));
}

}  // namespace Dravik
