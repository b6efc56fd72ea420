#pragma once
// A list entry whose look is a mode of a switcher.
#include "base/Ref.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

class ModeSwitcher;

/// Shows its state through `pointDisplayModeSwitcher`; without a switcher setting a mode does nothing.
class GUIModeItem : public GUIItem {
    DESCRIBED(GUIModeItem, GUIItem)

public:
    void SetDisplayMode(int mode);

    Engine::Ref<ModeSwitcher> pointDisplayModeSwitcher;
};

}  // namespace Dravik
