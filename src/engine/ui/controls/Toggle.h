#pragma once
// A switch the player taps on and off. Its `graphic` (a check mark) is shown while it is on. In a group, turning
// one on turns the others off, and a group that may not be empty refuses to turn off its last one.
#include "engine/scene/ContentEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    DESCRIBED(Toggle, Selectable)

public:
    /// Raised with the new value after every change, from a tap or from code.
    ContentEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    /// Changes the value and the check mark without telling the listeners (a window showing saved settings).
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* Group() const { return group.Get(); }
    /// Moves the toggle into a group (or out of any, with nullptr).
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Node> graphic;
};

}  // namespace Engine
