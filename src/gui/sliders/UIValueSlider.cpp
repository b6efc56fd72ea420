/*
 * Moves a shown number towards a target and draws it as a bar fraction and a caption. `Set` stores
 * the target, then draws at once, starts the `Animate` routine, or leaves the change for
 * `OnEnable`. The routine steps `valueCurrent` and hands a rounded copy to the virtual `SetValue`,
 * which does the drawing and which the countdown replaces. The setters and the routine share
 * `generation`, by which an overtaken routine ends itself.
 */
#include "gui/sliders/UIValueSlider.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

DESCRIBE(UIValueSlider)
DESCRIBE(UITimeSlider)

void UIValueSlider::Describe(Engine::Type<UIValueSlider>& type) {
    type.Field("Slider", &UIValueSlider::Slider);
    type.Field("Count", &UIValueSlider::Count);
    type.Field("timeout", &UIValueSlider::timeout);
    type.Field("durationMultiplier", &UIValueSlider::durationMultiplier);
    type.Field("usePatterns", &UIValueSlider::usePatterns);
    type.Field("normalMode", &UIValueSlider::normalMode);
    type.Field("fullMode", &UIValueSlider::fullMode);
    type.Field("shortForm", &UIValueSlider::shortForm);
    type.Field("minShort", &UIValueSlider::minShort);
    type.Field("maxValue", &UIValueSlider::maxValue);
    type.Field("valueCurrent", &UIValueSlider::valueCurrent);
    type.Method("Init", &UIValueSlider::Init);
    type.Method("SetMax", &UIValueSlider::SetMax);
    type.Method("SetValueAnimated", static_cast<void (UIValueSlider::*)(double)>(&UIValueSlider::Value));
}

void UIValueSlider::Init(double value) {
    StopAllRoutines();
    ++generation;
    isUpdating = false;
    SetTargetValue(value);
    valueCurrent = value;
    SetValue(value);
}

void UIValueSlider::Set(double value, bool instant) {
    StopAllRoutines();
    ++generation;
    isUpdating = false;
    SetTargetValue(value);
    if (instant) {
        valueCurrent = value;
        SetValue(value);
    } else if (IsActiveAndEnabled()) {
        StartAnimation();
    } else {
        // Needed for a drop made while inactive: `OnEnable` glides by itself when the target lies
        // above the shown value, and otherwise looks at this flag.
        forceUpdateOnEnable = true;
    }
}

void UIValueSlider::Set(double value, double maximum, bool instant) {
    maxValue = maximum;
    Set(value, instant);
}

// Redraws the shown value against the new maximum. A glide under way keeps the speed it worked out
// at its start.
void UIValueSlider::SetMax(double maximum) {
    maxValue = maximum;
    SetValue(valueCurrent);
}

// With a maximum of 100, a change of 50 takes 0.15 + 0.35 * 0.5 = 0.325 seconds and one of 100 or
// more takes 0.5. Without a maximum the size of the change picks one of three lengths.
double UIValueSlider::Duration(double difference) const {
    if (maxValue > 0) return 0.15 + 0.35 * std::min(1.0, difference / maxValue);
    if (difference < 1000) return 0.15;
    return difference < 10000 ? 0.25 : 0.5;
}

void UIValueSlider::OnEnable() {
    if (valueCurrent < valueTarget) {
        StartAnimation();
    } else if (forceUpdateOnEnable) {
        // The shown value follows what is drawn, so that Value, SetMax and the next glide start from it.
        valueCurrent = valueTarget;
        SetValue(valueTarget);
    }
    forceUpdateOnEnable = false;
}

// A glide cut off with more than 0.5 to go still reports its end. The shown value is not moved
// here, so a rise continues from it at the next enabling.
void UIValueSlider::OnDisable() {
    if (std::abs(valueCurrent - valueTarget) > 0.5) AnimationFinish();
}

void UIValueSlider::AnimationFinish() {
    // Stopped before the event goes out, so that an animation started by a listener through `Set`
    // is not stopped here.
    StopAllRoutines();
    OnAnimationFinish.Raise();
}

void UIValueSlider::StartAnimation() {
    ++generation;
    animation = StartRoutine(Animate());
}

