/*
 * Tests the value bar that pairs a fill slider with a caption: how long its animations last, what
 * they draw on the way, and how the caption is written. Build creates the bar from JSON with a
 * chosen bar class and extra settings, and counts finished animations in `finishes`. The last
 * argument of Set decides the course: true applies the value at once, false animates towards it.
 * Fill and Caption then read what is drawn.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/sliders/UIValueSlider.h"

namespace Dravik {
namespace {

class SlidersTest : public CoreTesting::CoreFixture {
protected:
    // A bar with a filled image and a caption, its value bar of class `kind`.
    void Build(const std::string& kind = "UIValueSlider", const std::string& settings = "") {
        // `kind` becomes the component's key and `settings` is pasted in after the "Count" field,
        // so a non-empty `settings` has to begin with a comma.
        const std::string json = R"({ "name": "Bar", "RectTransform": {},
            "FillSlider": { "fillImage": "@Fill", "fillBorders": [0.1, 0.9] },
            ")" + kind + R"(": { "Slider": "@", "Count": "@Caption")" +
                                 settings + R"( },
            "children": [ { "name": "Fill", "RectTransform": {}, "Image": { "type": "Filled" } },
                          { "name": "Caption", "RectTransform": {}, "Text": {} } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        bar = Engine::World::Main().Instantiate(*made);
        slider = bar->GetComponent<UIValueSlider>();
        slider->OnAnimationFinish.Add(Engine::Key("test"), [this] { ++finishes; });
    }
    float Fill() const { return bar->Find("Fill")->GetComponent<Engine::Ui::Image>()->FillAmount(); }
    std::string Caption() const { return bar->Find("Caption")->GetComponent<Engine::Text>()->GetText(); }

    Engine::Node* bar = nullptr;
    UIValueSlider* slider = nullptr;
    int finishes = 0;
};

TEST_F(SlidersTest, DurationGrowsWithTheChange) {
    Build();
    struct Case {
        double maximum, change, seconds;
    };
    // With a maximum, the time grows with the share changed: 100 of 1000 gives 0.15 + 0.35 * 0.1 =
    // 0.185, and a change beyond the maximum stays at 0.5. Without one the size of the change
    // decides, with steps up at 1000 and 10000.
    for (const Case& c :
         {Case{1000, 100, 0.185}, {1000, 5000, 0.5}, {0, 999, 0.15}, {0, 1000, 0.25}, {0, 10000, 0.5}}) {
        slider->Set(0, c.maximum, true);
        EXPECT_NEAR(slider->Duration(c.change), c.seconds, 1e-9) << c.maximum << " " << c.change;
    }
}

TEST_F(SlidersTest, AnAnimationDrawsWholeNumbersAndEndsOnTheTarget) {
    Build("UIValueSlider", ", \"shortForm\": false");
    slider->Set(0, 1000, true);
    // Setting a value at once does not count as a finished animation.
    EXPECT_EQ(finishes, 0);
    slider->Set(1000, false);
    std::vector<double> shown;
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        shown.push_back(slider->Value());
        const std::string caption = Caption();
        // The caption must not show a fraction in any frame, although the bar passes through
        // values in between.
        EXPECT_EQ(caption.find('.'), std::string::npos) << caption;
    }
    EXPECT_EQ(slider->Value(), 1000);
    EXPECT_EQ(Caption(), "1000/1000");
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    EXPECT_EQ(finishes, 1);
    // The value may pause but never falls back on its way up.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(SlidersTest, ADecreaseSetWhileHiddenIsShownAndHeldOnEnabling) {
    Build();
    slider->Set(800, 1000, true);
    bar->SetActive(false);
    slider->Set(200, false);
    // While the bar is hidden the old value stays; the 200 waits for the bar to be enabled.
    EXPECT_EQ(slider->Value(), 800);
    bar->SetActive(true);
    // Read without running a frame: enabling shows the new value directly and plays no decrease.
    EXPECT_EQ(Caption(), "200/1 000");
    EXPECT_EQ(slider->Value(), 200);
    slider->SetMax(400);
    EXPECT_EQ(Caption(), "200/400");
    // Half of the new maximum: 0.1 + 0.5 * 0.8 = 0.5.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(SlidersTest, CaptionsFollowPatternsAndShortForms) {
    Build("UIValueSlider",
          R"(, "usePatterns": true, "normalMode": "{0} of {1}", "fullMode": "done: {0}", "minShort": 10000)");
    // Fractions are cut, not rounded, so a bar just short of its maximum neither reads as 10 000
    // nor takes the full pattern. 9999 is also below `minShort` and is written without grouping.
    slider->Set(9999.7, 10000, true);
    EXPECT_EQ(Caption(), "9999 of 10 000");
    slider->Set(10000, true);
    EXPECT_EQ(Caption(), "done: 10 000");
    // With a maximum of 0 there is nothing to count against: the caption is the bare value,
    // without a pattern, and the bar is drawn full.
    slider->Set(35, 0, true);
    EXPECT_EQ(Caption(), "35");
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
}

TEST_F(SlidersTest, ATimeBarWithoutMaximumShowsFull) {
    Build("UITimeSlider");
    slider->Set(30, 0, true);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    slider->Set(15, 60, true);
    // A time bar draws what is left: 15 of 60 leaves 0.75, spread over the 0.8 between the
    // borders.
    EXPECT_FLOAT_EQ(Fill(), 0.1f + 0.75f * 0.8f);
}

}  // namespace
}  // namespace Dravik
