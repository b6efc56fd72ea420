/*
 * Copies the text of a label or title record into the view's text; each class accepts its own kind
 * of record.
 */
#include "windows/dialog/parts/UIDialogText.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIDialogText)

void UIDialogText::Describe(Engine::Type<UIDialogText>& type) { type.Field("Text", &UIDialogText::Text).Required(); }

void UIDialogText::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    // The cast comes before the call, so a record of the wrong kind throws and leaves the old text
    // in place.
    Text->SetText(As<DialogParts::Label>(data)->Text);
}

DESCRIBE(UIDialogTitle)

void UIDialogTitle::Describe(Engine::Type<UIDialogTitle>& type) {
    type.Field("titleText", &UIDialogTitle::titleText).Required();
}

void UIDialogTitle::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    titleText->SetText(As<DialogParts::Title>(data)->Text);
}

}  // namespace Dravik
