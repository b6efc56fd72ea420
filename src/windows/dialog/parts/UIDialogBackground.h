#pragma once
// The frame behind a dialog's lines.
#include "base/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// The panel of a dialog with the window's title and a close button; the close button closes the window so that
/// its cancel action runs. A missing title text or button is skipped.
class UIDialogBackground : public UIDialogPart {
    DESCRIBED(UIDialogBackground, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> titletext;
    Engine::Ref<Engine::Button> closeButton;
};

}  // namespace Dravik
