/*
 * Runs the animator helper components on a node whose Dial component holds the one value that the
 * clips animate. The fixture writes two clips and a controller as assets, and the tests load them
 * by path. With linear clips and a fixed step of 0.125 s, the dial's level tells which clip is
 * playing and how far it has got. Several tests add components to an inactive node, because the
 * helpers act on being enabled and their fields must be set by then.
 */
#include <gtest/gtest.h>

#include "../engine/FrameStepper.h"
#include "base/Describe.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "visuals/anim/AnimatorHelpers.h"

namespace Dravik {
namespace {

/// A value for clips to drive.
class Dial : public Engine::Component {
    DESCRIBED(Dial, Engine::Component)

public:
    // Both clips stay within 0 to 8, so -1 can only be the default, written back or never
    // overwritten.
    float level = -1;
};

DESCRIBE(Dial)
void Dial::Describe(Engine::Type<Dial>& type) { type.Field("level", &Dial::level); }

class AnimatorHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rise goes from 0 to 8 in one second and gains 1 per frame of 0.125 s; Fall mirrors it
        // and loses 1 per frame.
        frames.Write("anim/rise.json",
                     R"({"class": "Clip", "name": "Rise", "tracks": {":Dial.level": [[0, 0], [1, 8]]}})");
        frames.Write("anim/fall.json",
                     R"({"class": "Clip", "name": "Fall", "tracks": {":Dial.level": [[0, 8], [1, 0]]}})");
        // Fall is listed first and is the state that the controller starts in; the resetter tests
        // rely on this.
        frames.Write("anim/dial.json", R"({"class": "AnimatorController",
            "states": [{"clip": "anim/fall"}, {"clip": "anim/rise"}]})");
        node = &frames.NewNode("Dial");
        dial = node->AddComponent<Dial>();
    }

    Engine::FrameStepper frames{0.125};
    Engine::Node* node = nullptr;
    Dial* dial = nullptr;
};

TEST_F(AnimatorHelpersTest, SimpleAnimatorPlaysClipsByNameAndRefusesAbsentOnes) {
    node->SetActive(false);
    auto* clips = node->AddComponent<SimpleAnimator>();
    clips->Clips = {Engine::Assets::Main().Load<Engine::Clip>("anim/rise"),
                    Engine::Assets::Main().Load<Engine::Clip>("anim/fall")};
    node->SetActive(true);  // plays the first clip
    frames.Frames(4);
    EXPECT_FLOAT_EQ(dial->level, 4);
    EXPECT_FALSE(clips->Play("Gone"));
    EXPECT_FALSE(clips->Play(static_cast<const Engine::Clip*>(nullptr)));
    // Neither refused call disturbs playback: 4 + 2 frames of Rise give 6.
    frames.Frames(2);
    EXPECT_FLOAT_EQ(dial->level, 6) << "the current clip plays on";
    // Fall starts again from 8, so two frames bring it to 6.
    EXPECT_TRUE(clips->Play("Fall"));
    frames.Frames(2);
    EXPECT_FLOAT_EQ(dial->level, 6);
    EXPECT_EQ(clips->GetClipCount(), 2);
    // Had the clip played on, two more frames would have brought the level to 4.
    clips->Stop();
    frames.Frames(2);
    EXPECT_FLOAT_EQ(dial->level, 6);
}

TEST_F(AnimatorHelpersTest, ResetterRestoresOnlyFromTheSecondEnabling) {
    auto* animator = node->AddComponent<Engine::Animator>();
    animator->controller = Engine::Assets::Main().Load<Engine::AnimatorController>("anim/dial");
    // The animator was added to an active node before it had a controller, so it is enabled once
    // more now that one is set.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    auto* resetter = node->AddComponent<AnimatorResetter>();
    resetter->resetToDefaultState = true;
    resetter->defaultStates = {"Fall"};
    // With the state kept across disabling, Rise would survive the toggle below, so finding Fall
    // afterwards proves that the resetter acted.
    ASSERT_TRUE(animator->keepStateOnDisable);
    animator->Play("Rise");
    frames.Frames(4);
    EXPECT_FLOAT_EQ(dial->level, 4);

    // The resetter joined an active node, so its first enabling has passed and this toggle is the
    // second.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_FLOAT_EQ(dial->level, -1) << "the defaults are written back";
    EXPECT_TRUE(animator->CurrentState().IsName("Fall"));
}

TEST_F(AnimatorHelpersTest, ResetterLeavesTheFirstEnablingAlone) {
    node->SetActive(false);
    auto* animator = node->AddComponent<Engine::Animator>();
    animator->controller = Engine::Assets::Main().Load<Engine::AnimatorController>("anim/dial");
    auto* resetter = node->AddComponent<AnimatorResetter>();
    resetter->resetToDefaultState = true;
    resetter->defaultStates = {"Rise"};
    // This is the resetter's first enabling, so the animator stays in the controller's own first
    // state, not in the "Rise" given above.
    node->SetActive(true);
    EXPECT_TRUE(animator->CurrentState().IsName("Fall"));
}

TEST_F(AnimatorHelpersTest, RandomizeKeepsSpeedsWithinTheirRange) {
    node->SetActive(false);
    auto* player = node->AddComponent<Engine::ClipPlayer>();
    player->clip = Engine::Assets::Main().Load<Engine::Clip>("anim/rise");
    auto* randomize = node->AddComponent<AnimationsRandomize>();
    randomize->SpeedRange = {0.5f, 0.75f};
    node->SetActive(true);
    // The player was never assigned by hand: the component collects it from the node when enabled.
    ASSERT_EQ(randomize->Legacy.size(), 1u);
    EXPECT_GE(player->speed, 0.5f);
    EXPECT_LE(player->speed, 0.75f);
    EXPECT_TRUE(player->IsPlaying());
    // Rise lasts one second, so a randomized start time has to lie within it.
    EXPECT_LE(player->Time(), 1.0);
}

}  // namespace
}  // namespace Dravik
