#pragma once
// A captioned progress bar that game code talks to.
#include <string>

#include "base/Event.h"
#include "engine/ui/Text.h"
#include "gui/sliders/Slider.h"

namespace Dravik {

/// Holds a shown value, a target and a maximum, glides the shown value to the target over a time that grows with
/// the change, and captions it "value/maximum". The fraction is drawn by an optional `Slider`; without one, or
/// without a caption, that part of the drawing is skipped.
class UIValueSlider : public Engine::Component {
    DESCRIBED(UIValueSlider, Engine::Component)

public:
    double Value() const { return valueCurrent; }
    void Value(double value) { Set(value, false); }
    double RealValue() const { return valueTarget; }
    double MaxValue() const { return maxValue; }
    bool IsUpdating() const { return isUpdating; }

    /// Shows the value at once, without an event.
    virtual void Init(double value);
    virtual void SetTargetValue(double value) { valueTarget = value; }
    /// Instant: shown at once, no event. Otherwise animated when active, else pending until enabled.
    void Set(double value, bool instant);
    void Set(double value, double maximum, bool instant);
    void SetMax(double maximum);
    /// Draws a value on bar and caption without changing any field.
    virtual void SetValue(double value);
    void SetColor(const Engine::Color& color);
    void SetActiveCount(bool visible);
    /// Seconds an animation over a change of `difference` lasts, before `durationMultiplier`.
    double Duration(double difference) const;

    Engine::Event<> OnAnimationFinish;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AnimationFinish();
    std::string NumberText(double number, bool allowShort) const;

    Engine::Ref<Dravik::Slider> Slider;
    Engine::Ref<Engine::Text> Count;
    float timeout = 0;
    float durationMultiplier = 1;
    bool usePatterns = false;
    std::string normalMode = "{0}/{1}";
    std::string fullMode = "{0}/{1}";
    bool shortForm = true;
    int minShort = 0;
    bool isUpdating = false;
    double maxValue = 0;
    double valueCurrent = 0;
    double valueTarget = 0;
    bool forceUpdateOnEnable = false;

private:
    void StartAnimation();
    Engine::Routine Animate();

    Engine::RoutineHandle animation;
    /// Counts the sets and starts, so that an animation knows when another has replaced it.
    uint64_t generation = 0;
};

/// A countdown: the value is the seconds left, the bar fills as they run out, the caption is the time left.
class UITimeSlider : public UIValueSlider {
    DESCRIBED(UITimeSlider, UIValueSlider)

public:
    void SetValue(double secondsLeft) override;
};

}  // namespace Dravik
