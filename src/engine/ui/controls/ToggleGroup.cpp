/*
 * Keeps a list of references to registered toggles and enforces exclusivity when one of them turns
 * on or joins already on. Toggles call in through Register, Unregister, MayTurnOff and
 * NotifyToggleOn, and the group writes their state back directly.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/controls/Toggle.h"

namespace Engine {

DESCRIBE(ToggleGroup)

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(&toggle);
    // A toggle that joins switched on wins over the one that was on.
    if (toggle.IsOn()) NotifyToggleOn(toggle, true);
}

void ToggleGroup::OnStart() { EnsureOneOn(); }

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // The list may change while the others' listeners run: walk a copy.
    const std::vector<Ref<Toggle>> snapshot = toggles;
    for (const Ref<Toggle>& other : snapshot) {
        Toggle* t = other.Get();
        // The state is read at each step, since an earlier listener may have changed it.
        if (!t || t == &toggle || !t->IsOn()) continue;
        // Written directly instead of through Set, so MayTurnOff is not asked.
        t->isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    // Another registered toggle has to be on: if A alone is on, turning A off is refused.
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

void ToggleGroup::EnsureOneOn() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& t : toggles) {
        if (t) {
            t->SetIsOn(true);
            return;
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : toggles) {
        if (t && t->IsOn()) return t.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Raised for the loop, because MayTurnOff would otherwise refuse the last toggle that is on;
    // the group's own setting is put back afterwards.
    allowSwitchOff = true;
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles)) {
        if (t) t->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

}  // namespace Engine
