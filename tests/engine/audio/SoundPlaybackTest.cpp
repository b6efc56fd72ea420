/*
 * Follows sounds made from one prefab through playing, fading, pausing and ending, with an
 * application on a stepped clock and no sound device. A playback is made, given a clip and then
 * played; while it plays or is paused it is listed as live, and after its end it goes back to a
 * pool or is destroyed, depending on its lifetime. The tests advance time in frames of 1/60 s and
 * check that list, the audible volume and the count of completion events.
 */
#include "engine/audio/SoundPlayback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioFixture.h"
#include "engine/pools/SpawnPool.h"

using namespace Engine;

namespace {

/// Plays a sound as it goes, as a window may when the game quits.
class Farewell : public Component {
    DESCRIBED(Farewell, Component)

public:
    // Must be set before the node is destroyed, because OnDestroy dereferences it.
    const Node* original = nullptr;

protected:
    void OnDestroy() override {
        SoundPlayback& playback = SoundPlayback::Make(*original, SoundLifetime::Scene, Vec3(0));
        playback.Primary().SetClip(AudioClip::Load("sounds/pop"));
        playback.Play();
    }
};

DESCRIBE(Farewell)
void Farewell::Describe(Type<Farewell>&) {}

class SoundPlaybackTest : public Testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The prefab can be found only after the base has set the content folders, so the base
        // runs first.
        original = &Assets::Main().Prefab("audio/sound_object");
    }
    SoundPlayback& Make(std::string_view clip = "sounds/pop", SoundLifetime lifetime = SoundLifetime::Pooled) {
        SoundPlayback& playback = SoundPlayback::Make(*original, lifetime, Vec3(0));
        playback.Primary().SetClip(AudioClip::Load(clip));
        // Counts natural ends only: the tests below expect this event to stay away when a sound is
        // stopped.
        playback.OnCompletelyPlayed.Add(&listener, [this](SoundPlayback&) { ++completed; });
        return playback;
    }
    // Compares addresses, so a pooled object that has ended can still be asked about; a destroyed
    // one cannot.
    static bool IsLive(const SoundPlayback& playback) {
        const auto& live = SoundPlayback::Live();
        return std::find(live.begin(), live.end(), &playback) != live.end();
    }

    const Node* original = nullptr;
    Object listener;
    int completed = 0;
};

