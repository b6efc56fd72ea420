/*
 * Puts the owner's title on the dialog's frame and ties the close button to the owner's `Close`.
 * The button's listener is replaced at each `Init` and dropped when the view is disabled.
 */
#include "windows/dialog/parts/UIDialogBackground.h"

#include "base/Describe.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {

DESCRIBE(UIDialogBackground)

void UIDialogBackground::Describe(Engine::Type<UIDialogBackground>& type) {
    type.Field("titletext", &UIDialogBackground::titletext);
    type.Field("closeButton", &UIDialogBackground::closeButton);
}

void UIDialogBackground::Init(UIDialog& owner, const Record& data, DialogParts::Callback&) {
    // Nothing in the record is used here; the cast is kept for its exception when the line is of
    // another kind.
    As<DialogParts::BackgroundData>(data);
    if (Engine::Text* text = titletext.Get()) text->SetText(owner.TitleText());
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        Engine::Ref<UIDialog> window(&owner);
        button->onClick.Listeners().Add(this, [window] {
            if (window) window->Close();
        });
    }
}

void UIDialogBackground::OnDisable() {
    if (Engine::Button* button = closeButton.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace Dravik
