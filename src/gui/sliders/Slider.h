#pragma once
// A fraction from 0 to 1 shown on some widget; the kinds differ only in how they draw it.
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

/// Easing from start to end at a progress of 0..1.
using EasingFunction = float (*)(float start, float end, float t);

/// The base of the slider bars: holds a value clamped to 0..1 and draws it on each set. `SetAnimated` moves the
/// value over time; on an inactive component it jumps to the target at once.
class Slider : public Engine::Component {
    DESCRIBED(Slider, Engine::Component)

public:
    virtual float Value() const { return value; }
    virtual void Value(float newValue);
    /// Moves the value to `target` over `seconds`, replacing an earlier animation.
    void SetAnimated(float target, float seconds, EasingFunction easing = nullptr, bool fixedSteps = false);

protected:
    /// Draws the clamped value; the base draws nothing.
    virtual void Draw(float /*clamped*/) {}

    float value = 0;

private:
    Engine::Routine Animate(float target, float seconds, EasingFunction easing, bool fixedSteps);

    Engine::RoutineHandle routine;
};

/// Draws the fraction as the x of a rectangle's maximum anchor.
class AnchorSlider : public Slider {
    DESCRIBED(AnchorSlider, Slider)

protected:
    void Draw(float clamped) override;

private:
    Engine::Ref<Engine::RectTransform> Image;
};

/// Draws the fraction as the fill amount of an image, between the fills at 0 and at 1.
class FillSlider : public Slider {
    DESCRIBED(FillSlider, Slider)

protected:
    void Draw(float clamped) override;

private:
    Engine::Ref<Engine::Ui::Image> fillImage;
    Engine::Vec2 fillBorders{0, 1};
};

/// Draws the fraction as the x scale of a transform.
class ScaleSlider : public Slider {
    DESCRIBED(ScaleSlider, Slider)

protected:
    void Draw(float clamped) override;

private:
    Engine::Ref<Engine::Node> fillRect;
};

}  // namespace Dravik
