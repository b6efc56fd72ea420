#pragma once
// The bound views that draw a value into a text, an image, a button or a value bar.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/bindings/BindLabel.h"
#include "gui/sliders/UIValueSlider.h"

namespace Dravik::BindingDataComponents {

/// How `BindText` turns the bound text into the one shown.
enum class LocaleMode { Disabled, LocaleTag, LocaleParameter, LocaleLocalizedParameter };

/// Draws a text: as it stands, as a localization key, or as the parameter of the key in `pattern`.
class BindText : public BindLabel {
    DESCRIBED(BindText, BindLabel)

public:
    const std::string& Pattern() const { return pattern; }
    void Pattern(std::string value) { pattern = std::move(value); }
    /// The same field as the pattern; setting it redraws at once.
    const std::string& LocaleTag() const { return pattern; }
    void LocaleTag(std::string value);
    bool NeedLocaleTag() const;
    std::string GetText(const std::string& value) const;

protected:
    void Render() override;

private:
    Engine::Ref<Engine::Text> target;
    LocaleMode isLocaleTag = LocaleMode::LocaleTag;
    std::string pattern;
};

/// Draws a number in its short form, put into `pattern` at {0} when there is one.
class BindNumber : public BindLabel {
    DESCRIBED(BindNumber, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<Engine::Text> target;
    std::string pattern;
};

/// Draws a sprite on an image; none clears it.
class BindImage : public BindLabel {
    DESCRIBED(BindImage, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<Engine::Ui::Image> target;
};

/// Makes a button call the callback bound at the moment of the click; without one it cannot be pressed.
class BindButton : public BindLabel {
    DESCRIBED(BindButton, BindLabel)

protected:
    void Render() override;

private:
    void Clicked();

    Engine::Ref<Engine::Button> target;
};

/// Sends a number, times `ValueMultiplier`, to a value bar of maximum `MaxValue`.
class BindValueSlider : public BindLabel {
    DESCRIBED(BindValueSlider, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<UIValueSlider> target;
    float ValueMultiplier = 1;
    float MaxValue = 1;
    bool Instant = true;
};

/// Hands the bound value as a whole to a view model component; any other component is left alone.
class BindViewModel : public BindLabel {
    DESCRIBED(BindViewModel, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<Engine::Component> target;
};

}  // namespace Dravik::BindingDataComponents

namespace Dravik {

/// Sets a value bar from a bound array of (value, maximum) at once, while the bar is active; shorter arrays
/// are ignored.
class BindSlider : public BindLabel {
    DESCRIBED(BindSlider, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<UIValueSlider> target;
};

}  // namespace Dravik
