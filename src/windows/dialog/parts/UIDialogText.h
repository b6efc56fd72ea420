#pragma once
// The plain text lines of a dialog.
#include "base/Ref.h"
#include "engine/ui/Text.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// A line of body text.
class UIDialogText : public UIDialogPart {
    DESCRIBED(UIDialogText, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Text> Text;
};

/// A heading inside the dialog's body.
class UIDialogTitle : public UIDialogPart {
    DESCRIBED(UIDialogTitle, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Text> titleText;
};

}  // namespace Dravik
