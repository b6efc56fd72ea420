/*
 * Clamps a fraction to 0..1, stores it and hands it to the virtual `Draw`, where each kind of bar
 * applies it to its own widget. An animation takes the same path: a routine calls the virtual
 * setter step by step, so a subclass that overrides the setter is animated as well. One routine
 * handle is kept per slider, and a new animation stops the one before it.
 */
#include "gui/sliders/Slider.h"

#include "base/Describe.h"
#include "engine/Time.h"

namespace Dravik {

DESCRIBE(Slider)
DESCRIBE(AnchorSlider)
DESCRIBE(FillSlider)
DESCRIBE(ScaleSlider)

void Slider::Describe(Engine::Type<Slider>& type) {
    type.Field("value", &Slider::value);
    // The cast picks the setter, since the getter has the same name.
    type.Method("SetValue", static_cast<void (Slider::*)(float)>(&Slider::Value));
}

void Slider::Value(float newValue) {
    value = Engine::Clamp01(newValue);
    Draw(value);
}

namespace {
float LinearStep(float start, float end, float t) { return start + (end - start) * t; }
}  // namespace

void Slider::SetAnimated(float target, float seconds, EasingFunction easing, bool fixedSteps) {
    // Stopped even when the value then jumps, or the old routine would go on drawing over the
    // target.
    StopRoutine(routine);
    if (!easing) easing = &LinearStep;
    // `Animate` divides by `seconds`, so zero must not reach it.
    if (!IsActiveAndEnabled() || seconds <= 0) {
        Value(target);
        return;
    }
    routine = StartRoutine(Animate(target, seconds, easing, fixedSteps));
}

Engine::Routine Slider::Animate(float target, float seconds, EasingFunction easing, bool fixedSteps) {
    const float start = value;
    const float rate = 1.0f / seconds;
    double last = Engine::RoutineScheduler::Main().GameTime();
    // With 2 seconds the rate is 0.5, and a frame of 0.1 seconds adds 0.05 to `t`.
    for (float t = 0; t < 1;) {
        Value(easing(start, target, t));
        if (fixedSteps) {
            t += static_cast<float>(Engine::Time::FixedStep()) * rate;
            Engine::FixedStep step;
            co_await step;
        } else {
            Engine::NextFrame next;
            co_await next;
            const double now = Engine::RoutineScheduler::Main().GameTime();
            t += static_cast<float>(now - last) * rate;
            last = now;
        }
    }
    // The loop leaves without drawing the step that reached 1, so the exact target is set here.
    Value(target);
}

void AnchorSlider::Describe(Engine::Type<AnchorSlider>& type) { type.Field("Image", &AnchorSlider::Image); }

void AnchorSlider::Draw(float clamped) {
    if (Engine::RectTransform* rect = Image.Get()) rect->SetAnchorMax({clamped, rect->AnchorMax().y});
}

void FillSlider::Describe(Engine::Type<FillSlider>& type) {
    type.Field("fillImage", &FillSlider::fillImage);
    type.Field("fillBorders", &FillSlider::fillBorders);
}

void FillSlider::Draw(float clamped) {
    // Borders 0.1 and 0.9 at a fraction of 0.25 give a fill of 0.3.
    if (Engine::Ui::Image* image = fillImage.Get())
        image->SetFillAmount(fillBorders.x + clamped * (fillBorders.y - fillBorders.x));
}

void ScaleSlider::Describe(Engine::Type<ScaleSlider>& type) { type.Field("fillRect", &ScaleSlider::fillRect); }

void ScaleSlider::Draw(float clamped) {
    if (Engine::Node* node = fillRect.Get()) {
        Engine::Vec3 scale = node->LocalScale();
        scale.x = clamped;
        node->SetLocalScale(scale);
    }
}

}  // namespace Dravik
