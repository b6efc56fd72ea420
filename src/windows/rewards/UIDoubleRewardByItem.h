#pragma once
// The window that lists a granted reward, one cell per item, each of which may offer to double it.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/windows/WindowBase.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// Subclasses decide when to show it. Shows a reward the feature has already granted in the look its subclass names
/// (the first look for an unknown name); collecting flies each item from its cell to its counter, with the count first
/// shown, and closes.
class UIDoubleRewardByItem : public WindowBase {
    DESCRIBED(UIDoubleRewardByItem, WindowBase)

public:
    void Show(std::vector<Item> items, const std::string& mode);
    virtual void OnCollect();
    const std::vector<Item>& Reward() const { return reward; }

    std::string uiMode;
    DisplayType displayType = DisplayType::Normal;

protected:
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<GUIList> rewardsList;
    Engine::Ref<Engine::Button> collectButton;
    std::vector<Item> reward;
};

}  // namespace Dravik
