#pragma once
// The dialog that offers to enlarge a storage.
#include <vector>

#include "core/types/TypeSerialized.h"
#include "core_ext/localization/StringLocale.h"
#include "gui/requests/GUIController.h"
#include "windows/dialog/presets/UIDialogPresets.h"

namespace Dravik {

/// Answers a request to enlarge a storage: its size now and after, the upgrade's price to buy item by item, a
/// video for one unit of an item still short, and a button that extends. The dialog rebuilds itself whenever the
/// player's items change while it shows. With `customRepairWindow` the named entity window opens instead; a class
/// that is no registered entity window is logged and nothing opens.
class StorageUpgradePreset : public UIDialogPresets::Preset {
    DESCRIBED(StorageUpgradePreset, UIDialogPresets::Preset)

public:
    void Init(UIDialogPresets& owner) override;
    void StorageUpgrade(Storage& storage, const std::vector<Item>& adItems, Engine::Node* targetStorageObject,
                        GUIController::StorageExtend extendStorage);

    StringLocale mobBubbleText{"mob_storage_upgrade_bubble"};
    StringLocale mobBubbleButtonText{"mob_storage_upgrade_bubble_button"};
    bool showConsumingEntitiesList = false;
    TypeSerialized customRepairWindow;
};

}  // namespace Dravik
