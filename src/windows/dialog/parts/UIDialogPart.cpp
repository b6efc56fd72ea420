/*
 * Registers the base view type, which describes no fields.
 */
#include "windows/dialog/parts/UIDialogPart.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIDialogPart)

void UIDialogPart::Describe(Engine::Type<UIDialogPart>&) {}

}  // namespace Dravik
