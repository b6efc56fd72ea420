#include "windows/rewards/UIRewardBoxItem.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(UIRewardBoxItem)

void UIRewardBoxItem::Describe(Engine::Type<UIRewardBoxItem>& type) {
    type.Field("label", &UIRewardBoxItem::label);
    type.Field("animator", &UIRewardBoxItem::animator);
    type.Field("mask", &UIRewardBoxItem::mask);
}

void UIRewardBoxItem::OnEnable() {
    ItemPrefabCustom::OnEnable();
    // The icon rests until the first particle lands.
    if (Engine::Animator* anim = animator.Get()) anim->speed = 0;
    visibleCount = 1;
}

void UIRewardBoxItem::Init(const Dravik::Item& item, const std::string& modeName) {
    ItemPrefabCustom::Init(item, modeName);
    visibleCount = 1;
    ShowCount();
}

void UIRewardBoxItem::Bounce() {
    if (Engine::Animator* anim = animator.Get()) {
        anim->speed = 1;
        anim->SetTrigger(HitProperty);
        return;
    }
    // Without an animation of its own the cell punches its scale.
    TweenScaleMulti::Begin(GetNode(), 0.2f, Engine::Vec3(1),
                           {Engine::Vec3(1.18f, 1.18f, 1), Engine::Vec3(0.96f, 0.96f, 1), Engine::Vec3(1)});
}

void UIRewardBoxItem::Hit(double actualCount) {
    Bounce();
    visibleCount = 0.2 * actualCount + 0.8 * visibleCount;
    ShowCount();
}

void UIRewardBoxItem::LastHit(double actualCount) {
    Bounce();
    visibleCount = actualCount;
    ShowCount();
}

void UIRewardBoxItem::ShowCount() {
    Engine::Text* text = label.Get();
    if (!text) return;
    const std::string shown = DoubleShortenedHelper::ToStringShortened(visibleCount);
    if (mask.empty()) {
        text->SetText(shown);
        return;
    }
    std::string masked = mask;
    for (size_t at = masked.find("{0}"); at != std::string::npos; at = masked.find("{0}", at + shown.size()))
        masked.replace(at, 3, shown);
    text->SetText(masked);
}

}  // namespace Dravik
