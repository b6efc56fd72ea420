/*
 * Checks how the slider kinds turn a fraction into something drawn: an image fill, a knob
 * position, a stripe width, or the values of other sliders. Each test builds its nodes from JSON
 * through Build, where the "@" strings link a component to the nodes it drives. Values are set
 * directly at first, and the last test glides them over frames.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "gui/sliders/SliderKinds.h"

namespace Dravik {
namespace {

class SliderKindsTest : public CoreTesting::CoreFixture {
protected:
    Engine::Node* Build(const std::string& json) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made);
    }
};

TEST_F(SliderKindsTest, KindsDrawTheClampedFraction) {
    Engine::Node* bar = Build(R"({ "name": "Bar", "RectTransform": { "sizeDelta": [230, 40] },
        "FillSlider": { "fillImage": "@Fill", "fillBorders": [0.1, 0.9] },
        "ShiftSlider": { "left": 10, "right": 20, "slider": "@Knob" },
        "SizeSlider": { "Image": "@Stripe" },
        "children": [
          { "name": "Fill", "RectTransform": {}, "Image": { "type": "Filled" } },
          { "name": "Knob", "RectTransform": { "sizeDelta": [20, 20] } },
          { "name": "Stripe", "RectTransform": { "sizeDelta": [200, 30] } } ] })");
    auto* fill = bar->GetComponent<FillSlider>();
    auto* knob = bar->GetComponent<ShiftSlider>();
    auto* size = bar->GetComponent<SizeSlider>();
    // The fill runs between the borders 0.1 and 0.9, so 0.5 draws 0.1 + 0.5 * 0.8 = 0.5.
    fill->Value(0.5f);
    EXPECT_FLOAT_EQ(bar->Find("Fill")->GetComponent<Engine::Ui::Image>()->FillAmount(), 0.5f);
    // Clamped to 1 before it is drawn, so the image stops at the upper border of 0.9 and is not
    // filled whole.
    fill->Value(2);
    EXPECT_FLOAT_EQ(fill->Value(), 1);
    EXPECT_FLOAT_EQ(bar->Find("Fill")->GetComponent<Engine::Ui::Image>()->FillAmount(), 0.9f);
    knob->Value(0.5f);
    // Matches the left margin plus half of the free width: 10 + 0.5 * (230 - 10 - 20) = 110.
    EXPECT_FLOAT_EQ(bar->Find("Knob")->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 110);
    size->Value(0);
    // The width of 20 at zero is a floor, not an offset: 0.75 below gives plain 0.75 * 200 = 150.
    EXPECT_FLOAT_EQ(bar->Find("Stripe")->GetComponent<Engine::RectTransform>()->SizeDelta().x, 20);
    size->Value(0.75f);
    EXPECT_FLOAT_EQ(bar->Find("Stripe")->GetComponent<Engine::RectTransform>()->SizeDelta().x, 150);
}

TEST_F(SliderKindsTest, ACompositeFansOutItsUnclampedValue) {
    Engine::Node* bar = Build(R"({ "name": "Stages", "children": [
        { "name": "First", "FillSlider": {} }, { "name": "Second", "FillSlider": {} },
        { "name": "All", "CompositeSlider": { "sliders": [
          { "Target": "@/Stages/First", "In": { "Left": 0, "Right": 0.5 } },
          { "Target": "@/Stages/Second", "In": { "Left": 0.5, "Right": 1 } } ] } } ] })");
    auto* all = bar->Find("All")->GetComponent<CompositeSlider>();
    // Each target gets the value mapped from its own range: the first is past its end at 0.5 and
    // stands at 1, the second is at (0.75 - 0.5) / 0.5 = 0.5.
    all->Value(0.75f);
    EXPECT_FLOAT_EQ(bar->Find("First")->GetComponent<FillSlider>()->Value(), 1);
    EXPECT_FLOAT_EQ(bar->Find("Second")->GetComponent<FillSlider>()->Value(), 0.5f);
    all->Value(1.5f);
    // The composite keeps 1.5 as it was set, unlike the single sliders, which clamp.
    EXPECT_FLOAT_EQ(all->Value(), 1.5f);
}

TEST_F(SliderKindsTest, AnimatedSetsGlideAndJumpWhenInactive) {
    Engine::Node* bar = Build(R"({ "name": "Bar", "FillSlider": {} })");
    auto* slider = bar->GetComponent<FillSlider>();
    slider->SetAnimated(1, 1);
    Frames(5);
    const float halfway = slider->Value();
    // Five frames are about half of the one-second glide; the tolerance leaves room for one frame
    // either way.
    EXPECT_NEAR(halfway, 0.5f, 0.11f);
    // Replaces the glide that is still running, and sets out downwards from where that one had got
    // to.
    slider->SetAnimated(0, 0.5f);
    Frame();
    EXPECT_LT(slider->Value(), halfway);
    Frames(10);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    bar->SetActive(false);
    // An inactive slider takes the target at once, with no frame run in between.
    slider->SetAnimated(0.8f, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
}

}  // namespace
}  // namespace Dravik
