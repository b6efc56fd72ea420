/*
 * Registers the switches that concrete presets inherit, and hands the component to each preset's
 * Init, where a preset hooks itself to its request.
 */
#include "windows/dialog/presets/UIDialogPresets.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE_NESTED(UIDialogPresets::Preset, UIDialogPreset)

void UIDialogPresets::Preset::Describe(Engine::Type<Preset>& type) {
    type.Field("useLabel", &Preset::useLabel);
    type.Field("titleText", &Preset::titleText);
    type.Field("useConfirmButton", &Preset::useConfirmButton);
    type.Field("buttonDefaultText", &Preset::buttonDefaultText);
    type.Field("useMob", &Preset::useMob);
    type.Field("mobText", &Preset::mobText);
    type.Field("videoButtonActionID", &Preset::videoButtonActionID);
}

// Empty by default: a preset that does not override it listens to nothing.
void UIDialogPresets::Preset::Init(UIDialogPresets&) {}

DESCRIBE(UIDialogPresets)

void UIDialogPresets::Describe(Engine::Type<UIDialogPresets>& type) {
    type.Field("Presets", &UIDialogPresets::Presets);
}

void UIDialogPresets::OnCreate() {
    // Empty entries in the list are skipped.
    for (const auto& preset : Presets)
        if (preset) preset->Init(*this);
}

}  // namespace Dravik
