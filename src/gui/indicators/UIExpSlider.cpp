/*
 * Brings the experience bar up to the player's state one level at a time. Init adopts the player's
 * level and the current need, SetTargetValue adds up the distance still to show, and SetValue
 * hands over to LevelUp whenever the shown value reaches the need. The shown level is kept apart
 * from the player's own; the gap between the two is what remains to be presented.
 */
#include "gui/indicators/UIExpSlider.h"

#include "base/Describe.h"
#include "items/levels/PlayerExperience.h"

namespace Dravik {

DESCRIBE(UIExpSlider)

void UIExpSlider::Describe(Engine::Type<UIExpSlider>& type) {
    type.Field("levelText", &UIExpSlider::levelText);
    type.Field("maxText", &UIExpSlider::maxText);
}

void UIExpSlider::Refresh() {
    if (UIExpSlider* bar = Instance()) bar->LevelUp();
}

bool UIExpSlider::IsMaxed() {
    const UIExpSlider* bar = Instance();
    return bar && bar->maxed;
}

bool UIExpSlider::IsUpdating() {
    const UIExpSlider* bar = Instance();
    return bar && bar->isUpdating;
}

int UIExpSlider::PlayerLevel() {
    const Dravik::Player* player = Player::Current();
    return player ? player->level() : 0;
}

void UIExpSlider::OnCreate() {
    instance = Engine::Ref<UIExpSlider>(this);
    Player::OnLoaded.Add(this, &UIExpSlider::PlayerLoaded);
}

void UIExpSlider::OnDestroy() { Player::OnLoaded.Remove(this, &UIExpSlider::PlayerLoaded); }

void UIExpSlider::PlayerLoaded(Dravik::Player* player, bool) {
    if (player && player->IsCurrent()) levelLoaded = player->level();
}

// Routines stop before the state is replaced, so a fill still running cannot write over it.
void UIExpSlider::Init(double value) {
    StopAllRoutines();
    isUpdating = false;
    level = PlayerLevel();
    Set(value, PlayerExperience::MaxExp(), true);
    RefreshMaxIndicator();
    // Levels gained while the profile loaded are presented once the bar shows them.
    if (levelLoaded >= 1 && level > levelLoaded) PlayerExperience::LevelUpAnimationFinished();
    // Back to -1, so one load is announced once; a later Init stays silent until PlayerLoaded
    // records a level again.
    levelLoaded = -1;
}

// Ignores its argument. With level 3 shown, the player at level 5, needs of 100 and 150 for levels
// 3 and 4, and 40 held, the target is 290.
void UIExpSlider::SetTargetValue(double) {
    double target = PlayerExperience::HeldExperience();
    for (int passed = level; passed < PlayerLevel(); ++passed) target += PlayerExperience::ExpAtLevel(passed);
    valueTarget = target;
}

void UIExpSlider::SetValue(double value) {
    if (Engine::Text* caption = Count.Get()) {
        caption->SetText(maxValue < 0 ? NumberText(value, true)
                                      : NumberText(value, true) + "/" + NumberText(maxValue, true));
    }
    if (maxValue < 0) {
        if (Dravik::Slider* bar = Slider.Get()) bar->Value(1);
        return;
    }
    // A need of 0 gives a full bar instead of a division by zero.
    if (Dravik::Slider* bar = Slider.Get()) bar->Value(maxValue > 0 ? static_cast<float>(value / maxValue) : 1.0f);
    if (value >= maxValue) {
        LevelUp();
    } else if (maxed) {
        // The experience went back below the need: the count shows again.
        RefreshMaxIndicator();
    }
}

void UIExpSlider::LevelUp() {
    if (level >= PlayerLevel()) {
        RefreshMaxIndicator();
        return;
    }
    // Raised before Set, so that the need looked up is that of the new level.
    ++level;
    valueCurrent = 0;
    Set(PlayerExperience::HeldExperience(), PlayerExperience::ExpAtLevel(level), false);
    RefreshMaxIndicator();
    PlayerExperience::LevelUpAnimationFinished();
}

void UIExpSlider::RefreshMaxIndicator() {
    maxed = maxValue <= valueCurrent;
    if (Engine::Text* indicator = maxText.Get()) indicator->GetNode().SetActive(maxed);
    if (Engine::Text* caption = Count.Get()) caption->GetNode().SetActive(!maxed);
    if (Engine::Text* shown = levelText.Get()) shown->SetText(std::to_string(level));
}

void UIExpSlider::AnimationFinish() {
    UIValueSlider::AnimationFinish();
    if (level == PlayerLevel()) OnAnimationEnd.Raise();
}

}  // namespace Dravik
