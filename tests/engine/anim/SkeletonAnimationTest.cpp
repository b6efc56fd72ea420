/*
 * Plays two small clips on a node and checks which one a track reports and what angle it writes to
 * a test component. The clips hold constant angles of 10 and 20, so the angle alone tells which
 * clip is in charge, or how far a fade between them has come. Time moves only through the frame
 * stepper, in steps of an eighth of a second.
 */
#include <gtest/gtest.h>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Engine {
namespace {

/// A joint for animations to bend.
class Joint : public Component {
    DESCRIBED(Joint, Component)

public:
    // Starts at a value that neither clip produces, so an angle that was not animated cannot pass
    // for a played one.
    float angle = -1;
};

DESCRIBE(Joint)
void Joint::Describe(Type<Joint>& type) { type.Field("angle", &Joint::angle); }

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Constant angles, so that a cross-fade shows as a plain weighted mean.
        frames.Write("anim/opens.json", R"({"class": "Clip", "name": "opens", "length": 1,
                                           "tracks": {":Joint.angle": [[0, 10], [1, 10]]}})");
        frames.Write("anim/stay.json", R"({"class": "Clip", "name": "stay", "length": 0.5,
                                          "tracks": {":Joint.angle": [[0, 20], [0.5, 20]]}})");
        // The component types are addressed from the clips as ":Joint.angle", so the joint has to
        // sit on the same node as the animation.
        node = &frames.NewNode("Door");
        joint = node->AddComponent<Joint>();
        skeleton = node->AddComponent<SkeletonAnimation>();
        skeleton->animations = {Assets::Main().Load<Clip>("anim/opens"), Assets::Main().Load<Clip>("anim/stay")};
        // Without a default mix a change of animation cuts at once; the fade test sets a duration
        // on its own entry.
        skeleton->defaultMix = 0;
    }

    FrameStepper frames{0.125};
    Node* node = nullptr;
    Joint* joint = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowAfterTheirPredecessor) {
    ASSERT_NE(skeleton->SetAnimation(0, "opens", false), nullptr);
    // A delay of 0 is turned into the time at which the predecessor ends, here its length of 1.
    TrackEntry* stay = skeleton->AddAnimation(0, "stay", true, 0);
    ASSERT_NE(stay, nullptr);
    EXPECT_FLOAT_EQ(stay->delay, 1) << "after the length of the one before";
    // Seven frames make 0.875 s, just short of the switch; the eighth reaches 1 s.
    frames.Frames(7);
    EXPECT_EQ(skeleton->Current(0)->animation, "opens");
    EXPECT_FLOAT_EQ(joint->angle, 10);
    frames.Frames(1);
    EXPECT_EQ(skeleton->Current(0)->animation, "stay");
    // Two seconds are four lengths of the 0.5 s clip, so a clip that did not loop would have run
    // out.
    frames.Frames(16);
    EXPECT_EQ(skeleton->Current(0)->animation, "stay") << "it loops";
    EXPECT_FLOAT_EQ(joint->angle, 20);
}

TEST_F(SkeletonAnimationTest, AMixFadesFromThePreviousAnimation) {
    skeleton->SetAnimation(0, "opens", true);
    frames.Frames(1);
    TrackEntry* stay = skeleton->SetAnimation(0, "stay", true);
    // The duration is set on the returned entry before the next frame runs, so the whole fade uses
    // it.
    stay->mixDuration = 0.5f;
    frames.Frames(1);
    // One frame is 0.125 / 0.5, a quarter of the fade: 0.75 * 10 + 0.25 * 20 = 12.5.
    EXPECT_FLOAT_EQ(joint->angle, 12.5f);
    frames.Frames(3);
    EXPECT_FLOAT_EQ(joint->angle, 20);
}

TEST_F(SkeletonAnimationTest, UnknownNamesChangeNothingAndBadTracksThrow) {
    skeleton->SetAnimation(0, "opens", true);
    EXPECT_EQ(skeleton->SetAnimation(0, "flies", true), nullptr);
    EXPECT_EQ(skeleton->AddAnimation(0, "flies", true, 0), nullptr);
    EXPECT_EQ(skeleton->Current(0)->animation, "opens");
    // A track with nothing on it answers null, while a negative track number is an error and
    // throws.
    EXPECT_EQ(skeleton->Current(3), nullptr);
    EXPECT_THROW(skeleton->SetAnimation(-1, "opens", true), std::out_of_range);
}

}  // namespace
}  // namespace Engine
