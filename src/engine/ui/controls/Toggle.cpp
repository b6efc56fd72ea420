/*
 * Funnels taps and code through Set, which asks the group before turning off, updates the graphic,
 * lets the group turn the others off and then tells its own listeners. The group has a say only
 * while the toggle is active and enabled, matching the time it is registered.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace Engine {

DESCRIBE(Toggle)

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("group", &Toggle::group);
    type.Field("graphic", &Toggle::graphic);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.Get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group == value) return;
    // A disabled toggle has already left the list in OnDisable, so it only swaps the reference and
    // registers when next enabled.
    if (ToggleGroup* old = group.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group = Ref<ToggleGroup>(value);
    if (value && IsActiveAndEnabled()) value->Register(*this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    ToggleGroup* g = IsActiveAndEnabled() ? group.Get() : nullptr;
    if (!value && g && !g->MayTurnOff(*this)) return;
    // Changed before the group is told, so that the others' listeners already find this toggle on.
    isOn = value;
    ShowGraphic();
    if (value && g) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Node* mark = graphic.Get()) mark->SetActive(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsUsable()) SetIsOn(!isOn);
}

}  // namespace Engine
