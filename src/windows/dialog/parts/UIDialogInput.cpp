/*
 * Prepares a text field for a dialog: sets the hint, empties the field and forwards later changes
 * to the record's handler until the view is disabled.
 */
#include "windows/dialog/parts/UIDialogInput.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIDialogInput)

void UIDialogInput::Describe(Engine::Type<UIDialogInput>& type) {
    type.Field("inputField", &UIDialogInput::inputField).Required();
    type.Field("backgroundText", &UIDialogInput::backgroundText);
}

void UIDialogInput::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::TextInput>(data);
    if (Engine::Text* hint = backgroundText.Get()) hint->SetText(record->backgroundText);
    inputField->onValueChanged.RemoveAllListeners();
    // Emptied after the old listener is gone and without notifying, so that the reset is not
    // reported as typing.
    inputField->SetTextWithoutNotify("");
    // The handler is optional; without one the text can still be read through `InputData`.
    if (!record->onChange) return;
    const auto onChange = record->onChange;
    inputField->onValueChanged.Listeners().Add(this, [onChange](const std::string& text) { onChange(text); });
}

void UIDialogInput::OnDisable() {
    if (Engine::TextEntry* field = inputField.Get()) field->onValueChanged.RemoveAllListeners();
}

}  // namespace Dravik
