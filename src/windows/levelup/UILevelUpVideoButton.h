#pragma once
// The level-up window's button that doubles the rewards for a video.
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "items/values/Item.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

class UILevelUpInterface;

/// Armed with a level's rewards, it grants them once more after a watched video, redraws the window's lists with
/// the doubled counts and hides itself until the window arms it again.
class UILevelUpVideoButton : public UIVideoButton {
    DESCRIBED(UILevelUpVideoButton, UIVideoButton)

public:
    void GetDoubleRewardFromAds(std::vector<Item> armed, bool activeAfterVideo);
    /// What a watched video runs: the rewards again, the lists redrawn with `countCoeff`.
    void DisplayItems(const std::vector<Item>& granted, int countCoeff, bool activeAfterVideo);
    const std::vector<Item>& Armed() const { return armedRewards; }

private:
    Engine::Ref<UILevelUpInterface> interfaceRewardList;
    std::vector<Item> armedRewards;
};

}  // namespace Dravik
