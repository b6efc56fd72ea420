/*
 * Steps tweens through frames of an eighth of a second and compares the node's position, scale or
 * colour with values worked out by hand. Most tests use a fixture that slides a node from x 0 to
 * 8, so x reads directly as eighths of the way. Others start tweens through Begin, which adds or
 * reuses a component on the node. Finishes are counted through listeners in code and, in one test,
 * also through a call named as content would name it.
 */
#include <gtest/gtest.h>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/anim/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;

namespace {

/// Counts finishes from code and from content, and can play its tween again when it finishes.
class FinishCounter : public Component {
    DESCRIBED(FinishCounter, Component)

public:
    int calls = 0;
    void Finished() { ++calls; }
};

// Registers the method under the text name that the finish call in the delay test uses to reach
// it.
DESCRIBE(FinishCounter)
void FinishCounter::Describe(Type<FinishCounter>& type) { type.Method("Finished", &FinishCounter::Finished); }

class TweenTest : public ::testing::Test {
protected:
    // Also stores the node that X() reads, so a test must call this before asking for the
    // position.
    TweenPosition& Tween(float duration, float delay, WrapMode style) {
        node = &frames.NewNode("Icon");
        auto* tween = node->AddComponent<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {8, 0, 0};
        tween->duration = duration;
        tween->delay = delay;
        tween->style = style;
        return *tween;
    }
    float X() const { return node->LocalPosition().x; }

    // An eighth of a second is exact in binary, so sums of frames meet delays and durations
    // without rounding.
    FrameStepper frames{0.125};
    Node* node = nullptr;
};

}  // namespace

TEST_F(TweenTest, WaitsForItsDelayThenFinishesOnceAndDisablesItself) {
    TweenPosition& tween = Tween(1, 0.25f, WrapMode::Once);
    int finishes = 0;
    auto* counter = node->AddComponent<FinishCounter>();
    // Both routes are connected to the same finish: a listener tied to the counter component, and
    // a call that finds the method by name on the node.
    tween.onFinished.Add(counter, [&finishes] { ++finishes; });
    tween.finishCalls.Add({Ref<Node>(node), "", "Finished", {}});

    // Two frames use up the 0.25 s delay exactly, so the node has not moved yet.
    frames.Frames(2);
    EXPECT_EQ(X(), 0);
    frames.Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);  // 0.125 s past the delay: an eighth of the way
    frames.Frames(6);
    EXPECT_FLOAT_EQ(X(), 7);
    // At seven eighths the tween still runs; the next frame brings it to the end and switches it
    // off.
    EXPECT_TRUE(tween.Enabled());
    frames.Frames(1);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_FALSE(tween.Enabled());
    // Further frames must not report the finish again.
    frames.Frames(4);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(TweenTest, PingPongTurnsAtTheEndsAndNeverFinishes) {
    TweenPosition& tween = Tween(0.5f, 0, WrapMode::PingPong);
    int finishes = 0;
    tween.onFinished.Add(node->AddComponent<FinishCounter>(), [&finishes] { ++finishes; });
    // The 0.5 s duration is four frames of 2 units each, so it turns at 8 on the fourth frame and
    // at 0 on the eighth.
    const float expected[] = {2, 4, 6, 8, 6, 4, 2, 0, 2, 4};
    for (float x : expected) {
        frames.Frames(1);
        EXPECT_FLOAT_EQ(X(), x);
    }
    EXPECT_TRUE(tween.Enabled());
    EXPECT_EQ(finishes, 0);
}

