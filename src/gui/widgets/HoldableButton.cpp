/*
 * Passes pointer events to the base button first, then invokes its own press and release events.
 */
#include "gui/widgets/HoldableButton.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(HoldableButton)

void HoldableButton::Describe(Engine::Type<HoldableButton>& type) {
    type.Field("onPress", &HoldableButton::onPress);
    type.Field("onRelease", &HoldableButton::onRelease);
}

void HoldableButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    onPress.Invoke();
}

void HoldableButton::OnPointerUp(Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    onRelease.Invoke();
}

void HoldableButton::OnDisable() {
    Button::OnDisable();
    // Invoked at every disabling, held or not, so listeners must accept a release without a press.
    onRelease.Invoke();
}

}  // namespace Dravik
