/*
 * Hands the pointer-down event to the base button, then raises OnPressed at once, with no hold
 * time measured.
 */
#include "windows/buttons/LongPressButton.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(LongPressButton)

void LongPressButton::Describe(Engine::Type<LongPressButton>&) {}

void LongPressButton::OnPointerDown(Engine::PointerEventData& data) {
    Engine::Button::OnPointerDown(data);
    OnPressed.Raise();
}

}  // namespace Dravik
