/*
 * Passes a mode number on to the entry's switcher, and registers both the switcher and the setter
 * in the type description.
 */
#include "gui/lists/GUIModeItem.h"

#include "base/Describe.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(GUIModeItem)

void GUIModeItem::Describe(Engine::Type<GUIModeItem>& type) {
    type.Field("pointDisplayModeSwitcher", &GUIModeItem::pointDisplayModeSwitcher);
    type.Method("SetDisplayMode", &GUIModeItem::SetDisplayMode);
}

void GUIModeItem::SetDisplayMode(int mode) {
    if (ModeSwitcher* switcher = pointDisplayModeSwitcher.Get()) switcher->Mode(mode);
}

}  // namespace Dravik