TEST_F(TweenTest, ReversePlaysBackFromWhereItStands) {
    TweenPosition& tween = Tween(1, 0, WrapMode::Once);
    frames.Frames(4);
    EXPECT_FLOAT_EQ(X(), 4);
    // Reversing keeps the present position: from 4 it needs only the four frames already played to
    // get back to 0, where it finishes.
    tween.PlayReverse();
    frames.Frames(2);
    EXPECT_FLOAT_EQ(X(), 2);
    frames.Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(tween.Enabled());
    EXPECT_FLOAT_EQ(tween.Factor(), 0);

    // The finished reverse play left the tween disabled; these calls set it running from 0 again,
    // and one frame covers an eighth.
    tween.PlayForward();
    tween.ResetToBeginning();
    frames.Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenTest, LoopWrapsAndSampleLeavesThePlayAlone) {
    TweenPosition& tween = Tween(0.5f, 0, WrapMode::Loop);
    tween.curve = AnimationCurve(Ease::QuadIn);
    frames.Frames(5);  // 0.625 s: a quarter into the second pass
    // The curve squares the factor: 0.25 * 0.25 = 0.0625 of the 8 units.
    EXPECT_FLOAT_EQ(X(), 8 * 0.0625f);
    // Sampling at 0.5 moves the node to 0.25 * 8 = 2, but the tween's own factor stays at 0.25.
    tween.Sample(0.5f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(tween.Factor(), 0.25f);
}

TEST_F(TweenTest, BeginAddsOrReusesAndAppliesAZeroDurationAtOnce) {
    Node& icon = frames.NewNode("Icon");
    auto* scale = Tween::Begin<TweenScale>(icon, 1);
    scale->from = Vec3(1);
    scale->to = Vec3(3);
    frames.Frames(4);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 2);

    // Leaves old settings behind on purpose: Begin has to put the style back to Once, and the
    // motion after two frames shows that the delay of 5 is gone as well.
    scale->style = WrapMode::Loop;
    scale->delay = 5;
    EXPECT_EQ(Tween::Begin<TweenScale>(icon, 0.5f), scale);
    EXPECT_EQ(icon.Components().size(), 1u);
    EXPECT_EQ(scale->style, WrapMode::Once);
    frames.Frames(2);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 2);

    // No frame runs after this call, so the end value has to be applied inside Begin.
    Tween::Begin<TweenScale>(icon, 0);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 3);
    EXPECT_FALSE(scale->Enabled());
}

TEST_F(TweenTest, AListenerThatPlaysAgainKeepsTheTweenRunning) {
    TweenPosition& tween = Tween(0.25f, 0, WrapMode::Once);
    int finishes = 0;
    tween.onFinished.Add(node->AddComponent<FinishCounter>(), [&] {
        // Only the first finish restarts the tween. Without this condition each finish would start
        // another play.
        if (++finishes == 1) {
            tween.ResetToBeginning();
            tween.PlayForward();
        }
    });
    frames.Frames(2);
    EXPECT_EQ(finishes, 1);
    // The tween must not disable itself after the listener has restarted it.
    EXPECT_TRUE(tween.Enabled());
    frames.Frames(1);
    EXPECT_FLOAT_EQ(X(), 4);
    // The second play ends on the first of these frames; the other two show that no third play
    // follows.
    frames.Frames(3);
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(tween.Enabled());
}

TEST_F(TweenTest, ColourTweensFindWhatTheNodeDraws) {
    Node& sprite = frames.NewNode("Sprite");
    auto* renderer = sprite.AddComponent<SpriteRenderer>();
    auto* tint = Tween::Begin<TweenColor>(sprite, 1);
    tint->from = Color{1, 1, 1, 1};
    tint->to = Color{1, 0, 0, 0.5f};
    Node& panel = frames.NewNode("Panel");
    auto* group = panel.AddComponent<CanvasGroup>();
    auto* fade = Tween::Begin<TweenAlpha>(panel, 1);
    fade->from = 1;
    fade->to = 0;
    Node& empty = frames.NewNode("Empty");
    auto* lost = Tween::Begin<TweenAlpha>(empty, 1);
    int errors = 0;
    // The sink holds a reference to the local count, so it is removed before the test returns.
    const int sink = Log::AddSink([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // Half of the 1 s duration: green and blue fall from 1 to 0.5, and the sprite's alpha from 1
    // to 0.75.
    frames.Frames(4);
    Log::RemoveSink(sink);
    EXPECT_EQ(renderer->GetColor(), (Color{1, 0.5f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(errors, 1);  // the node with nothing to fade is reported once
    EXPECT_TRUE(lost->Enabled());
}
