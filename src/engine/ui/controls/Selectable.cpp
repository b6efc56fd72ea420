/*
 * Turns pointer events into one state and raises OnStateChanged when that state differs. The
 * handlers and OnDisable go through Change, which compares the state before and after;
 * SetInteractable makes the same comparison for its own flag.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

DESCRIBE(Selectable)
DESCRIBE_ENUM(SelectableState, {"Normal", 0}, {"Hovered", 1}, {"Pressed", 2}, {"Disabled", 3})

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

SelectableState Selectable::State() const {
    // Reads only the widget's own flag: one blocked by a canvas group can still report Normal or
    // Hovered while IsUsable is false.
    if (!interactable) return SelectableState::Disabled;
    if (IsPressed()) return SelectableState::Pressed;
    if (hovered) return SelectableState::Hovered;
    return SelectableState::Normal;
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    const SelectableState before = State();
    interactable = value;
    // Drops the press but keeps the hover, so switching back on under a pointer leads to Hovered,
    // not Pressed.
    if (!value) pressedBy = -1;
    if (State() != before) OnStateChanged.Raise(State());
}

void Selectable::Change(int pressed, bool hover) {
    const SelectableState before = State();
    pressedBy = pressed;
    hovered = hover;
    if (State() != before) OnStateChanged.Raise(State());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    // The first pointer holds the press; others are ignored until it is released.
    if (IsUsable() && !IsPressed()) Change(data.pointerId, hovered);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == pressedBy) Change(-1, hovered);
}

void Selectable::OnPointerEnter(PointerEventData&) { Change(pressedBy, true); }

void Selectable::OnPointerExit(PointerEventData&) { Change(pressedBy, false); }

void Selectable::OnDisable() { Change(-1, false); }

}  // namespace Engine
