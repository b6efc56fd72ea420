// A timeline's clips told at their times by the director that plays it, frame by frame.
#include "engine/timeline/Timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../FrameStepper.h"
#include "base/Describe.h"

using namespace Engine;

namespace {

/// Records what the head did to each clip, with the timeline's time.
class RecordingClip : public TimelineClip {
    DESCRIBED(RecordingClip, TimelineClip)

public:
    void OnBegin(TimelineDirector& director, float localTime) override {
        log->push_back(Name + " begins at " + Text(director.Time()) + " from " + Text(localTime));
    }
    void OnEnd(TimelineDirector& director) override { log->push_back(Name + " ends at " + Text(director.Time())); }
    // Whole milliseconds, so that times can be compared as text without float noise: 0.875 s
    // becomes "875".
    static std::string Text(float seconds) { return std::to_string(std::lround(seconds * 1000)); }

    std::string Name;
    // Borrowed from the fixture and set by Clip. It has to outlive the clip, which still writes to
    // it when it is ended late.
    std::vector<std::string>* log = nullptr;
};

DESCRIBE(RecordingClip)
void RecordingClip::Describe(Type<RecordingClip>&) {}

/// Keeps the weights it is given to mix.
class WeighingTrack : public TimelineTrack {
    DESCRIBED(WeighingTrack, TimelineTrack)

public:
    // Keeps just the latest weights, so a test reads them after the frame it is interested in.
    void Mix(TimelineDirector&, const std::vector<float>& weights) override { last = weights; }
    std::vector<float> last;
};

DESCRIBE(WeighingTrack)
void WeighingTrack::Describe(Type<WeighingTrack>&) {}

class TimelineTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingClip> Clip(const std::string& name, float start, float duration, float clipIn = 0) {
        auto clip = std::make_shared<RecordingClip>();
        clip->Name = name;
        clip->Start = start;
        clip->Duration = duration;
        clip->ClipIn = clipIn;
        clip->log = &log;
        return clip;
    }
    TimelineDirector& Director(std::vector<std::shared_ptr<TimelineClip>> clips, bool loop = false) {
        Node& node = frames.NewNode("Director");
        // The node stays inactive while the director is set up. Otherwise its hooks could run
        // before it has tracks or knows whether to loop.
        node.SetActive(false);
        auto* director = node.AddComponent<TimelineDirector>();
        auto track = std::make_shared<TimelineTrack>();
        track->Clips = std::move(clips);
        director->Tracks = {track};
        director->Loop = loop;
        node.SetActive(true);
        return *director;
    }

    // Before the frames, so that the clips that end as the world is cleared still have it to write in.
    std::vector<std::string> log;
    FrameStepper frames;  // frames of 0.125 s
};

}  // namespace

TEST_F(TimelineTest, ClipsBeginAndEndAtTheirTimes_AShortOneJumpedOverStillDoes_AndTheEndLeavesTheRest) {
    TimelineDirector& director = Director(
        {Clip("door", 0, 0.5f, 0.25f), Clip("bird", 0.5f, 0.25f), Clip("blink", 0.8f, 0.05f), Clip("cart", 0.875f, 5)});
    // Ends the timeline in the middle of the cart, which would otherwise run to 5.875 s. The cart
    // has to be told that it ends at 1.
    director.Duration = 1;
    int finished = 0;
    director.OnFinished.Add(&director, [&] { ++finished; });
    frames.Frames(1);  // the start hook plays it at 0
    EXPECT_EQ(log, std::vector<std::string>{"door begins at 0 from 250"});
    // The first frame was at 0, so eight more of 0.125 s reach exactly 1.
    frames.Frames(8);
    // The blink lies between two frames, from 0.8 to 0.85 s. The frame at 0.875 s finds it passed,
    // begins it 75 ms in and ends it at once. The door begins at 250 because its ClipIn skips the
    // first quarter second of its content, and a clip that ends at a time is told before the one
    // that begins there.
    EXPECT_EQ(log,
              (std::vector<std::string>{"door begins at 0 from 250", "door ends at 500", "bird begins at 500 from 0",
                                        "bird ends at 750", "blink begins at 875 from 75", "blink ends at 875",
                                        "cart begins at 875 from 0", "cart ends at 1000"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TimelineTest, ALoopPlaysAgainFromTheStart_AndAStopLeavesTheClipsItIsIn) {
    TimelineDirector& director = Director({Clip("bird", 0.25f, 0.5f)}, true);
    // No Duration is set, so the pass ends with the clip at 0.75 s. Nine frames cover 1 s, which
    // leaves the second pass at 0.25 s, just where the bird begins.
    frames.Frames(9);  // two passes of 0.75 s: one full, the second inside the clip
    EXPECT_EQ(log,
              (std::vector<std::string>{"bird begins at 250 from 0", "bird ends at 750", "bird begins at 250 from 0"}));
    director.Stop();
    // Stopping ends the clip at the time reached, not at the clip's own end.
    EXPECT_EQ(log.back(), "bird ends at 250");
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TimelineTest, ATrackMixesItsClipsByWeights_ThatRampOverTheirEases) {
    // Built by hand, since Director makes a plain track and this test needs one that keeps its
    // weights.
    auto track = std::make_shared<WeighingTrack>();
    auto a = Clip("a", 0, 1);
    a->EaseOut = 0.5f;
    auto b = Clip("b", 0.5f, 1);
    b->EaseIn = 0.5f;
    track->Clips = {a, b};
    Node& node = frames.NewNode("Director");
    node.SetActive(false);
    auto* director = node.AddComponent<TimelineDirector>();
    director->Tracks = {track};
    node.SetActive(true);
    // Frames to advance and the weights expected then. The first frame is at 0, so the steps stop
    // at 0, 0.5, 0.75 and 1.25 s. The clips overlap from 0.5 to 1 s, where a eases out as b eases
    // in; at 0.75 s both are halfway.
    const struct {
        int frames;
        float a, b;
    } steps[] = {{1, 1, 0}, {4, 1, 0}, {2, 0.5f, 0.5f}, {4, 0, 1}};
    for (const auto& step : steps) {
        frames.Frames(step.frames);
        // A weight for every clip of the track, also for those not playing, which get 0. The
        // checks below index by clip.
        ASSERT_EQ(track->last.size(), 2u);
        EXPECT_FLOAT_EQ(track->last[0], step.a) << "at " << director->Time();
        EXPECT_FLOAT_EQ(track->last[1], step.b) << "at " << director->Time();
    }
}
