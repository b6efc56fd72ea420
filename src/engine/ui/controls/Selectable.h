#pragma once
// The base of widgets the player presses: whether it can be used now, and whether it is hovered or pressed. The
// look of each state (a squash, a tint) belongs to whoever listens to OnStateChanged. Disabling the widget lets go
// of a press in progress.
#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class SelectableState : uint8_t { Normal, Hovered, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    DESCRIBED(Selectable, Component)

public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, enabled, on an active object, and no canvas group above forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return pressedBy >= 0; }
    bool IsHovered() const { return hovered; }
    SelectableState State() const;

    /// Raised with the new state whenever it changes.
    Event<SelectableState> OnStateChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Change(int pressed, bool hover);

    bool interactable = true;
    bool hovered = false;
    int pressedBy = -1;  // the pointer holding the press
};

}  // namespace Engine
