#pragma once
// A rewarded-video offer inside a dialog.
#include "base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// Offers a video under the record's placement; a watched one grants the record's item and runs its action, a
/// skipped one says so in a toast. Neither closes the dialog. The offer shows only when a video is ready as the
/// dialog opens, and never for coins.
class UIDialogVideo : public UIDialogPart {
    DESCRIBED(UIDialogVideo, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<Engine::Text> CountText;
    Engine::Ref<Engine::Button> WatchButton;
    Engine::Ref<Engine::Node> Panel;
};

}  // namespace Dravik
