/*
 * Drives the scale and colour tweens of a button from its press state. `OnCreate` copies a look
 * from the settings table and loads it into the tweens; pointer events and disabling then go
 * through `OnPress`, which plays them forwards or backwards. The colour tweens start from a tinted
 * press colour, not from the resting one, so `ColorReleased` and `UpdateScale` have to put the
 * resting colour back themselves.
 */
#include "gui/widgets/EnhancedButton.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/requests/AudioController.h"

namespace Dravik {

DESCRIBE(EnhancedButton)

void EnhancedButton::Describe(Engine::Type<EnhancedButton>& type) {
    type.Field("buttonType", &EnhancedButton::buttonType);
    type.Field("scaleTweener", &EnhancedButton::scaleTweener);
    type.Field("colorTweener", &EnhancedButton::colorTweener);
    type.Field("startScale", &EnhancedButton::startScale);
    type.Field("startColor", &EnhancedButton::startColor);
    type.Field("isCustom", &EnhancedButton::isCustom);
    type.Method("UpdateScale", &EnhancedButton::UpdateScale);
}

namespace {
Engine::Color Times(const Engine::Color& a, const Engine::Color& b) {
    return Engine::Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// The result may refer to the temporary passed as `fallback`, so it must be copied or used within
// the same expression.
template <typename T>
const T& At(const std::vector<T>& list, size_t i, const T& fallback) {
    return i < list.size() ? list[i] : fallback;
}
}  // namespace

void EnhancedButton::OnCreate() {
    settings = EnhancedButtonSettings::Get(buttonType);
    const Engine::AnimationCurve easeInOut(Engine::Ease::QuadInOut);
    // The test comes before the decrement, so the unsigned index reaches 0 without wrapping and an
    // empty list is skipped.
    for (size_t i = scaleTweener.size(); i-- > 0;) {
        Engine::TweenScale* tween = scaleTweener[i].Get();
        if (!tween) {
            Engine::Log::Warning("Scale Tweeened [{}] is null", i);
            continue;
        }
        tween->SetEnabled(false);
        tween->curve = easeInOut;
        tween->duration = settings.Duration;
        const Engine::Vec3 rest = At(startScale, i, Engine::Vec3(1));
        tween->from = rest;
        // With a resting scale of 1 and a pressed size of 0.9 the part shrinks to 0.9.
        tween->to = rest * settings.PressedSize;
    }
    for (size_t i = colorTweener.size(); i-- > 0;) {
        Engine::TweenColor* tween = colorTweener[i].Get();
        if (!tween) {
            Engine::Log::Warning("Color Tweeened [{}] is null", i);
            continue;
        }
        tween->SetEnabled(false);
        tween->duration = settings.Duration;
        if (!isCustom) {
            const Engine::Color rest = At(startColor, i, Engine::Color{1, 1, 1, 1});
            // Colours multiply channel by channel: a pressed value of 0.37 on a resting 0.5 gives
            // 0.185.
            tween->from = Times(settings.PressedStartColor, rest);
            tween->to = Times(settings.PressedColor, rest);
        }
        tween->onFinished.Add(this, [this, i] { ColorReleased(i); });
    }
}

// Runs when a colour tween finishes. After a press it leaves the pressed colour alone; after a
// release it lends `from` the resting colour for one sample, then sets the press colour again for
// the next press.
void EnhancedButton::ColorReleased(size_t index) {
    Engine::TweenColor* tween = index < colorTweener.size() ? colorTweener[index].Get() : nullptr;
    if (!tween || tween->IsForward()) return;
    tween->from = At(startColor, index, Engine::Color{1, 1, 1, 1});
    tween->Sample(0, true);
    if (!isCustom) tween->from = Times(settings.PressedStartColor, At(startColor, index, Engine::Color{1, 1, 1, 1}));
}

void EnhancedButton::OnEnable() { UpdateScale(); }

void EnhancedButton::UpdateScale() {
    for (size_t i = 0; i < scaleTweener.size(); ++i) {
        Engine::TweenScale* tween = scaleTweener[i].Get();
        if (!tween) {
            Engine::Log::Error("[name:{}]:NULL into tweener", GetNode().Name());
            continue;
        }
        tween->Sample(0);
        tween->SetEnabled(false);
    }
    for (size_t i = 0; i < colorTweener.size(); ++i) {
        Engine::TweenColor* tween = colorTweener[i].Get();
        if (!tween) {
            Engine::Log::Error("[name:{}]:NULL into tweener", GetNode().Name());
            continue;
        }
        // `from` holds the press colour, so it is swapped for the resting one during the sample
        // and then restored. The scale tweens above need no swap, as theirs is the resting scale.
        const Engine::Color from = tween->from;
        tween->from = At(startColor, i, Engine::Color{1, 1, 1, 1});
        tween->Sample(0);
        tween->from = from;
        tween->SetEnabled(false);
    }
}

// Sends a release even if the button was not held, so listeners of `OnTap` must accept a false
// without a true before it.
void EnhancedButton::OnDisable() { OnPress(false); }

void EnhancedButton::OnPointerDown(Engine::PointerEventData&) { OnPress(true); }

void EnhancedButton::OnPointerUp(Engine::PointerEventData&) { OnPress(false); }

void EnhancedButton::OnPress(bool isPressed) {
    for (size_t i = scaleTweener.size(); i-- > 0;)
        if (Engine::TweenScale* tween = scaleTweener[i].Get()) tween->Play(isPressed);
    for (size_t i = colorTweener.size(); i-- > 0;)
        if (Engine::TweenColor* tween = colorTweener[i].Get()) tween->Play(isPressed);
    if (isPressed && !settings.PressSound.empty()) AudioController::Play(settings.PressSound, 1);
    OnTap.Raise(isPressed);
}

// Scale tweens come first, then colour tweens. Missing ones stay in the list as null, so callers
// must check each entry.
std::vector<Engine::Tween*> EnhancedButton::GetTweenerList() const {
    std::vector<Engine::Tween*> list;
    for (const auto& tween : scaleTweener) list.push_back(tween.Get());
    for (const auto& tween : colorTweener) list.push_back(tween.Get());
    return list;
}

}  // namespace Dravik
