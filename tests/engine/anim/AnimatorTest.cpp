/*
 * Drives an Animator through a small controller and checks its states, transitions, parameters and
 * events by what they do to one number on a component. The fixture writes four clips and a
 * controller as content, puts Shutter and Animator on one node and enables the animator once the
 * controller is set. Tests then change parameters or call Play, step frames of 0.125 s, and
 * compare the state and the level with values worked out from the clips' keys. The last test needs
 * no animator: it checks that a controller with unresolved names is refused when it loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "engine/anim/Animator.h"

using namespace Engine;

namespace {

/// Stands in for a window: a value the clips drive, and the event its hide clip ends with.
class Shutter : public Component {
    DESCRIBED(Shutter, Component)

public:
    // No clip writes -1, so this value shows whether the original level was restored.
    float level = -1;
    int finished = 0;
    void AnimatorFinish() { ++finished; }
};

DESCRIBE(Shutter)
void Shutter::Describe(Type<Shutter>& type) {
    // The tracks and the hide event refer to these names as text, so renaming one here means
    // changing the clips below.
    type.Field("level", &Shutter::level);
    type.Method("AnimatorFinish", &Shutter::AnimatorFinish);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing stands before the colon, so the track targets the animator's own node. The level
        // stays 0, which makes any other state's share easy to see.
        frames.Write("anim/idle.json", R"({"class": "Clip", "name": "Idle", "wrap": "Loop", "length": 1,
                                          "tracks": {":Shutter.level": [[0, 0], [1, 0]]}})");
        // No length is given, so it comes from the last key: 1 s. The level is four times the
        // position in the loop.
        frames.Write("anim/spin.json", R"({"class": "Clip", "name": "Spin", "wrap": "Loop",
                                          "tracks": {":Shutter.level": [[0, 0], [1, 4]]}})");
        frames.Write("anim/show.json", R"({"class": "Clip", "name": "Show",
                                          "tracks": {":Shutter.level": [[0, 10], [0.5, 10]]}})");
        // The event sits exactly on the last key, which tests that the end of a clip that does not
        // loop is included.
        frames.Write("anim/hide.json", R"({"class": "Clip", "name": "Hide",
                                          "tracks": {":Shutter.level": [[0, 10], [0.5, 0]]},
                                          "events": [{"time": 0.5, "method": "AnimatorFinish"}]})");
        // The states take their names from their clips, so "anim/idle" is known as Idle. With no
        // defaultState the first one, Idle, is where the animator starts. The last transition has
        // no "from" and so can leave from other states, and a transition without a duration
        // switches with no fade.
        frames.Write("anim/panel.json", R"({
            "class": "AnimatorController",
            "parameters": [{"name": "open", "kind": "Trigger"}, {"name": "fill", "kind": "Float"},
                           {"name": "closing", "kind": "Bool"}],
            "states": [{"clip": "anim/idle"}, {"clip": "anim/spin", "tag": "busy"}, {"clip": "anim/show"},
                       {"clip": "anim/hide"}],
            "transitions": [
                {"from": "Idle", "to": "Show", "conditions": [{"parameter": "open"}], "duration": 0.25},
                {"from": "Show", "to": "Spin", "exitTime": 1},
                {"from": "Idle", "to": "Spin", "conditions": [{"parameter": "fill", "mode": "Greater", "threshold": 0.5}]},
                {"to": "Hide", "conditions": [{"parameter": "closing"}]}
            ]
        })");
        node = &frames.NewNode("Window");
        panel = node->AddComponent<Shutter>();
        animator = node->AddComponent<Animator>();
        // AddComponent on an active node enables the animator at once, before it has a controller,
        // hence the switch off and on.
        animator->controller = Assets::Main().Load<AnimatorController>("anim/panel");
        // Enabling again starts the controller now that it is set.
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }

    // An eighth of a second is exact in binary, so the key times and ends of the clips are hit
    // exactly.
    FrameStepper frames{0.125};
    Node* node = nullptr;
    Shutter* panel = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggersCrossFadeAndAreUsedUp) {
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(panel->level, 0);  // applied when enabled, before any frame

    animator->SetTrigger("open");
    // This frame takes the trigger and starts the 0.25 s fade; the next two carry it through. Half
    // way, Idle's 0 and Show's 10 mix to 5.
    frames.Frames(1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->NextState().IsName("Show"));
    frames.Frames(1);  // half way through the fade
    EXPECT_FLOAT_EQ(panel->level, 5);
    frames.Frames(1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->CurrentState().IsName("Show"));
    EXPECT_FLOAT_EQ(panel->level, 10);

    // Show leaves by its exit time for Spin; the used trigger does not bring it back.
    frames.Frames(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Spin"));
    EXPECT_EQ(animator->CurrentState().tagHash, Crc32("busy"));
    // Another full second, a whole pass of Spin, in which a leftover trigger would have had time
    // to act.
    frames.Frames(8);
    EXPECT_TRUE(animator->CurrentState().IsName("Spin"));
}

TEST_F(AnimatorTest, PlaysAtAnOffsetWithUnwrappedTimeAndSpeed) {
    // The offset is a share of the clip's length. Until the next update the level is still the 0
    // written by Idle.
    animator->Play("Spin", 0.5f);
    EXPECT_FLOAT_EQ(panel->level, 0);  // Play alone writes nothing
    // A step of zero applies the state without moving its time: half way through Spin is 4 * 0.5 =
    // 2.
    animator->Advance(0);
    EXPECT_FLOAT_EQ(panel->level, 2);
    EXPECT_DOUBLE_EQ(animator->CurrentState().normalizedTime, 0.5);

    animator->speed = 2;
    // Six frames of 0.125 s at speed 2 add 1.5 to the starting 0.5. The normalized time keeps
    // counting whole passes, so it reads 2.0, while the clip is sampled at the start of its loop,
    // where the level is 0.
    frames.Frames(6);  // 1.5 s of state time
    EXPECT_DOUBLE_EQ(animator->CurrentState().normalizedTime, 2.0);
    EXPECT_FLOAT_EQ(panel->level, 0);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1);

    // What the animator found before it first drove the level comes back.
    animator->WriteDefaultValues();
    EXPECT_FLOAT_EQ(panel->level, -1);
}

TEST_F(AnimatorTest, FloatAndBoolConditionsChooseTheirTransitions) {
    // Below the threshold of 0.5, so Idle stays; 0.75 passes it.
    animator->SetFloat("fill", 0.25f);
    frames.Frames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    animator->SetFloat("fill", 0.75f);
    frames.Frames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("Spin"));

    // Reached from Spin through the transition without a "from". Unlike a trigger, the bool is
    // still set after it has been used.
    animator->SetBool("closing", true);
    frames.Frames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("Hide"));
    EXPECT_TRUE(animator->GetBool("closing"));
    EXPECT_FLOAT_EQ(animator->GetFloat("fill"), 0.75f);
}

TEST_F(AnimatorTest, HideEndsWithOneAnimatorFinish) {
    animator->Play("Hide");
    // 0.375 s is three quarters of the clip, so the level is 10 * 0.25 = 2.5 and the event is
    // still one frame away.
    frames.Frames(3);
    EXPECT_EQ(panel->finished, 0);
    EXPECT_FLOAT_EQ(panel->level, 2.5f);
    frames.Frames(1);
    EXPECT_EQ(panel->finished, 1);
    EXPECT_FLOAT_EQ(panel->level, 0);
    // The finished clip rests on its last key; further frames must not send the event again.
    frames.Frames(10);
    EXPECT_EQ(panel->finished, 1);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreIgnored) {
    animator->Play("Spin");
    // Puts Spin at 0.25, the time that the ignored calls must leave alone.
    frames.Frames(2);
    int warnings = 0;
    const int sink =
        Log::AddSink([&warnings](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    animator->Play("Nowhere");
    animator->CrossFade("Nowhere", 0.5f);
    animator->SetTrigger("nothing");
    // The name exists, but its kind does not match, and that counts as a warning like an unknown
    // name.
    animator->SetFloat("open", 1);  // a trigger, not a float
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 4);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->CurrentState().IsName("Spin"));
    EXPECT_DOUBLE_EQ(animator->CurrentState().normalizedTime, 0.25);
    EXPECT_FALSE(animator->HasState("Nowhere"));
    // Parameters can be asked for by the Crc32 of their name as well as by the name.
    EXPECT_TRUE(animator->HasParameter(Crc32("open")));
}

// A button's pig on a hidden panel is told of a refill before it was ever shown: its controller's parameters are
// known, so only a name the controller lacks is warned about.
TEST_F(AnimatorTest, ParametersOfAnAnimatorNeverEnabledAreKnown) {
    Node& hidden = frames.NewNode("Hidden");
    // Made inactive before the component is added, so the animator is not enabled until the end of
    // the test.
    hidden.SetActive(false);
    Animator* pig = hidden.AddComponent<Animator>();
    pig->controller = animator->controller;
    EXPECT_TRUE(pig->HasParameter("open"));
    EXPECT_TRUE(pig->HasState("Spin"));
    int warnings = 0;
    const int sink =
        Log::AddSink([&warnings](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    pig->SetTrigger("open");
    pig->SetFloat("fill", 0.25f);
    pig->SetBool("closing", false);
    // Takes back the trigger set above. With fill at 0.25 and closing false, no transition out of
    // Idle has its condition met when the panel is finally shown.
    pig->ResetTrigger("open");
    pig->SetTrigger("nothing");
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(pig->GetFloat("fill"), 0.25f);
    hidden.SetActive(true);
    frames.Frames(1);
    EXPECT_TRUE(pig->CurrentState().IsName("Idle"));
}

TEST(AnimatorControllerContent, NamesThatDoNotResolveFailTheLoad) {
    FrameStepper frames;
    frames.Write("anim/broken.json", R"({"class": "AnimatorController", "states": [{"name": "A"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go"}]}], "defaultState": "C"})");
    try {
        Assets::Main().Load<AnimatorController>("anim/broken");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        const std::string text = e.what();
        // All three mistakes have to be in the one exception: loading collects them instead of
        // stopping at the first.
        for (const char* part : {"anim/broken.json: transitions[0].to: no state \"B\"", "conditions[0].parameter",
                                 "defaultState: no state \"C\""}) {
            EXPECT_NE(text.find(part), std::string::npos) << text;
        }
    }
    // A failed load must not leave a half-built controller in the store for a later lookup to
    // find.
    EXPECT_EQ(Assets::Main().Find("anim/broken"), nullptr);
}
