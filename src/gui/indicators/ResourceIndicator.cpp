/*
 * Moves a shown number towards a target in steps, for effects that run as batches under a key.
 * Starting a batch sets the target and adds its steps to a common pool; each step moves the number
 * by an equal share of the distance left. A batch ends with its last step or by a direct call.
 * When no batch remains, the number is put on the target and the icon gives a final pulse. The bar
 * is sent to the target at once, not to the numbers between.
 */
#include "gui/indicators/ResourceIndicator.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/numbers/DoubleShortened.h"
#include "core/requests/AudioController.h"

namespace Dravik {

DESCRIBE(ResourceIndicator)

void ResourceIndicator::Describe(Engine::Type<ResourceIndicator>& type) {
    type.Field("slider", &ResourceIndicator::slider);
    type.Field("label", &ResourceIndicator::label);
    type.Field("shortForm", &ResourceIndicator::shortForm);
    type.Field("minShort", &ResourceIndicator::minShort);
    type.Field("icon", &ResourceIndicator::icon);
    type.Field("iconScaleTweener", &ResourceIndicator::iconScaleTweener);
    type.Field("iconColorTweener", &ResourceIndicator::iconColorTweener);
    type.Field("soundOnHit", &ResourceIndicator::soundOnHit);
    type.Field("isCustom", &ResourceIndicator::isCustom);
    type.Field("defaultColor", &ResourceIndicator::defaultColor);
    type.Field("targetColor", &ResourceIndicator::targetColor);
    type.Method("Init", static_cast<void (ResourceIndicator::*)(double)>(&ResourceIndicator::Init));
    type.Method("ValueTweenProgress", &ResourceIndicator::ValueTweenProgress);
}

void ResourceIndicator::OnCreate() {
    if (Engine::TweenScale* scale = iconScaleTweener.Get()) {
        scale->curve = Engine::AnimationCurve(Engine::Ease::SineInOut);
        // The pulse starts a tenth larger and settles at normal size.
        scale->from = Engine::Vec3(1.1f);
        scale->to = Engine::Vec3(1);
    }
    if (Engine::TweenColor* color = iconColorTweener.Get())
        color->curve = Engine::AnimationCurve(Engine::Ease::SineInOut);
}

void ResourceIndicator::OnEnable() {
    if (Engine::TweenColor* color = iconColorTweener.Get()) {
        // Pulse overwrites the tweener's colours when isCustom is set, so the ones from content
        // are kept here for FinalPulse to put back.
        baseColorFrom = color->from;
        baseColorTarget = color->to;
    }
    if (Engine::TweenScale* scale = iconScaleTweener.Get()) {
        scale->PlayForward();
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

void ResourceIndicator::Init(double newValue) {
    // Set before SetValue, which sends the target and not the new value to the bar; a stale target
    // would set the bar gliding to an old amount.
    targetValue = newValue;
    SetValue(newValue);
    if (UIValueSlider* bar = slider.Get()) bar->Init(newValue);
}

void ResourceIndicator::SetValue(double newValue, bool setTarget) {
    if (setTarget) targetValue = newValue;
    SetValue(newValue);
}

void ResourceIndicator::SetValue(double newValue) {
    value = newValue;
    if (Engine::Text* text = label.Get()) {
        // Below minShort, or with shortForm off, the amount is rounded down, so 12.9 shows as 12
        // and a unit appears only once it is whole.
        text->SetText(shortForm && newValue >= minShort
                          ? _DoubleShortenedHelper::ToStringShortened(newValue)
                          : fmt::format("{}", Engine::SaturatingCast<int64_t>(std::floor(newValue))));
    }
    // The bar glides to the final amount while the number counts up in steps.
    if (UIValueSlider* bar = slider.Get()) bar->Set(targetValue, false);
}

void ResourceIndicator::SetMax(double maximum) {
    if (UIValueSlider* bar = slider.Get()) bar->SetMax(maximum);
}

// The pointer leads into the usages vector and holds only until a batch is added or erased; null
// means the key has no batch.
ResourceIndicator::Usage* ResourceIndicator::Find(Engine::Key key) {
    const auto found = std::find_if(usages.begin(), usages.end(), [key](const Usage& u) { return u.key == key; });
    return found == usages.end() ? nullptr : &*found;
}

void ResourceIndicator::AnimationStart(Engine::Key key, double newTarget, int stepCount) {
    // An effect that plays again before its batch ended replaces that batch.
    if (Find(key)) AnimationEnd(key);
    // Read after the replacement above: if that ended the only batch, the number has already
    // jumped to the old target, and this start counts as a fresh one that calls OnAnimationStart.
    const bool wasRunning = !usages.empty();
    targetValue = newTarget;
    // A count of 0 or less becomes 1, so that each batch has a step that can end it.
    const int steps = std::max(stepCount, 1);
    stepsCount += steps;
    usages.push_back({key, steps});
    if (!wasRunning) OnAnimationStart();
}

double ResourceIndicator::VisualValue() const {
    if (stepsCount <= 0) return value;
    // The share is worked out anew from what is left, so a target changed midway is still met by
    // the last step. From 100 to 160 in 3 steps it gives 120, 140 and 160.
    const double part = std::abs(targetValue - value) / stepsCount;
    return targetValue >= value ? value + part : value - part;
}

void ResourceIndicator::AnimationStep(Engine::Key key) {
    double shown = targetValue;
    if (stepsCount <= 0) {
        stepsCount = 0;
    } else {
        // Computed before the counter drops, because the division must include this step. Dropping
        // first would make the last step return the old value, short of the target.
        shown = VisualValue();
        --stepsCount;
    }
    SetValue(shown);
    // An empty key, as ValueTweenProgress passes, moves the number without belonging to a batch,
    // so no event is raised and no batch is counted down.
    if (key == Engine::Key()) return;
    Usage* usage = Find(key);
    if (!usage) {
        Engine::Log::Warning(
            fmt::format("AnimatiomStep is called more times, than registered StepCount for {}", key.Text()));
        return;
    }
    OnAnimationStep.Raise(key);
    AnimationStep();
    // The handlers above may have ended the batch.
    usage = Find(key);
    if (!usage) return;
    // The last step erases the entry inside AnimationEnd, so usage must not be read after this
    // line.
    if (--usage->steps <= 0) AnimationEnd(key);
}

void ResourceIndicator::AnimationEnd(Engine::Key key) {
    const auto found = std::find_if(usages.begin(), usages.end(), [key](const Usage& u) { return u.key == key; });
    if (found == usages.end()) return;
    // Erased before the event is raised, so a handler that ends the same key again finds nothing
    // and returns.
    usages.erase(found);
    OnAnimationFinish.Raise(key);
    // A batch that still runs, or one that a handler has just started, puts off the final jump and
    // pulse.
    if (!usages.empty()) return;
    OnAnimationEnd();
    OnAllAnimationsFinished.Raise();
}

void ResourceIndicator::OnAnimationEnd() {
    // Batches ended early leave steps undone, so the number is put on the target here and the
    // leftover steps are cleared; otherwise they would thin out the shares of the next batch.
    SetValue(targetValue);
    stepsCount = 0;
    FinalPulse();
}

void ResourceIndicator::SetTargetValue(double newTarget, int stepCount) {
    targetValue = newTarget;
    // These steps belong to no batch. They are used up by steps such as those of
    // ValueTweenProgress, and the number itself stays until then.
    stepsCount += stepCount;
    if (UIValueSlider* bar = slider.Get()) bar->Set(newTarget, false);
}

void ResourceIndicator::ValueTweenProgress() { AnimationStep(Engine::Key()); }

void ResourceIndicator::PlayHit() const {
    if (!soundOnHit.empty()) AudioController::Play(soundOnHit, 1);
}

void ResourceIndicator::Pulse() {
    if (Engine::TweenScale* scale = iconScaleTweener.Get()) {
        scale->duration = 0.1f;
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (Engine::TweenColor* color = iconColorTweener.Get()) {
        if (isCustom) {
            color->from = defaultColor;
            color->to = targetColor;
        }
        color->duration = 0.1f;
        color->ResetToBeginning();
        color->PlayForward();
    }
    PlayHit();
}

void ResourceIndicator::FinalPulse(float seconds) {
    if (Engine::TweenScale* scale = iconScaleTweener.Get()) {
        scale->duration = seconds;
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (Engine::TweenColor* color = iconColorTweener.Get()) {
        color->duration = seconds;
        // Listens for the final pulse alone, so that the icon gets its resting colour when this
        // tween ends.
        color->onFinished.Add(this, &ResourceIndicator::ColorTweenerOnFinished);
        if (isCustom) {
            // Puts back the colours saved on enabling, which Pulse may have replaced.
            color->from = baseColorFrom;
            color->to = baseColorTarget;
        }
        color->ResetToBeginning();
        color->PlayForward();
    }
    PlayHit();
}

void ResourceIndicator::ColorTweenerOnFinished() {
    // Stops listening at once, because Pulse plays the same tweener and the end of its short tween
    // must not reset the icon's colour.
    if (Engine::TweenColor* color = iconColorTweener.Get())
        color->onFinished.Remove(this, &ResourceIndicator::ColorTweenerOnFinished);
    if (Engine::Ui::Image* image = icon.Get()) image->SetColor(isCustom ? defaultColor : Engine::Color{});
}

void ResourceIndicator::IconEnable(bool enabled) {
    if (Engine::Ui::Image* image = icon.Get()) image->SetEnabled(enabled);
}

}  // namespace Dravik
