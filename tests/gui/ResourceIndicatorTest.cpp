/*
 * Steps a coin counter by hand through its animation batches and checks the label and the events
 * after each move. The fixture builds the counter from a JSON template and counts its step,
 * batch-end and all-finished events. A batch is started under a key with a target value and a
 * number of steps; it then ends with its last step or by an explicit AnimationEnd. No frames are
 * run, so the label changes through these calls alone.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "gui/indicators/ResourceIndicator.h"

namespace Dravik {
namespace {

class ResourceIndicatorTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(R"({ "name": "Coins",
            "ResourceIndicator": { "label": "@Count", "shortForm": false, "icon": "@Icon" },
            "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                          { "name": "Count", "RectTransform": {}, "Text": {} } ] })")
                                                            ->TryObject(),
                                                       context);
        // Turns a mistake in the template into a failed setup before anything is instantiated from
        // it.
        context.ThrowIfErrors();
        node = Engine::World::Main().Instantiate(*made);
        counter = node->GetComponent<ResourceIndicator>();
        counter->OnAnimationStep.Add(Engine::Key("test"), [this](Engine::Key) { ++steps; });
        counter->OnAnimationFinish.Add(Engine::Key("test"), [this](Engine::Key) { ++batchEnds; });
        counter->OnAllAnimationsFinished.Add(Engine::Key("test"), [this] { ++allEnds; });
    }
    std::string Shown() const { return node->Find("Count")->GetComponent<Engine::Text>()->GetText(); }
    // Steps of one batch, with the label after each.
    std::vector<std::string> Step(Engine::Key key, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            counter->AnimationStep(key);
            shown.push_back(Shown());
        }
        return shown;
    }

    Engine::Node* node = nullptr;
    ResourceIndicator* counter = nullptr;
    int steps = 0, batchEnds = 0, allEnds = 0;
};

TEST_F(ResourceIndicatorTest, ABatchCountsInEqualSteps) {
    counter->Init(100);
    counter->AnimationStart("gain", 200, 10);
    // The distance of 100 over 10 steps gives 10 a step; the visual value stands one step on as
    // soon as the batch starts, and the first step then shows that same 110.
    EXPECT_EQ(counter->VisualValue(), 110);
    EXPECT_EQ(Step("gain", 10),
              (std::vector<std::string>{"110", "120", "130", "140", "150", "160", "170", "180", "190", "200"}));
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(batchEnds, 1);
    EXPECT_EQ(allEnds, 1);
    EXPECT_FALSE(counter->IsAnimating());

    counter->Init(500);
    counter->AnimationStart("spend", 100, 4);
    EXPECT_EQ(Step("spend", 4), (std::vector<std::string>{"400", "300", "200", "100"}));
}

TEST_F(ResourceIndicatorTest, OverlappingBatchesShareTheRemainingDistance) {
    counter->Init(100);
    counter->AnimationStart("a", 150, 5);
    Step("a", 2);
    counter->AnimationStart("b", 200, 5);
    // Batch "a" has 3 of its 5 steps left and "b" adds 5. The label is at 120, so the 80 left to
    // go over 8 steps give 10 a step and 130 next.
    EXPECT_EQ(counter->StepsToTargetValue(), 8);
    EXPECT_EQ(Step("b", 1), std::vector<std::string>{"130"});
    counter->AnimationEnd("b");
    // Ending "b" early is not the end of everything, since "a" is still running.
    EXPECT_EQ(allEnds, 0);
    counter->AnimationEnd("a");
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(allEnds, 1);
}

TEST_F(ResourceIndicatorTest, RegisteringARunningKeyEndsItsBatchFirst) {
    counter->Init(0);
    counter->AnimationStart("flight", 10, 0);
    // A batch announced with 0 steps counts as one step.
    EXPECT_EQ(counter->StepsToTargetValue(), 1);
    counter->AnimationStart("flight", 30, 3);
    // The second start closes the first batch and brings its target of 10 onto the label before
    // counting on to 30.
    EXPECT_EQ(batchEnds, 1);
    EXPECT_EQ(Shown(), "10");
    Step("flight", 3);
    EXPECT_EQ(Shown(), "30");
    // Once when the restart ended the sole running batch, and once after the three steps of the
    // new one.
    EXPECT_EQ(allEnds, 2);

    // No batch is running any more: these two calls raise no further step event, and together they
    // log one error.
    counter->ValueTweenProgress();
    Step("unknown", 1);
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AnimatiomStep is called more times"), std::string::npos);
}

}  // namespace
}  // namespace Dravik
