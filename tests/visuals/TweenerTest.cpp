/*
 * Drives tweens with frames of 1/8 s and checks the exact values they hand out, the end reports
 * and the scales and anchors they reach. The linear tweener is watched through two callbacks that
 * append to lists in the fixture, so a test starts a play, steps the frames and compares the whole
 * history. The staged scale is tested first as a plain function of progress, then as a component
 * running on a node.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../engine/FrameStepper.h"
#include "engine/ui/RectTransform.h"
#include "visuals/tweens/TweenScaleMulti.h"
#include "visuals/tweens/Tweener.h"

namespace Dravik {
namespace {

class TweenerTest : public ::testing::Test {
protected:
    // The range is 0 to 1 and the speeds are in units a second, one for each direction. The
    // callbacks write into the fixture's lists, so steps and ends can be counted as well as
    // compared.
    FloatLinearTweener& Make(float value, float forward, float reverse) {
        node = &frames.NewNode("Vignette");
        auto* tweener = node->AddComponent<FloatLinearTweener>();
        tweener->Set(
            value, 0, 1, forward, reverse, [this](float v) { values.push_back(v); },
            [this](bool direction) { finishes.push_back(direction); });
        return *tweener;
    }

    // 1/8 is exact in binary, and so are the steps made from it, which is why the lists can be
    // compared with == instead of a tolerance.
    Engine::FrameStepper frames{0.125};
    Engine::Node* node = nullptr;
    std::vector<float> values;
    std::vector<bool> finishes;
};

// Speed 2 over 0.125 s is 0.25 a frame, so four frames reach 1. The two frames left over must add
// neither a value nor a second end report.
TEST_F(TweenerTest, StepsAtItsSpeedAndReportsTheEndInTheLastStep) {
    auto& tweener = Make(0, 2, 1);
    tweener.PlayForward();
    EXPECT_FALSE(tweener.done());
    frames.Frames(6);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(tweener.done());
}

// There is no distance to cover, yet the callbacks still run once, so a caller waiting for the end
// isn't left hanging.
TEST_F(TweenerTest, AtTheTargetAlreadyItEndsAtTheFirstStep) {
    auto& tweener = Make(1, 2, 1);
    tweener.PlayForward();
    frames.Frames(2);
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
}

// One frame forward gives 4 * 0.125 = 0.5; from there the reverse speed takes 0.125 a frame down
// to 0. The forward play is replaced and reports no end: the one report is false, for reverse.
TEST_F(TweenerTest, ReversingTurnsTheRunningPlayAround) {
    auto& tweener = Make(0, 4, 1);
    tweener.PlayForward();
    frames.Frames(1);
    tweener.PlayReverse();
    frames.Frames(6);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
}

TEST_F(TweenerTest, StopAndDeactivationEndThePlaySilentlyAndLetTheNextStart) {
    auto& tweener = Make(0, 1, 1);
    tweener.PlayForward();
    frames.Frames(2);
    node->SetActive(false);
    EXPECT_TRUE(tweener.done());
    node->SetActive(true);
    tweener.PlayForward();
    frames.Frames(1);
    EXPECT_FALSE(tweener.done());
    tweener.Stop();
    // Counted after the stop, so a value from a later frame would show as growth.
    const size_t seen = values.size();
    frames.Frames(3);
    EXPECT_EQ(values.size(), seen);
    EXPECT_TRUE(finishes.empty());
    // Both jumps go through the value callback. They come after the check for end reports, which
    // covers just the interrupted plays.
    tweener.SetToFinished();
    EXPECT_EQ(values.back(), 1.0f);
    tweener.ResetToBeginning();
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_FALSE(tweener.direction());
}

// Four stages make three equal parts of the progress. At 0.5 the second part is half done, midway
// between 3 and 1, which gives 2. Progress beyond 1 stays at the last stage, a lone stage needs no
// progress, and a negative axis in the last argument keeps its sign in the result.
TEST(StagedScale, SharesTheProgressEvenlyAndKeepsMirroring) {
    const std::vector<Engine::Vec3> stages{{0, 0, 0}, {3, 3, 3}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_EQ(StagedScale(stages, 0, {1, 1, 1}), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(StagedScale(stages, 0.5f, {1, 1, 1}), Engine::Vec3(2, 2, 2));
    EXPECT_EQ(StagedScale(stages, 1, {-1, 1, 1}), Engine::Vec3(-2, 2, 2));
    EXPECT_EQ(StagedScale(stages, 7, {1, -1, 1}), Engine::Vec3(2, -2, 2));
    EXPECT_EQ(StagedScale({{5, 5, 5}}, 0.3f, {1, 1, 1}), Engine::Vec3(5, 5, 5));
}

TEST(TweenScaleMultiBegin, PlaysStagesOnceOrAppliesTheLastAtOnce) {
    Engine::FrameStepper frames{0.125};
    Engine::Node& node = frames.NewNode("Drop");
    EXPECT_EQ(TweenScaleMulti::Begin(node, 1, {1, 1, 1}, {}), nullptr);
    // With no duration the last stage applies inside the call, with no frame run. Stages are
    // factors of the given scale: 2 * 1 is 2 here, and 1 * 2 is 2 at the end of the timed play
    // below.
    TweenScaleMulti* tween = TweenScaleMulti::Begin(node, 0, {2, 2, 2}, {{0.5f, 0.5f, 0.5f}, {1, 1, 1}});
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(node.LocalScale(), Engine::Vec3(2, 2, 2));
    EXPECT_FALSE(tween->Enabled());
    TweenScaleMulti::Begin(node, 1, {1, 1, 1}, {{0, 0, 0}, {2, 2, 2}});
    // Four frames are half of the one second, so the scale is midway from 0 to 2; the eight after
    // them run past the end.
    frames.Frames(4);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-5f);
    frames.Frames(8);
    EXPECT_EQ(node.LocalScale(), Engine::Vec3(2, 2, 2));
    EXPECT_FALSE(tween->Enabled());
}

TEST(TweenAnchorUpdate, EasesInAndOut) {
    Engine::FrameStepper frames{0.125};
    Engine::Node& node = frames.NewNode("Room");
    auto* tween = node.AddComponent<TweenAnchor>();
    node.AddComponent<Engine::RectTransform>();
    tween->from = {0, 0};
    tween->to = {1, 2};
    tween->Sample(0.5f);
    EXPECT_NEAR(tween->value().x, 0.5f, 1e-6f);
    EXPECT_NEAR(tween->value().y, 1.0f, 1e-6f);
    // A straight line would give 0.25 here. The expected value is that of a half cosine, (1 - cos
    // 45°) / 2 = 0.1464, which also passes through the exact middle at 0.5.
    tween->Sample(0.25f);
    EXPECT_NEAR(tween->value().x, 0.1464f, 1e-4f);
}

}  // namespace
}  // namespace Dravik
