#pragma once
// The music of a dialog.
#include <memory>

#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// Plays the record's music while the dialog shows and brings the default music back when it closes or is
/// replaced. Without a sound manager in the scene nothing plays.
class UIDialogSound : public UIDialogPart {
    DESCRIBED(UIDialogSound, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::shared_ptr<DialogParts::Sound> info;
};

}  // namespace Dravik
