/*
 * Keeps a level's rewards until the video has been watched, then adds them to the player's items
 * and has the window redraw its collected list. The callback handed to Init carries the whole
 * payout, so arming alone grants nothing.
 */
#include "windows/levelup/UILevelUpVideoButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "items/PlayerItems.h"
#include "windows/levelup/UILevelUpInterface.h"

namespace Dravik {

DESCRIBE(UILevelUpVideoButton)

void UILevelUpVideoButton::Describe(Engine::Type<UILevelUpVideoButton>& type) {
    type.Field("interfaceRewardList", &UILevelUpVideoButton::interfaceRewardList).Required();
}

void UILevelUpVideoButton::GetDoubleRewardFromAds(std::vector<Item> armed, bool activeAfterVideo) {
    armedRewards = std::move(armed);
    Init(
        [this, activeAfterVideo] {
            // DisplayItems takes its list by reference; the copy keeps that list stable should the
            // button be armed again meanwhile.
            const std::vector<Item> granted = armedRewards;
            DisplayItems(granted, 2, activeAfterVideo);
        },
        "", false, nullptr);
}

// The coefficient goes only to the window. An armed reward of 5 adds 5 here, not 10, because the
// first 5 were given before.
void UILevelUpVideoButton::DisplayItems(const std::vector<Item>& granted, int countCoeff, bool activeAfterVideo) {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItems(&granted, &GetNode(), ProcessMethod::NoCheck, DisplayType::Normal);
    if (UILevelUpInterface* window = interfaceRewardList.Get()) {
        window->DisplayItemsToPlayer(window->Collected(), countCoeff, UILevelUpInterface::WindowMode::CurrentLevel);
    }
    GetNode().SetActive(activeAfterVideo);
}

}  // namespace Dravik
