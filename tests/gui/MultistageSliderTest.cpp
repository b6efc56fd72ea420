/*
 * Checks how a multistage slider turns stages into marks along its track: their place, caption,
 * completed state and clicks. Build loads a bar with maximum 200 and width 600, so one unit of
 * value is 3 units of track. Tests then feed SetStages and read the marks back through the
 * slider's delimiter items. Stages given as floats are fractions of the maximum, while doubles are
 * values on the bar's own scale.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "base/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "gui/sliders/UIMultistageSlider.h"

namespace Dravik {
namespace {

/// A 600-unit track with a list of 40-unit marks; a completed mark turns its caption green.
class MultistageSliderTest : public CoreTesting::CoreFixture {
protected:
    // The settings text is spliced in straight after maxValue, so a non-empty one must start with
    // a comma, as in the inverted bar's test.
    void Build(const std::string& settings = "") {
        const std::string json = R"({ "name": "Bar", "RectTransform": { "sizeDelta": [600, 60] },
            "UIMultistageSlider": { "delimiterList": "@Marks", "maxValue": 200)" +
                                 settings + R"( },
            "children": [
              { "name": "Marks", "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                "GUIList": { "prefab": "@/Bar/Template" } },
              { "name": "Template", "active": false, "RectTransform": { "sizeDelta": [40, 60] },
                "Button": {},
                "ModeSwitcher": { "ModeObjects": [ { "ModeName": "Default" }, { "ModeName": "Completed" } ] },
                "UIMultistageItem": { "count": "@Count", "actionButton": "@", "modeSwitcher": "@" },
                "children": [ { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        bar = Engine::World::Main().Instantiate(*made);
        slider = bar->GetComponent<UIMultistageSlider>();
        Frame();
    }
    // Collected afresh on each call, because SetStages changes how many marks are in use. A
    // delimiter item of another type would appear as null.
    std::vector<UIMultistageItem*> Marks() const {
        std::vector<UIMultistageItem*> marks;
        for (const auto& mark : slider->DelimiterItems()) marks.push_back(dynamic_cast<UIMultistageItem*>(mark.Get()));
        return marks;
    }
    static Engine::RectTransform& Rect(GUIItem* mark) { return *mark->GetNode().GetComponent<Engine::RectTransform>(); }

    Engine::Node* bar = nullptr;
    UIMultistageSlider* slider = nullptr;
};

TEST_F(MultistageSliderTest, StagesOutsideTheBarFallToZeroAndMarksSitAtTheirFraction) {
    Build();
    // The float overload scales by the maximum: 0.25 x 200 = 50 and 1.0 x 200 = 200, while 1.5
    // would give 300, beyond the bar, and becomes 0 instead of being clamped to 200.
    slider->SetStages(std::vector<float>{0.25f, 1.5f, 1.0f});
    EXPECT_EQ(slider->Stages(), (std::vector<double>{50, 0, 200}));
    // The double overload takes the numbers as they are. Both -5 and 300 lie outside 0 to 200 and
    // become 0, and their slots are kept, so there are still three marks.
    slider->SetStages(std::vector<double>{-5, 100, 300});
    EXPECT_EQ(slider->Stages(), (std::vector<double>{0, 100, 0}));
    ASSERT_EQ(Marks().size(), 3u);
    // Half of the maximum is half of the track: 100 / 200 x 600 = 300.
    EXPECT_FLOAT_EQ(Rect(Marks()[1]).AnchoredPosition().x, 300);
    EXPECT_EQ(Marks()[1]->GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText(), "100");
    // Fewer stages hide the marks left over.
    slider->SetStages(std::vector<double>{150});
    EXPECT_EQ(Marks().size(), 1u);
    // 150 / 200 x 600 = 450.
    EXPECT_FLOAT_EQ(Rect(Marks()[0]).AnchoredPosition().x, 450);
}

TEST_F(MultistageSliderTest, AnInvertedBarMeasuresFromTheRightAndMarksKeepTheirWidth) {
    Build(R"(, "isSliderInverted": true)");
    // The layout is repeated, with the bar switched off and on between, so that a width that
    // changed a little on each pass would show up against the template's 40.
    for (int layout = 0; layout < 3; ++layout) {
        slider->SetStages(std::vector<double>{50});
        bar->SetActive(false);
        bar->SetActive(true);
    }
    GUIItem* mark = slider->DelimiterItems().at(0).Get();
    EXPECT_FLOAT_EQ(Rect(mark).Size().x, 40);
    EXPECT_FLOAT_EQ(Rect(mark).AnchorMin().x, 1);
    // The mark hangs from the right edge, so its offset is negative: 50 / 200 x 600 = 150 to the
    // left.
    EXPECT_FLOAT_EQ(Rect(mark).AnchoredPosition().x, -150);
}

TEST_F(MultistageSliderTest, AMarkIsCompletedOnceTheBarReachesItsWholeStage) {
    Build();
    slider->Init(0);
    slider->SetStages(std::vector<double>{2.7, 150});
    EXPECT_EQ(Marks()[0]->Mode(), UIMultistageItem::ItemMode::Default);
    // A stage of 2.7 counts as reached at 2, because its fraction is dropped before the
    // comparison.
    Marks()[0]->SliderValue(2);
    EXPECT_EQ(Marks()[0]->Mode(), UIMultistageItem::ItemMode::Completed);
    // The end of an animation hands the target to every mark.
    slider->Set(160, false);
    // One second is enough for the animated change to arrive at 160, which also passes the second
    // stage at 150.
    RunFor(1);
    EXPECT_EQ(slider->Value(), 160);
    EXPECT_EQ(Marks()[1]->SliderValue(), 160);
    EXPECT_EQ(Marks()[1]->Mode(), UIMultistageItem::ItemMode::Completed);
}

TEST_F(MultistageSliderTest, APressedMarkReportsItsFractionThenItsValue) {
    Build();
    slider->SetStages(std::vector<double>{50});
    std::vector<std::string> heard;
    slider->OnDelimiterClick.Add(Engine::Key("t"),
                                 [&](Engine::Node*, float f) { heard.push_back(fmt::format("{}", f)); });
    slider->OnDelimiterClicked.Add(Engine::Key("t"),
                                   [&](Engine::Node*, double v) { heard.push_back(fmt::format("{}", v)); });
    Marks()[0]->GetNode().GetComponent<Engine::Button>()->Click();
    // The order of the two events is part of the check: 50 / 200 = 0.25 from the float event
    // first, then 50 from the double one.
    EXPECT_EQ(heard, (std::vector<std::string>{"0.25", "50"}));
    // Laid out again, the mark is not subscribed twice.
    slider->SetStages(std::vector<double>{50});
    heard.clear();
    Marks()[0]->GetNode().GetComponent<Engine::Button>()->Click();
    // Two entries mean one from each event; a second subscription to the button would give four.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MultistageSliderTest, WithoutAMaximumEveryMarkSitsAtTheStart) {
    Build();
    // With a maximum of 0 the fraction cannot come from a division, so the mark is expected to
    // report 0 and stay at the start of the track.
    slider->SetMax(0);
    slider->SetStages(std::vector<float>{0.5f});
    // Starts at -1, which is no valid fraction, so a click that never reached the handler cannot
    // pass for a reported 0.
    float fraction = -1;
    slider->OnDelimiterClick.Add(Engine::Key("t"), [&](Engine::Node*, float f) { fraction = f; });
    Marks()[0]->GetNode().GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(fraction, 0);
    EXPECT_FLOAT_EQ(Rect(Marks()[0]).AnchoredPosition().x, 0);
}

TEST_F(MultistageSliderTest, StageCaptionsRoundAndGroupTheirDigits) {
    // The N0 form rounds to a whole number and splits the thousands; a plain placeholder keeps the
    // decimals and the text around it.
    EXPECT_EQ(UIMultistageItem::FormatStage("{0:N0}", 12345.5), "12 346");
    EXPECT_EQ(UIMultistageItem::FormatStage("x{0}", 2.5), "x2.5");
}

}  // namespace
}  // namespace Dravik
