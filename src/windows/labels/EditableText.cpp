/*
 * Lets the player change a label through a dialog. StartEdit copies the current text into a shared
 * string, the input field's callback overwrites that string as the player types, and the confirm
 * callback moves it into the label and raises OnChangeText. Until then the label is untouched, so
 * cancelling needs no undo.
 */
#include "windows/labels/EditableText.h"

#include <memory>

#include "base/Describe.h"
#include "gui/requests/GUIController.h"

namespace Dravik {

DESCRIBE(EditableText)

void EditableText::Describe(Engine::Type<EditableText>& type) {
    type.Field("editTitle", &EditableText::editTitle);
    type.Field("cancelButton", &EditableText::cancelButton);
    type.Field("confirmButton", &EditableText::confirmButton);
    type.Field("text", &EditableText::text).Required();
    type.Field("editButton", &EditableText::editButton);
    type.Method("StartEdit", &EditableText::StartEdit);
}

void EditableText::Text(const std::string& value) {
    if (text) text->SetText(value);
}

void EditableText::OnCreate() {
    if (Engine::Button* button = editButton.Get()) button->onClick.Listeners().Add(this, &EditableText::StartEdit);
}

void EditableText::OnDestroy() {
    // This clears the button's whole listener list, including listeners that others have added.
    if (Engine::Button* button = editButton.Get()) button->onClick.RemoveAllListeners();
}

void EditableText::StartEdit() {
    // Shared ownership keeps the string alive after this method returns, for as long as a dialog
    // callback holds it.
    auto candidate = std::make_shared<std::string>(Text());
    Engine::Ref<EditableText> self(this);
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddTextInput("", [candidate](const std::string& typed) { *candidate = typed; }));
    list->push_back(GUIController::AddButtonRed(cancelButton.Text(), {}, false));
    list->push_back(GUIController::AddButtonDefault(
        confirmButton.Text(),
        [self, candidate] {
            // The component can be destroyed while the dialog is open; the reference is then empty
            // and the confirmation does nothing.
            if (!self) return;
            self->Text(*candidate);
            // The event comes after the label is set, so listeners that read the label see the new
            // text.
            self->OnChangeText.Raise(self->Text());
        },
        false));
    GUIController::ShowDialog(editTitle.Text(), list);
}

}  // namespace Dravik
