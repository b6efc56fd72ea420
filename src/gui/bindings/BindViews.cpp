/*
 * Draws bound values into texts, images, buttons, value bars and view models. The base class calls
 * Render on enabling and on each change; Render reads the value as the kind its widget takes,
 * through the converter if one is set, and passes it on. A value of the wrong kind throws out of
 * the read, and the base's change handler logs it. Text and number views share one placeholder
 * helper, while the button view also reads its value at the click.
 */
#include "gui/bindings/BindViews.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "gui/bindings/BindingKinds.h"
#include "gui/bindings/IBindableViewModel.h"

namespace Dravik::BindingDataComponents {

// The numbers follow the declaration order of the enum in the header, so a change to one must be
// mirrored in the other.
DESCRIBE_ENUM(LocaleMode, {"Disabled", 0}, {"LocaleTag", 1}, {"LocaleParameter", 2}, {"LocaleLocalizedParameter", 3})
DESCRIBE(BindText)
DESCRIBE(BindNumber)
DESCRIBE(BindImage)
DESCRIBE(BindButton)
DESCRIBE(BindValueSlider)
DESCRIBE(BindViewModel)

namespace {
// Replaces every {0}, not just one. "{0}/{0}" with "7" becomes "7/{0}", then "7/7". The search
// resumes behind the inserted text, so a value that itself contains {0} is not expanded again and
// cannot loop forever.
std::string FillFirst(std::string pattern, const std::string& value) {
    for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size()))
        pattern.replace(at, 3, value);
    return pattern;
}
}  // namespace

void BindText::Describe(Engine::Type<BindText>& type) {
    type.Field("target", &BindText::target);
    type.Field("isLocaleTag", &BindText::isLocaleTag);
    type.Field("pattern", &BindText::pattern);
}

// Calls Render directly rather than through the base's change handler, so a failed read reaches
// the caller instead of the log.
void BindText::LocaleTag(std::string value) {
    pattern = std::move(value);
    Render();
}

bool BindText::NeedLocaleTag() const {
    return isLocaleTag == LocaleMode::LocaleParameter || isLocaleTag == LocaleMode::LocaleLocalizedParameter;
}

std::string BindText::GetText(const std::string& value) const {
    switch (isLocaleTag) {
        case LocaleMode::Disabled: return pattern.empty() ? value : FillFirst(pattern, value);
        // An empty text stays empty and is not looked up as a key.
        case LocaleMode::LocaleTag: return value.empty() ? value : ExLocalization::Localize(value);
        case LocaleMode::LocaleParameter: return Language::Get(pattern, {value});
        case LocaleMode::LocaleLocalizedParameter: return Language::Get(pattern, {ExLocalization::Localize(value)});
    }
    // Reached when the field holds a number outside the enum; the text is then shown as it is.
    return value;
}

void BindText::Render() { target->SetText(GetText(Read<std::string>())); }

void BindNumber::Describe(Engine::Type<BindNumber>& type) {
    type.Field("target", &BindNumber::target);
    type.Field("pattern", &BindNumber::pattern);
}

void BindNumber::Render() {
    Engine::Text* label = target.Get();
    if (!label) return;
    // Without a converter an unbound number reads as 0, so the label shows the short form of 0
    // rather than keeping its old text.
    const std::string text = _DoubleShortenedHelper::ToStringShortened(Read<double>());
    label->SetText(pattern.empty() ? text : FillFirst(pattern, text));
}

void BindImage::Describe(Engine::Type<BindImage>& type) { type.Field("target", &BindImage::target); }

void BindImage::Render() { target->SetSprite(Read<Engine::SpriteHandle>()); }

void BindButton::Describe(Engine::Type<BindButton>& type) { type.Field("target", &BindButton::target); }

void BindButton::Render() {
    Engine::Button* button = target.Get();
    if (!button) return;
    // Render runs again on each change, so without this removal one click would call Clicked
    // several times.
    button->onClick.RemoveAllListeners();
    button->SetInteractable(Read<BindingAction>() != nullptr);
    button->onClick.Listeners().Add(this, &BindButton::Clicked);
}

// The local shared pointer keeps the function alive during the call, even if the callback binds
// another action.
void BindButton::Clicked() {
    // The callback bound now, which may have changed since the listener was added.
    if (const BindingAction action = Read<BindingAction>()) (*action)();
}

void BindValueSlider::Describe(Engine::Type<BindValueSlider>& type) {
    type.Field("target", &BindValueSlider::target);
    type.Field("ValueMultiplier", &BindValueSlider::ValueMultiplier);
    type.Field("MaxValue", &BindValueSlider::MaxValue);
    type.Field("Instant", &BindValueSlider::Instant);
}

void BindValueSlider::Render() {
    UIValueSlider* slider = target.Get();
    if (!slider) return;
    // The multiplier scales the value but not the maximum: with a multiplier of 0.5, a bound 3 is
    // sent as 1.5 against an unchanged MaxValue.
    slider->Set(Read<double>() * ValueMultiplier, MaxValue, Instant);
}

void BindViewModel::Describe(Engine::Type<BindViewModel>& type) { type.Field("target", &BindViewModel::target); }

void BindViewModel::Render() {
    auto* model = dynamic_cast<IBindableViewModel*>(target.Get());
    if (!model) return;
    IBindingDataType* bound = BindedObject();
    // Takes the untyped value, so a converter set on this view is not applied. When unbound, the
    // model still gets a call, with an empty std::any.
    model->DataContext(bound ? bound->Value() : std::any());
}

}  // namespace Dravik::BindingDataComponents

namespace Dravik {

DESCRIBE(BindSlider)

void BindSlider::Describe(Engine::Type<BindSlider>& type) { type.Field("target", &BindSlider::target); }

namespace {
// A std::any cast needs the exact held type, hence one attempt per kind. Other kinds, such as a
// text or a long, are refused and leave the output as it was.
bool AsNumber(const std::any& element, double& out) {
    if (const auto* d = std::any_cast<double>(&element))
        out = *d;
    else if (const auto* f = std::any_cast<float>(&element))
        out = *f;
    else if (const auto* i = std::any_cast<int>(&element))
        out = *i;
    else
        return false;
    return true;
}
}  // namespace

void BindSlider::Render() {
    UIValueSlider& slider = *target;
    if (!slider.IsActiveAndEnabled()) return;
    const auto elements = Read<std::vector<std::any>>();
    double value = 0, maximum = 0;
    // Both numbers are checked before the bar is touched, so a bad array changes neither. An array
    // of 30 and 100 gives maximum 100, then value 30.
    if (elements.size() < 2 || !AsNumber(elements[0], value) || !AsNumber(elements[1], maximum)) return;
    slider.SetMax(maximum);
    slider.Init(value);
}

}  // namespace Dravik
