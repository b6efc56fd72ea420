#pragma once
// The dialog that lists the buildings that use a storage's goods.
#include <cstdint>

#include "core_ext/localization/StringLocale.h"
#include "gui/requests/GUIController.h"
#include "windows/dialog/presets/UIDialogPresets.h"

namespace Dravik {

/// Lists the player's entities of one category; its button accepts, and closing it closes every open window.
class ConsumingEntitiesPreset : public UIDialogPresets::Preset {
    DESCRIBED(ConsumingEntitiesPreset, UIDialogPresets::Preset)

public:
    void Init(UIDialogPresets& owner) override;
    void ShowConsumingEntities(GUIController::Callback accept);

    StringLocale titleWindowText{"consuming_entities_title"};
    /// The entity category to list.
    int32_t Type = 0;
};

}  // namespace Dravik
