#pragma once
// A button of a dialog's button row.
#include "base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// A press closes the dialog without its cancel action and then runs the record's action; a record that asks for
/// it also runs its action when the dialog is closed another way, after the cancel action. The item panel shows a
/// price or reward only when the record carries one.
class UIDialogButton : public UIDialogPart {
    DESCRIBED(UIDialogButton, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Node> ItemPanel;
    Engine::Ref<Engine::Ui::Image> ItemIcon;
    Engine::Ref<Engine::Text> ItemCount;
};

}  // namespace Dravik
