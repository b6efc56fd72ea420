#pragma once
// A text field in a dialog.
#include <string>

#include "base/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/TextEntry.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// A field the player types into, starting empty under a hint text; every change goes to the record's handler.
class UIDialogInput : public UIDialogPart {
    DESCRIBED(UIDialogInput, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;
    /// What the player typed.
    std::string InputData() const { return inputField ? inputField->GetText() : std::string(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::TextEntry> inputField;
    Engine::Ref<Engine::Text> backgroundText;
};

}  // namespace Dravik
