/*
 * Raises onClick for a pointer click or a call from code, both through the usability check in
 * Click.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

DESCRIBE(Button)

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
    type.Method("Click", &Button::Click);
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (IsUsable()) onClick.Invoke();
}

}  // namespace Engine