Engine::Routine UIValueSlider::Animate() {
    const uint64_t mine = generation;
    const double start = valueCurrent;
    const double seconds = Duration(std::abs(valueTarget - valueCurrent)) * durationMultiplier;
    const double rate = seconds > 0 ? 1 / seconds : 1e9;
    isUpdating = true;
    Engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    if (timeout > 0) {
        Engine::Seconds pause(timeout);
        co_await pause;
    }
    // Progress follows the game time that passed between steps, however the frames fall.
    Engine::RoutineScheduler& scheduler = Engine::RoutineScheduler::Main();
    // Read after the waits, so the pause does not count as progress and the first step draws the
    // starting value. From 0 to 100 at a rate of 2, a step 0.1 seconds later adds 0.2 and gives
    // 20.
    double last = scheduler.GameTime();
    for (double progress = 0;;) {
        progress = std::min(progress + (scheduler.GameTime() - last) * rate, 1.0);
        last = scheduler.GameTime();
        valueCurrent = std::max(0.0, start + (valueTarget - start) * progress);
        bool finished = false;
        if (std::abs(valueCurrent - valueTarget) <= 0.05) {
            valueCurrent = valueTarget;
            // Cleared before drawing: if the drawing starts another animation, this one must not
            // clear the flag afterwards.
            isUpdating = false;
            finished = true;
        }
        SetValue(Engine::RoundHalfEven(valueCurrent));
        // Drawing may have set a new target (a bar that moves on to its next level): that animation carries on.
        if (mine != generation) co_return;
        // Finishing stops this routine, so it comes last.
        if (finished) AnimationFinish();
        Engine::Seconds step(0.015);
        co_await step;
    }
}

namespace {
// Fills "{1}" first, then "{0}": "{0}/{1}" with 5 and 10 becomes "{0}/10", then "5/10". The search
// resumes behind the inserted text, so it ends even if that text holds the marker.
std::string Fill(std::string pattern, const std::string& first, const std::string& second) {
    for (const auto& [marker, text] : {std::pair{std::string_view("{1}"), &second}, {"{0}", &first}}) {
        for (size_t at = pattern.find(marker); at != std::string::npos; at = pattern.find(marker, at + text->size()))
            pattern.replace(at, marker.size(), *text);
    }
    return pattern;
}
}  // namespace

std::string UIValueSlider::NumberText(double number, bool allowShort) const {
    if (allowShort && shortForm && number >= minShort) return _DoubleShortenedHelper::ToStringShortened(number);
    return fmt::format("{}", Engine::SaturatingCast<int64_t>(std::floor(number)));
}

void UIValueSlider::SetValue(double value) {
    // The type is qualified because the member `Slider` hides its name here.
    Dravik::Slider* bar = Slider.Get();
    Engine::Text* caption = Count.Get();
    const std::string valueText = NumberText(value, true);
    if (maxValue > 0) {
        if (bar) bar->Value(static_cast<float>(value / maxValue));
        if (!caption) return;
        const std::string maxText = NumberText(maxValue, true);
        if (usePatterns)
            caption->SetText(Fill(value >= maxValue ? fullMode : normalMode, valueText, maxText));
        else
            caption->SetText(valueText + "/" + maxText);
    } else {
        if (bar) bar->Value(1);
        if (caption) caption->SetText(valueText);
    }
}

void UIValueSlider::SetColor(const Engine::Color& color) {
    if (Engine::Text* caption = Count.Get()) caption->SetColor(color);
}

void UIValueSlider::SetActiveCount(bool visible) {
    if (Engine::Text* caption = Count.Get()) caption->GetNode().SetActive(visible);
}

void UITimeSlider::Describe(Engine::Type<UITimeSlider>&) {}

// With a maximum of 60 and 15 seconds left, the bar stands at 45 / 60 = 0.75.
void UITimeSlider::SetValue(double secondsLeft) {
    // Without a maximum there is nothing to count down from: the bar shows full.
    if (Dravik::Slider* bar = Slider.Get())
        bar->Value(maxValue > 0 ? static_cast<float>((maxValue - secondsLeft) / maxValue) : 1.0f);
    if (Engine::Text* caption = Count.Get()) caption->SetText(Language::SecToTime(static_cast<float>(secondsLeft)));
}

}  // namespace Dravik
