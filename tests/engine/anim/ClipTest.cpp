/*
 * Plays clips on a small node tree and checks how tracks reach component fields, when events fire
 * and how a clip ends. Root carries the ClipPlayer and a Gauge that hears the events; its child
 * Dial carries the Gauge that tracks write to. Tests write a clip as JSON, start it with Play,
 * which already applies time zero, and step frames of 0.125 s to compare fields with values
 * interpolated from the keys. Mistakes show up at two stages: a malformed track fails the load,
 * while a well-formed one that matches nothing on the nodes is logged by Play and skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

/// A component with animatable fields that records the clip events it receives.
class Gauge : public Component, public IAnimatedTarget {
    DESCRIBED(Gauge, Component)

public:
    float level = 0;
    Color tint;
    bool lit = false;
    std::string label;
    std::vector<std::string> heard;
    int refreshed = 0;

    void Ping(std::string word) { heard.push_back(word); }
    // Counts the notifications, so a test can tell one call per update from one call per track.
    void OnAnimated() override { ++refreshed; }
};

DESCRIBE(Gauge)
void Gauge::Describe(Type<Gauge>& type) {
    type.Field("level", &Gauge::level);
    type.Field("tint", &Gauge::tint);
    type.Field("lit", &Gauge::lit);
    // Registered although it is text: a track must be able to find the field and then be refused
    // because it is not a number.
    type.Field("label", &Gauge::label);
    type.Method("Ping", &Gauge::Ping);
}

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The part before the colon is a node path from the player's node, and an empty one means
        // that node itself. The events are listed out of time order on purpose for the tests:
        // "start" must still be heard before "quarter".
        frames.Write("anim/pulse.json", R"({
            "class": "Clip", "wrap": "Loop", "length": 1,
            "tracks": {
                ":Node.scale": {"x": [[0, 1], [0.5, 2], [1, 1]]},
                ":Node.position": {"y": [[0, 0], [1, 4]]},
                "Dial:Gauge.level": [[0, 0], [1, 10]],
                "Dial:Gauge.tint": {"a": [[0, 1], [1, 0]]},
                "Dial:Gauge.lit": [[0, 0], [0.5, 1]]
            },
            "events": [{"time": 0.25, "method": "Ping", "arg": "quarter"}, {"time": 0, "method": "Ping", "arg": "start"}]
        })");
        root = &frames.NewNode("Root");
        dial = root->AddChild("Dial")->AddComponent<Gauge>();
        // Events are heard on the player's own node, so this Gauge sits on Root and not on Dial.
        listener = root->AddComponent<Gauge>();
    }

    FrameStepper frames{0.125};
    Node* root = nullptr;
    Gauge* dial = nullptr;
    Gauge* listener = nullptr;
};

}  // namespace

TEST_F(ClipTest, SamplesEveryKindOfFieldAndTellsTheComponent) {
    auto* player = root->AddComponent<ClipPlayer>();
    player->Play(Assets::Main().Load<Clip>("anim/pulse"));
    // A quarter of the loop: scale is half way from 1 to 2, position is 4 * 0.25 = 1, level 10 *
    // 0.25 = 2.5, and alpha has fallen from 1 to 0.75.
    frames.Frames(2);  // 0.25 s
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(root->LocalScale().y, 1);  // a channel no track names keeps its value
    EXPECT_FLOAT_EQ(root->LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0);  // the node's scale and position are separate targets
    EXPECT_FLOAT_EQ(dial->level, 2.5f);
    EXPECT_FLOAT_EQ(dial->tint.a, 0.75f);
    EXPECT_FLOAT_EQ(dial->tint.r, 1);
    // Half way between its keys 0 and 1, the flag already reads as true.
    EXPECT_TRUE(dial->lit);
    // Three tracks write to Dial, yet it is told once per update, after Play and after each of the
    // two frames.
    EXPECT_EQ(dial->refreshed, 3);  // on Play, then once per frame

    frames.Frames(4);  // 0.75 s
    // Now on the way back from 2 at 0.5 s to 1 at 1 s, so the same 1.5 comes up again.
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(dial->level, 7.5f);
}

TEST_F(ClipTest, EventsFireOnceEachAcrossLoopBoundaries) {
    auto* player = root->AddComponent<ClipPlayer>();
    player->Play(Assets::Main().Load<Clip>("anim/pulse"));
    // An event at time 0 fires inside Play, before any frame.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start"}));
    // Passes begin at 0, 1 and 2 s and the quarters fall at 0.25, 1.25 and 2.25 s, six events in
    // all. A frame that lands on the loop boundary must not repeat or lose "start".
    frames.Frames(20);  // 2.5 s: three passes begun
    const std::vector<std::string> expected = {"start", "quarter", "start", "quarter", "start", "quarter"};
    EXPECT_EQ(listener->heard, expected);
    // Time keeps counting across loops instead of wrapping at the clip's length.
    EXPECT_DOUBLE_EQ(player->Time(), 2.5);
}

TEST_F(ClipTest, AOneShotClipStopsAtItsEndWithItsLastValues) {
    frames.Write("anim/grow.json", R"({"class": "Clip", "tracks": {"Dial:Gauge.level": [[0, 0], [0.5, 4]]},
                                      "events": [{"time": 0.5, "method": "Ping", "arg": "done"}]})");
    auto* player = root->AddComponent<ClipPlayer>();
    player->Play(Assets::Main().Load<Clip>("anim/grow"));
    // With no length given the clip ends at its last key, 0.5 s. At 0.375 s the level is 4 * 0.75
    // = 3; the next frame lands exactly on the end, writes the last value, fires the event there
    // and stops.
    frames.Frames(3);
    EXPECT_FLOAT_EQ(dial->level, 3);
    EXPECT_TRUE(player->IsPlaying());
    frames.Frames(1);
    EXPECT_FLOAT_EQ(dial->level, 4);
    EXPECT_FALSE(player->IsPlaying());
    frames.Frames(3);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"done"}));
    // Playing no clip is allowed and reports false.
    EXPECT_FALSE(player->Play(nullptr));
}

TEST_F(ClipTest, TracksThatDoNotResolveAreReportedAndSkipped) {
    // Five tracks fail, each for its own reason: node, field, field type, channel and component.
    // The sixth is valid and has to survive them.
    frames.Write("anim/broken.json", R"({"class": "Clip", "tracks": {
        "Missing:Gauge.level": [[0, 1], [1, 1]],
        "Dial:Gauge.nothing": [[0, 1], [1, 1]],
        "Dial:Gauge.label": [[0, 1], [1, 1]],
        "Dial:Gauge.level": {"y": [[0, 1], [1, 1]]},
        "Dial:Sprocket.level": [[0, 1], [1, 1]],
        "Dial:Gauge.tint": {"g": [[0, 0.5], [1, 0.5]]}
    }})");
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&errors](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    auto* player = root->AddComponent<ClipPlayer>();
    player->Play(Assets::Main().Load<Clip>("anim/broken"));
    Log::RemoveSink(sink);
    // An assertion rather than an expectation, because errors.front() below needs at least one
    // entry.
    ASSERT_EQ(errors.size(), 5u);
    for (const char* part : {"no such node", "no such field", "not a number", "no channel y", "no Sprocket"}) {
        bool found = false;
        for (const auto& error : errors) found = found || error.find(part) != std::string::npos;
        EXPECT_TRUE(found) << part;
    }
    EXPECT_NE(errors.front().find("anim/broken"), std::string::npos);
    // Play alone wrote this value, with no frame stepped, so the bad tracks did not hold back the
    // good one.
    EXPECT_FLOAT_EQ(dial->tint.g, 0.5f);
}

TEST_F(ClipTest, ARectangleWrittenByAClipPlacesItsNode) {
    frames.Write("anim/slide.json", R"({"class": "Clip", "tracks": {"Dial:RectTransform.anchoredPosition":
                                       {"x": [[0, 0], [1, 100]]}}})");
    // Added before Play so that the track finds the component when it is resolved.
    auto* rect = dial->GetNode().AddComponent<RectTransform>();
    root->AddComponent<ClipPlayer>()->Play(Assets::Main().Load<Clip>("anim/slide"));
    frames.Frames(4);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 50);
    // Half of 100 after 0.5 s. The node itself must move too, not just the stored field, with no
    // further call from the test.
    EXPECT_FLOAT_EQ(dial->GetNode().LocalPosition().x, 50);
}

TEST(ClipContent, BadTracksNameFileAndField) {
    FrameStepper frames;
    // Two separate mistakes: the first track names no field, and the second gives text where
    // channel q needs keys. One exception has to report both.
    frames.Write("anim/bad.json",
                 R"({"class": "Clip", "tracks": {"Dial:Gauge": [[0, 1]], "Dial:Gauge.tint": {"q": "Linear"}}})");
    try {
        Assets::Main().Load<Clip>("anim/bad");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("anim/bad.json"), std::string::npos) << text;
        EXPECT_NE(text.find("tracks.Dial:Gauge:"), std::string::npos) << text;
        EXPECT_NE(text.find("tracks.Dial:Gauge.tint.q"), std::string::npos) << text;
    }
}
