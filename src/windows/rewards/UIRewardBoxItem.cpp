/*
 * Keeps the number a cell shows apart from the real count: Init and OnEnable reset visibleCount to
 * 1, and the hits bounce the icon, change visibleCount and redraw it through ShowCount.
 */
#include "windows/rewards/UIRewardBoxItem.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "engine/anim/Animator.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(UIRewardBoxItem)

void UIRewardBoxItem::Describe(Engine::Type<UIRewardBoxItem>&) {}

void UIRewardBoxItem::OnEnable() {
    UseAnimDelay = false;
    // The icon rests until the first particle lands.
    SetAnimSpeed(0);
    ItemPrefabCustom::OnEnable();
    visibleCount = 1;
}

void UIRewardBoxItem::Init(const IItem& item, const std::string& mode) {
    ItemPrefabCustom::Init(item, mode);
    visibleCount = 1;
    // Runs after the base Init, so the label ends on 1 whatever the base wrote there.
    ShowCount();
}

void UIRewardBoxItem::Bounce() {
    if (Engine::Animator* anim = ItemAnim.Get()) {
        SetAnimSpeed(1);
        anim->SetTrigger(HitProperty);
        return;
    }
    // Without an animation of its own the cell punches its scale.
    TweenScaleMulti::Begin(GetNode(), 0.2f, Engine::Vec3(1),
                           {Engine::Vec3(1.18f, 1.18f, 1), Engine::Vec3(0.96f, 0.96f, 1), Engine::Vec3(1)});
}

void UIRewardBoxItem::Hit(double actualCount) {
    Bounce();
    // With a real count of 100 the number runs 1, 20.8, 36.64 and so on. It nears 100 without
    // landing on it, so LastHit sets the count outright.
    visibleCount = 0.2 * actualCount + 0.8 * visibleCount;
    ShowCount();
}

void UIRewardBoxItem::LastHit(double actualCount) {
    Bounce();
    visibleCount = actualCount;
    ShowCount();
}

void UIRewardBoxItem::ShowCount() {
    Engine::Text* label = Text.Get();
    if (!label) return;
    const std::string shown = _DoubleShortenedHelper::ToStringShortened(visibleCount);
    label->SetText(mask.empty() ? shown : FormatMask(mask, {shown}));
}

}  // namespace Dravik
