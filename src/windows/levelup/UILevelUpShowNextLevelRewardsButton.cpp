/*
 * Keeps the level button's look in step with the player's experience and handles its tap. Loading,
 * level-ups and the end of the experience bar's animation all lead to Check, which recomputes the
 * switcher's mode from scratch. A tap goes to LevelAction, which asks the bar rather than that
 * mode what to do.
 */
#include "windows/levelup/UILevelUpShowNextLevelRewardsButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/indicators/UIExpSlider.h"
#include "items/levels/PlayerExperience.h"
#include "player/Player.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/levelup/UILevelUpInterface.h"

namespace Dravik {

DESCRIBE(UILevelUpShowNextLevelRewardsButton)

void UILevelUpShowNextLevelRewardsButton::Describe(Engine::Type<UILevelUpShowNextLevelRewardsButton>& type) {
    type.Field("mode", &UILevelUpShowNextLevelRewardsButton::mode).Required();
    type.Field("levelUpSound", &UILevelUpShowNextLevelRewardsButton::levelUpSound);
    type.Method("LevelAction", &UILevelUpShowNextLevelRewardsButton::LevelAction);
}

void UILevelUpShowNextLevelRewardsButton::OnStart() {
    instance = GetNode().GetComponent<Engine::Button>();
    if (instance) instance->onClick.Listeners().Add(this, &UILevelUpShowNextLevelRewardsButton::LevelAction);
    Player::OnLoadFinished.Add(this, &UILevelUpShowNextLevelRewardsButton::Loaded);
    Player::OnLevelUp.Add(this, &UILevelUpShowNextLevelRewardsButton::LevelUp);
    Player::OnLevelUpAnimation.Add(this, &UILevelUpShowNextLevelRewardsButton::LevelUpPresented);
    UIExpSlider::OnAnimationEnd.Add(this, &UILevelUpShowNextLevelRewardsButton::Check);
    // The player may have finished loading before this component started, so the first state is
    // read here instead of waiting for an event.
    Check();
}

void UILevelUpShowNextLevelRewardsButton::OnDestroy() {
    if (instance) instance->onClick.RemoveAllListeners();
    // These events are static and outlive the node; a subscription left behind would call into a
    // destroyed component.
    Player::OnLoadFinished.RemoveAll(this);
    Player::OnLevelUp.RemoveAll(this);
    Player::OnLevelUpAnimation.RemoveAll(this);
    UIExpSlider::OnAnimationEnd.RemoveAll(this);
}

void UILevelUpShowNextLevelRewardsButton::Check() {
    ModeSwitcher* switcher = mode.Get();
    if (!switcher) return;
    switcher->Refresh(false);
    const Player* player = Player::Current();
    // Reaching the threshold exactly counts: if the current level needs 500, holding 500 gives
    // mode 1 and 499 gives mode 0. With no player the mode is 0.
    const bool ready = player && PlayerExperience::HeldExperience() >= PlayerExperience::ExpAtLevel(player->level());
    switcher->Mode(ready ? 1 : 0);
}

void UILevelUpShowNextLevelRewardsButton::LevelUp(Player*) {
    Check();
    if (ModeSwitcher* switcher = mode.Get()) switcher->Refresh(false);
}

void UILevelUpShowNextLevelRewardsButton::LevelUpPresented(Player*, int32_t) {
    Check();
    // The sound belongs to the presentation event, so LevelUp itself stays silent.
    if (!levelUpSound.empty()) Sound::Play(levelUpSound, 1.0f);
}

void UILevelUpShowNextLevelRewardsButton::LevelAction() {
    if (!UIExpSlider::IsMaxed()) {
        UILevelUpInterface::Show();
        return;
    }
    PlayerExperience::TryIncreaseLevel();
    // The bar is redrawn whether or not the level rose, as the attempt's result is not looked at.
    UIExpSlider::Refresh();
}

}  // namespace Dravik
