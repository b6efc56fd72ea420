#pragma once
// A progress bar with marks along its track, one per stage, that turn completed as the bar passes them.
#include <vector>

#include "base/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIItem.h"
#include "gui/lists/GUIList.h"
#include "gui/sliders/UIValueSlider.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// One stage mark: its caption shows the stage value through `pattern`, its look switches to `Completed` once the
/// bar's value reaches the stage, and its button reports the stage. Without a switcher it always reads `Default`.
class UIMultistageItem : public GUIItem {
    DESCRIBED(UIMultistageItem, GUIItem)

public:
    enum class ItemMode { Default = 0, Completed = 1 };

    using GUIItem::Init;
    void Init(double stageValue, double barValue);
    double Value() const { return value; }
    void Value(double stageValue);
    double SliderValue() const { return sliderValue; }
    void SliderValue(double barValue);
    ItemMode Mode() const;
    void Mode(ItemMode mode);
    /// The stage value put into a pattern: "{0}" plainly, "{0:N0}" rounded and in groups of three digits.
    static std::string FormatStage(const std::string& pattern, double stageValue);

    /// The button's object and the stage value.
    Engine::Event<Engine::Node*, double> OnClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseMode();
    void Clicked();

    Engine::Ref<Engine::Text> count;
    std::string pattern = "{0:N0}";
    Engine::Ref<Engine::Button> actionButton;
    double value = 0;
    double sliderValue = 0;
    Engine::Ref<ModeSwitcher> modeSwitcher;
};

/// A value bar whose stage marks, made from `delimiterList`'s template, sit along the track at stage / maximum of
/// its width, from the left edge (the right one when inverted). The marks are laid out again on every `SetStages`
/// and enabling, and learn the target value when an animation ends. A mark that is no interface element, or has
/// no interface parent, is logged and left where it is.
class UIMultistageSlider : public UIValueSlider {
    DESCRIBED(UIMultistageSlider, UIValueSlider)

public:
    /// Fractions of the maximum; one outside 0..1 gives a stage at 0.
    void SetStages(const std::vector<float>& fractions);
    /// Values; one outside 0..maximum gives a stage at 0.
    void SetStages(const std::vector<double>& values);
    const std::vector<double>& Stages() const { return stages; }
    const std::vector<Engine::Ref<GUIItem>>& DelimiterItems() const { return delimiterItems; }
    /// Where a stage sits along the track, 0 to 1; 0 without a maximum.
    double Fraction(double stageValue) const { return maxValue > 0 ? stageValue / maxValue : 0; }

    /// The mark's button and its stage as a fraction of the maximum.
    Engine::Event<Engine::Node*, float> OnDelimiterClick;
    /// The mark's button and its stage value.
    Engine::Event<Engine::Node*, double> OnDelimiterClicked;

protected:
    void OnEnable() override;
    void AnimationFinish() override;

private:
    void Layout();
    void Place(Engine::Node& mark, double stageValue);
    void DelimiterClicked(Engine::Node* button, double stageValue);

    bool isSliderInverted = false;
    Engine::Ref<GUIList> delimiterList;
    std::vector<double> stages;
    float trackWidth = -1;
    std::vector<Engine::Ref<GUIItem>> delimiterItems;
};

}  // namespace Dravik