TEST_F(SoundPlaybackTest, EndsByItselfAndGoesBackToItsPool) {
    SoundPlayback& playback = Make();
    const double length = playback.ClipPlayLength();
    playback.Play(0.25);
    EXPECT_TRUE(IsLive(playback));
    EXPECT_TRUE(playback.IsPlaying());
    Run(0.2);
    EXPECT_NEAR(playback.CurrentTime(), 0, 1e-9);  // still waiting for its start
    // The clock now stands at 0.2 + length while the sound ends at 0.25 + length, so it is still
    // playing; the next 0.1 s passes the end.
    Run(length);
    EXPECT_TRUE(playback.IsPlaying());
    EXPECT_EQ(completed, 0);
    Run(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(IsLive(playback));
    SpawnPool* pool = SpawnPool::Find("Sounds");
    ASSERT_TRUE(pool);
    EXPECT_FALSE(pool->IsSpawned(playback.GetNode()));
    EXPECT_FALSE(playback.GetNode().ActiveInHierarchy());
    // The next sound takes the same object.
    EXPECT_EQ(&Make(), &playback);
    // The pool did not grow, which shows that the object was reused and not joined by a second
    // one.
    EXPECT_EQ(pool->Size(), 1u);
}

TEST_F(SoundPlaybackTest, FadesOnTheAudioClockAndStopsWithoutTheEndEvent) {
    SoundPlayback& playback = Make("sounds/music_town");
    playback.SetVolume(0.8f);
    playback.Play();
    playback.FadeIn(1);
    Run(0.5);
    EXPECT_NEAR(playback.Fade(), 0.5, 1e-6);
    // The fade multiplies the set volume: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(playback.Primary().Volume(), 0.4, 1e-6);
    Run(0.5);
    EXPECT_NEAR(playback.Primary().Volume(), 0.8, 1e-6);

    playback.SetDefaultFadeOut(0.4f);
    // A negative length selects the default, 0.4 s here, so 0.2 s later the fade is at one half.
    playback.Stop(-1);  // the default fade-out
    EXPECT_TRUE(playback.IsFadingOut());
    Run(0.2);
    EXPECT_NEAR(playback.Fade(), 0.5, 1e-6);
    EXPECT_TRUE(IsLive(playback));
    Run(0.25);
    EXPECT_FALSE(IsLive(playback));
    EXPECT_FALSE(playback.Primary().IsPlaying());
    // A sound that was stopped did not play to its end, so the completion event stays away.
    EXPECT_EQ(completed, 0);
}

TEST_F(SoundPlaybackTest, PausesAndResumesWithFades) {
    SoundPlayback& playback = Make("sounds/music_town");
    playback.SetEqualPowerFades(true);
    playback.Play();
    Run(1);
    playback.Pause(0.5);
    Run(0.25);
    EXPECT_NEAR(playback.Fade(), std::sin(0.5 * std::numbers::pi / 2), 1e-5);  // halfway on the sine curve
    // 0.55 s have passed since the call, more than the 0.5 s fade, and the actual pause comes at
    // its end.
    Run(0.3);
    EXPECT_TRUE(playback.IsPaused());
    EXPECT_FALSE(playback.IsPlaying());
    const double held = playback.CurrentTime();
    Run(2);
    EXPECT_NEAR(playback.CurrentTime(), held, 1e-9);
    EXPECT_TRUE(IsLive(playback));  // paused objects stay live
    playback.Unpause(0.5);
    // Resuming starts the fade from silence, while the position goes on from where it was held.
    EXPECT_NEAR(playback.Fade(), 0, 1e-6);
    Run(1);
    EXPECT_NEAR(playback.Fade(), 1, 1e-6);
    // The clip runs on during the fade-in, so a full second is added. The tolerance is a little
    // more than one frame.
    EXPECT_NEAR(playback.CurrentTime(), held + 1, 0.02);
}

TEST_F(SoundPlaybackTest, PlaysOnlyItsPartOfTheClip) {
    SoundPlayback& playback = Make("sounds/merge", SoundLifetime::Scene);
    // The node is destroyed when the sound ends, so the test keeps a reference that turns false
    // and does not touch `playback` after that.
    Ref<Node> node(&playback.GetNode());
    playback.SetClipRange(0.5f, 0.8f);
    EXPECT_NEAR(playback.ClipPlayLength(), 0.3, 1e-6);
    // With 0.3 s to play, the sound runs from 0.1 to 0.4 s after this call. The checks fall at
    // 0.2, 0.35 and 0.45.
    playback.PlayScheduled(Audio::Now() + 0.1);
    Run(0.2);
    // Time counts from the start of the range: 0.1, not 0.6.
    EXPECT_NEAR(playback.CurrentTime(), 0.1, 0.02);
    Run(0.15);
    EXPECT_TRUE(playback.IsPlaying());
    Run(0.1);
    EXPECT_EQ(completed, 1);
    // Nobody pooled it, so it is destroyed.
    EXPECT_FALSE(node);
}

TEST_F(SoundPlaybackTest, ASoundStartedWhileTheWorldClearsLeavesNothingLiveBehind) {
    // The component starts its sound from OnDestroy, that is, in the middle of the Clear below.
    scene->CreateRoot("Window")->AddComponent<Farewell>()->original = original;
    World::Main().Clear();
    EXPECT_TRUE(SoundPlayback::Live().empty());
    // Clearing removed the fixture's scene, so the pointer is given a new one.
    scene = &World::Main().CreateScene("test");
}

TEST_F(SoundPlaybackTest, PersistentSoundsSurviveTheirScene) {
    SoundPlayback& playback = Make("sounds/music_town", SoundLifetime::Persistent);
    EXPECT_EQ(playback.GetNode().GetScene(), &World::Main().Persistent());
    // A bare node cannot serve as the original of a sound, and Make refuses it by throwing.
    EXPECT_THROW(SoundPlayback::Make(*scene->CreateRoot("Silent"), SoundLifetime::Scene, Vec3(0)),
                 std::invalid_argument);
}

}  // namespace
