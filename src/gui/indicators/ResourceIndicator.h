#pragma once
// The counter of the heads-up display: an icon, a number and optionally a bar.
#include <string>
#include <vector>

#include "base/Key.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIItem.h"
#include "gui/sliders/UIValueSlider.h"

namespace Dravik {

/// Moves toward a new amount one step per arriving flight particle instead of jumping, pulsing its icon each
/// time; overlapping flights are batches under their own keys, and the remaining distance is spread over every
/// step still expected. Registering a key that still runs ends that batch first.
class ResourceIndicator : public GUIItem {
    DESCRIBED(ResourceIndicator, GUIItem)

public:
    using GUIItem::Init;
    /// The icon's transform, which flying items aim at.
    Engine::Node* target() const { return icon ? &icon->GetNode() : nullptr; }
    void Init(double value);
    void SetValue(double value, bool setTarget);
    virtual void SetValue(double value);
    void SetMax(double maximum);
    virtual void AnimationStart(Engine::Key key, double targetValue, int stepCount);
    virtual void AnimationStep(Engine::Key key);
    void AnimationEnd(Engine::Key key);
    void SetTargetValue(double targetValue, int stepCount);
    void ValueTweenProgress();
    /// The number the next step will show.
    virtual double VisualValue() const;
    void FinalPulse() { FinalPulse(0.2f); }
    virtual void FinalPulse(float seconds);
    virtual void IconEnable(bool enabled);
    bool IsAnimating() const { return !usages.empty(); }

    double Value() const { return value; }
    double TargetValue() const { return targetValue; }
    int StepsToTargetValue() const { return stepsCount; }

    Engine::Event<Engine::Key> OnAnimationStep;
    Engine::Event<Engine::Key> OnAnimationFinish;
    Engine::Event<> OnAllAnimationsFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void OnAnimationStart() {}
    /// The effect of one counted step.
    virtual void AnimationStep() { Pulse(); }
    virtual void OnAnimationEnd();
    virtual void Pulse();
    virtual void ColorTweenerOnFinished();

    double value = 0;
    double targetValue = 0;
    int stepsCount = 0;
    Engine::Ref<UIValueSlider> slider;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Ui::Image> icon;

private:
    struct Usage {
        Engine::Key key;
        int steps;
    };
    Usage* Find(Engine::Key key);
    void PlayHit() const;

    bool shortForm = true;
    int minShort = 0;
    Engine::Ref<Engine::TweenScale> iconScaleTweener;
    Engine::Ref<Engine::TweenColor> iconColorTweener;
    std::string soundOnHit;
    bool isCustom = false;
    Engine::Color defaultColor{0, 0, 0, 1};
    Engine::Color targetColor{0.37f, 0.37f, 0.37f, 1};
    Engine::Color baseColorFrom;
    Engine::Color baseColorTarget;
    // Insertion order, so that batches end in the order they were registered.
    std::vector<Usage> usages;
};

}  // namespace Dravik
