/*
 * Checks the small text and node animation components by what they leave on nodes and labels. The
 * codec test covers the serialized index format alone, and the switcher test after it relies on
 * that format. Where a result depends on time, a local FrameStepper advances it by explicit
 * frames, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include "../engine/FrameStepper.h"
#include "engine/ui/Text.h"
#include "visuals/anim/AnimationHelpers.h"
#include "visuals/anim/TextEffects.h"

namespace Dravik {
namespace {

TEST(SceneObjectSwitcherCodec, DecodesIndicesAndWholeness) {
    struct Case {
        float serialized;
        int index;
        bool whole;
    };
    // The serialized values are not evenly spaced: 0 stands for no child (-1), 100 for index 0,
    // and 600 for index 1. A value in between, such as 375, still yields the lower index, but is
    // reported as not whole.
    for (const Case& c : {Case{600, 1, true}, Case{375, 0, false}, Case{100, 0, true}, Case{0, -1, true},
                          Case{SceneObjectSwitcher::ConvertToSerialization(4), 4, true}}) {
        // No case expects 99, so a decoder that left the output untouched would fail.
        int index = 99;
        EXPECT_EQ(SceneObjectSwitcher::ConvertFromSerialization(c.serialized, index), c.whole) << c.serialized;
        EXPECT_EQ(index, c.index) << c.serialized;
    }
}

TEST(SceneObjectSwitcherFrames, EnablingShowsTheDecodedChildAndOnlyWholeValuesSwitch) {
    Engine::FrameStepper frames;
    Engine::Node& node = frames.NewNode("Sign");
    for (const char* name : {"A", "B", "C"}) node.AddChild(name);
    node.SetActive(false);
    auto* switcher = node.AddComponent<SceneObjectSwitcher>();
    switcher->objectIndexSerialized = 375;
    node.SetActive(true);
    EXPECT_TRUE(node.Child(0)->ActiveSelf());
    EXPECT_FALSE(node.Child(1)->ActiveSelf());
    frames.Frames(1);
    EXPECT_TRUE(node.Child(0)->ActiveSelf());
    // The field is written directly, as an animation would do, so the change shows after the next
    // frame and not at once.
    switcher->objectIndexSerialized = 1350;  // index 2
    frames.Frames(1);
    EXPECT_FALSE(node.Child(0)->ActiveSelf());
    EXPECT_TRUE(node.Child(2)->ActiveSelf());
    // The setter needs no frame: the child is hidden immediately and the field goes back to 0, the
    // encoded form of -1.
    switcher->ObjectIndex(-1);
    EXPECT_FALSE(node.Child(2)->ActiveSelf());
    EXPECT_EQ(switcher->objectIndexSerialized, 0);
}

TEST(CounterText, CountsInWholeStepsAndEndsOnTheValue) {
    // A step of 1/128 is exact in binary, so the 128 frames below add up to exactly one second.
    Engine::FrameStepper frames{1.0 / 128};
    Engine::Node& node = frames.NewNode("Reward");
    auto* label = node.AddComponent<Engine::Text>();
    auto* counter = node.AddComponent<CounterTextAnimated>();
    counter->round = false;
    std::vector<std::string> shown;
    int finished = 0;
    counter->Set(0, 5, [&finished](Engine::Text*) { ++finished; });
    counter->Set(10, 12, [&finished](Engine::Text*) { finished += 10; });
    for (int i = 0; i < 128; ++i) {
        frames.Frames(1);
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "10", "11", "12"}));
    // The callbacks add 1 and 10, so the sum tells which ran: 11 would mean both, 1 the replaced
    // one.
    EXPECT_EQ(finished, 10);  // the first count was stopped without its callback
}

TEST(BoomText, AFreshEffectLaysOutItsDefaultWord) {
    Engine::FrameStepper frames;
    Engine::Node& node = frames.NewNode("Boom");
    auto* effect = node.AddComponent<BoomTextEffect>();
    Engine::Node* letter = node.AddChild("Letter");
    effect->Letter = Engine::Ref<Engine::Text>(letter->AddComponent<Engine::Text>());
    effect->offset = -40;
    letter->SetActive(false);
    effect->Create("Boom");
    ASSERT_EQ(effect->letters.size(), 4u);
    EXPECT_EQ(effect->letters[0]->GetText(), "m");
    EXPECT_EQ(effect->letters[3]->GetText(), "B");
    // Letters are laid out from the end of the word, so "B" is at index 3 and sits at 3 * -40 =
    // -120.
    EXPECT_FLOAT_EQ(effect->letters[3]->GetNode().LocalPosition().x, -120.0f);
    EXPECT_TRUE(effect->IsAlive());
    effect->Create("Boom");  // the same word, already laid out: nothing new
    EXPECT_EQ(effect->letters.size(), 4u);
    // Cyrillic letters take two bytes each in UTF-8, so reversing byte by byte would break them.
    EXPECT_EQ(BoomTextEffect::ReverseString("Ура"), "арУ");
}

TEST(RandomAnimatorInterval, KeepsAtLeastTwoSeconds) {
    Engine::FrameStepper frames;
    auto* random = frames.NewNode("Cat").AddComponent<RandomAnimator>();
    random->TriggerInterval(0.5f);
    EXPECT_EQ(random->TriggerInterval(), 2);
    random->TriggerInterval(3);
    EXPECT_EQ(random->TriggerInterval(), 3);
}

}  // namespace
}  // namespace Dravik
