/*
 * Turns a button record into a live button: a press hands the record's action to the owner's
 * `ExecuteAndClose`. A record with `CallOnClose` also extends the close action that the window
 * passes from line to line, so the order in which lines are initialised sets the order of those
 * actions.
 */
#include "windows/dialog/parts/UIDialogButton.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {

DESCRIBE(UIDialogButton)

void UIDialogButton::Describe(Engine::Type<UIDialogButton>& type) {
    type.Field("Button", &UIDialogButton::Button).Required();
    type.Field("Text", &UIDialogButton::Text);
    type.Field("ItemPanel", &UIDialogButton::ItemPanel);
    type.Field("ItemIcon", &UIDialogButton::ItemIcon);
    type.Field("ItemCount", &UIDialogButton::ItemCount);
}

void UIDialogButton::Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) {
    const auto record = As<DialogParts::ButtonData>(data);
    const DialogParts::Callback pressed = record->OnPressed;
    if (record->CallOnClose && pressed) {
        // The old action is copied first, since a lambda that read `onClose` itself would end up
        // calling itself. With buttons A and then B, closing runs the earlier action, then A's,
        // then B's.
        DialogParts::Callback before = onClose;
        onClose = [before, pressed] {
            if (before) before();
            pressed();
        };
    }
    // The view is reused, so without this a press would also run an earlier dialog's action.
    Button->onClick.RemoveAllListeners();
    Engine::Ref<UIDialog> window(&owner);
    Button->onClick.Listeners().Add(this, [window, pressed] {
        if (window) window->ExecuteAndClose(pressed);
    });
    if (Engine::Text* label = Text.Get()) label->SetText(record->Text);
    if (Engine::Node* panel = ItemPanel.Get()) panel->SetActive(record->Item.has_value());
    // Without an item the icon and count keep their old content; only the panel, if there is one,
    // has been switched off.
    if (!record->Item) return;
    if (Engine::Ui::Image* icon = ItemIcon.Get()) icon->SetSprite(record->Item->Icon());
    if (Engine::Text* count = ItemCount.Get())
        count->SetText(_DoubleShortenedHelper::ToStringShortened(record->Item->Count()));
}

}  // namespace Dravik
