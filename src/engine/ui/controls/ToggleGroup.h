#pragma once
// Makes its enabled toggles exclusive: at most one is on. Unless `allowSwitchOff`, the first one is turned on in the
// group's first frame when none is, and the last one on cannot be turned off. A toggle that leaves the group keeps
// its state.
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
    DESCRIBED(ToggleGroup, Component)

public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }
    void SetAllTogglesOff(bool notify = true);

protected:
    void OnStart() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns the others off after `toggle` turned on.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    /// Whether `toggle` may turn off.
    bool MayTurnOff(const Toggle& toggle) const;
    void EnsureOneOn();

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine
