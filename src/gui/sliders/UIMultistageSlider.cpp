/*
 * Places a mark on a value bar for each stage and shows whether the bar has reached it. Setting
 * stages or enabling the slider rebuilds the marks through `Layout`, which positions each one and
 * gives it its stage and the bar's target value. When the bar's animation finishes, the marks
 * receive the target value again and choose their mode anew. A click travels from a mark's button
 * through the item's event to the slider, which raises it once with a fraction and once with the
 * stage value.
 */
#include "gui/sliders/UIMultistageSlider.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/numbers/DoubleShortened.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(UIMultistageItem)
DESCRIBE(UIMultistageSlider)

void UIMultistageItem::Describe(Engine::Type<UIMultistageItem>& type) {
    type.Field("count", &UIMultistageItem::count);
    type.Field("pattern", &UIMultistageItem::pattern);
    type.Field("actionButton", &UIMultistageItem::actionButton);
    type.Field("modeSwitcher", &UIMultistageItem::modeSwitcher);
}

// Fills two kinds of placeholder: `{0:N0}` takes the rounded, grouped number and `{0}` the plain
// one. A stage of 2.5 shows as 2 in the first, since halves round to even, and as 2.5 in the
// second.
std::string UIMultistageItem::FormatStage(const std::string& pattern, double stageValue) {
    const std::string grouped = DoubleShortenedAttribute::SpacedNumber(Engine::RoundHalfEven(stageValue));
    const std::string plain = fmt::format("{}", stageValue);
    std::string text = pattern;
    for (const auto& [marker, shown] : {std::pair{std::string_view("{0:N0}"), &grouped}, {"{0}", &plain}}) {
        // The search resumes behind the inserted text, so a replacement is not scanned again for
        // the same marker.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + shown->size()))
            text.replace(at, marker.size(), *shown);
    }
    return text;
}

void UIMultistageItem::Init(double stageValue, double barValue) {
    // Both numbers are stored before `ChooseMode`, which compares them.
    value = stageValue;
    sliderValue = barValue;
    if (Engine::Text* caption = count.Get()) caption->SetText(FormatStage(pattern, value));
    ChooseMode();
    GUIItem::Init();
}

// Only the mode follows the new value; the caption is written in `Init`.
void UIMultistageItem::Value(double stageValue) {
    value = stageValue;
    ChooseMode();
}

void UIMultistageItem::SliderValue(double barValue) {
    sliderValue = barValue;
    ChooseMode();
}

// A missing switcher, or one in some other mode, reads as `Default`.
UIMultistageItem::ItemMode UIMultistageItem::Mode() const {
    const ModeSwitcher* switcher = modeSwitcher.Get();
    return switcher && switcher->Mode() == static_cast<int>(ItemMode::Completed) ? ItemMode::Completed
                                                                                 : ItemMode::Default;
}

void UIMultistageItem::Mode(ItemMode mode) {
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(static_cast<int>(mode));
}

void UIMultistageItem::ChooseMode() {
    // The stage's fraction is cut off before comparing, so a stage of 10.6 counts as completed
    // once the bar value is 10.
    Mode(sliderValue >= std::trunc(value) ? ItemMode::Completed : ItemMode::Default);
}

void UIMultistageItem::OnEnable() {
    if (Engine::Button* button = actionButton.Get()) button->onClick.Listeners().Add(this, &UIMultistageItem::Clicked);
}

// Pairs with `OnEnable`, so that enabling the item again does not leave the listener registered
// twice.
void UIMultistageItem::OnDisable() {
    if (Engine::Button* button = actionButton.Get())
        button->onClick.Listeners().Remove(this, &UIMultistageItem::Clicked);
}

void UIMultistageItem::Clicked() {
    Engine::Button* button = actionButton.Get();
    // The node is null when the button reference is empty, so listeners must allow for that.
    OnClicked.Raise(button ? &button->GetNode() : nullptr, value);
}

void UIMultistageSlider::Describe(Engine::Type<UIMultistageSlider>& type) {
    type.Field("isSliderInverted", &UIMultistageSlider::isSliderInverted);
    type.Field("delimiterList", &UIMultistageSlider::delimiterList);
    type.Field("stages", &UIMultistageSlider::stages);
}

// Turns fractions into stage values using the current `maxValue`: 0.25 of 200 is stored as 50.
// `maxValue` has to be set first, because stored stages are not rescaled later.
void UIMultistageSlider::SetStages(const std::vector<float>& fractions) {
    stages.assign(fractions.size(), 0);
    for (size_t i = 0; i < fractions.size(); ++i) {
        // A fraction outside 0..1 leaves its stage at 0 instead of removing it, so the indices
        // still match the input.
        if (fractions[i] >= 0 && fractions[i] <= 1) stages[i] = fractions[i] * maxValue;
    }
    Layout();
}

void UIMultistageSlider::SetStages(const std::vector<double>& values) {
    stages.assign(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        // A value outside 0..`maxValue` likewise stays 0 and keeps its place.
        if (values[i] >= 0 && values[i] <= maxValue) stages[i] = values[i];
    }
    Layout();
}

void UIMultistageSlider::OnEnable() {
    UIValueSlider::OnEnable();
    Layout();
}

void UIMultistageSlider::AnimationFinish() {
    UIValueSlider::AnimationFinish();
    for (auto mark = delimiterItems.rbegin(); mark != delimiterItems.rend(); ++mark) {
        // List items of another type have no mode to update and are passed over.
        if (auto* item = dynamic_cast<UIMultistageItem*>(mark->Get())) item->SliderValue(valueTarget);
    }
}

void UIMultistageSlider::Layout() {
    GUIList* list = delimiterList.Get();
    if (!list) return;
    list->Clear();
    // Dropped together with the list's content, so `AnimationFinish` does not visit marks of the
    // previous layout.
    delimiterItems.clear();
    for (size_t index = 0; index < stages.size(); ++index) {
        GUIItem* mark = list->GetItem(static_cast<int>(index), true);
        // A stage for which the list yields no item is skipped, so `delimiterItems` can be shorter
        // than `stages`.
        if (!mark) continue;
        Place(mark->GetNode(), stages[index]);
        if (auto* item = dynamic_cast<UIMultistageItem*>(mark)) {
            item->Init(stages[index], valueTarget);
            item->OnClicked.Add(this, &UIMultistageSlider::DelimiterClicked);
        }
        delimiterItems.emplace_back(mark);
    }
}

void UIMultistageSlider::Place(Engine::Node& mark, double stageValue) {
    auto* rect = mark.GetComponent<Engine::RectTransform>();
    if (!rect) {
        Engine::Log::Error("Object must be UI element");
        return;
    }
    Engine::RectTransform* track = rect->ParentRect();
    if (!track) {
        Engine::Log::Error("Parent of object must be UI element");
        return;
    }
    // A track that has not been laid out yet is measured again at the next layout.
    if (trackWidth <= 0) trackWidth = track->Size().x;
    // Read before the anchors move: bringing them together changes the size of a stretched mark,
    // and this width is put back afterwards.
    const float width = rect->Size().x;
    const float edge = isSliderInverted ? 1.0f : 0.0f;
    // Both x anchors go to the edge where the bar starts, the right one when inverted; the
    // vertical anchors are kept.
    rect->SetAnchors({edge, rect->AnchorMin().y}, {edge, rect->AnchorMax().y});
    rect->SetSizeWithCurrentAnchors(0, width);
    // On a track 300 wide, a stage at a fraction of 0.25 sits 75 from the left edge, or at -75
    // from the right edge when inverted.
    const float distance = trackWidth * static_cast<float>(Fraction(stageValue));
    rect->SetAnchoredPosition({isSliderInverted ? -distance : distance, rect->AnchoredPosition().y});
}

void UIMultistageSlider::DelimiterClicked(Engine::Node* button, double stageValue) {
    OnDelimiterClick.Raise(button, static_cast<float>(Fraction(stageValue)));
    OnDelimiterClicked.Raise(button, stageValue);
}

}  // namespace Dravik
