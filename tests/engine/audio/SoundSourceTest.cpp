/*
 * Checks a sound source against the audio clock with no device open: where it stands in its clip,
 * whether it plays, and how loud and how far to the side a listener would hear it. Many tests
 * advance the clock directly and run no frame, so the answers have to follow from the clock at the
 * moment of asking. The last tests cover clips: their length, when they are decoded, and how
 * content refers to them.
 */
#include "engine/audio/SoundSource.h"

#include <functional>

#include "AudioFixture.h"
#include "base/Describe.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/SceneLoader.h"
#include "platform/SoundData.h"

using namespace Engine;

namespace {

class SoundSourceTest : public Testing::AudioFixture {
protected:
    // Gives a source on a root node of its own, with the clip set but not started.
    SoundSource& MakeSource(std::string_view clip = "sounds/pop") {
        auto* source = scene->CreateRoot("Source")->AddComponent<SoundSource>();
        source->SetClip(AudioClip::Load(clip));
        return *source;
    }
};

struct Check {
    double at;  // seconds after the play call
    bool playing;
    // Expected position in the clip, in seconds. It is 0 both before a delayed start and after the
    // end.
    double time;
};

TEST_F(SoundSourceTest, KeepsTimeOnTheAudioClockWithoutADevice) {
    const double length = AudioClip::Load("sounds/pop")->Length();
    // Several cases look at the clip 0.1 s in or seek there, so a shorter clip would make their
    // numbers meaningless.
    ASSERT_GT(length, 0.1);
    struct Case {
        const char* name;
        std::function<void(SoundSource&)> start;
        std::vector<Check> checks;
    };
    // The expected position is the time since the start, times the pitch, plus any seek. For the
    // delayed case, 0.6 s after the call is 0.6 - 0.5 = 0.1 into the clip. The final checks of the
    // cases that end lie 0.01 s past the end.
    const std::vector<Case> cases = {
        {"plays to its end", [](SoundSource& s) { s.Play(); }, {{0.1, true, 0.1}, {length + 0.01, false, 0}}},
        {"starts after a delay",
         [](SoundSource& s) { s.PlayDelayed(0.5); },
         {{0.25, true, 0}, {0.6, true, 0.1}, {0.5 + length + 0.01, false, 0}}},
        {"starts at a time of the audio clock",
         [](SoundSource& s) { s.PlayScheduled(Audio::Now() + 1); },
         {{0.9, true, 0}, {1.05, true, 0.05}, {1 + length + 0.01, false, 0}}},
        {"runs twice as fast an octave up",
         [](SoundSource& s) {
             // At double pitch 0.05 s of clock time covers 0.1 s of clip, and the whole clip takes
             // half its length.
             s.SetPitch(2);
             s.Play();
         },
         {{0.05, true, 0.1}, {length / 2 + 0.01, false, 0}}},
        {"loops around the clip",
         [](SoundSource& s) {
             // After three full rounds the position is only the remainder of 0.02, and the source
             // still plays.
             s.SetLoop(true);
             s.Play();
         },
         {{length + 0.05, true, 0.05}, {3 * length + 0.02, true, 0.02}}},
        {"starts where it was sought",
         [](SoundSource& s) {
             // Seeking before playing sets the starting point: 0.1 + 0.05 = 0.15, with length -
             // 0.1 left to run.
             s.Seek(0.1);
             s.Play();
         },
         {{0.05, true, 0.15}, {length - 0.1 + 0.01, false, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundSource& source = MakeSource();
        // The cases share one clock that keeps running, so their times are measured from here.
        const double begin = clock.RealSeconds();
        c.start(source);
        for (const Check& check : c.checks) {
            // Advances by the difference to the wanted moment, so the checks of a case must be
            // listed in rising order.
            clock.Advance(begin + check.at - clock.RealSeconds());
            EXPECT_EQ(source.IsPlaying(), check.playing) << "at " << check.at;
            EXPECT_NEAR(source.Time(), check.time, 1e-6) << "at " << check.at;
        }
        // Removes this case's source before the next case makes its own.
        source.GetNode().DestroyNow();
    }
}

TEST_F(SoundSourceTest, PausingHoldsTheTimeAndDisablingStops) {
    SoundSource& source = MakeSource();
    source.Play();
    clock.Advance(0.05);
    source.Pause();
    // A whole second passes while paused, yet the position stays at 0.05; after resuming, another
    // 0.05 s gives 0.1.
    clock.Advance(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.Time(), 0.05, 1e-6);
    source.UnPause();
    clock.Advance(0.05);
    EXPECT_NEAR(source.Time(), 0.1, 1e-6);
    // Playing again while playing starts over.
    source.Play();
    EXPECT_NEAR(source.Time(), 0, 1e-6);
    // Disabling the component stops the sound at once, with no frame in between.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, PlaysOnAReopenedDevice) {
    SoundSource& source = MakeSource();
    source.Play();
    // Closes the device under a source that is playing, then opens it again on the same clock.
    Audio::Close();
    Audio::Open(clock);
    // The clip and the voice are made again for the new device.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    clock.Advance(0.05);
    EXPECT_NEAR(source.Time(), 0.05, 1e-6);
}

TEST_F(SoundSourceTest, FadesWithTheDistanceToTheListener) {
    // The listener stays at the origin, so a source's position is also its offset from the
    // listener.
    Node* ears = scene->CreateRoot("Ears");
    ears->AddComponent<SoundListener>();
    struct Case {
        // World position of the source.
        Vec3 at;
        // 0 ignores the position altogether, 1 applies it fully, and values between mix the two.
        float blend;
        float volume;
        float pan;
    };
    // Near 1, far 11: halfway is half as loud; the listener faces +z, so +x is to its right.
    const Case cases[] = {
        {{0.5f, 0, 0}, 1, 1, 1}, {{6, 0, 0}, 1, 0.5f, 1},        {{-6, 0, 0}, 1, 0.5f, -1},
        {{0, 0, 20}, 1, 0, 0},   {{6, 0, 0}, 0.5f, 0.75f, 0.5f}, {{6, 0, 0}, 0, 1, 0},
    };
    SoundSource& source = MakeSource();
    source.SetDistances(1, 11);
    // At 6 units the volume is 1 - (6 - 1) / (11 - 1) = 0.5. With a blend of 0.5 it lies half way
    // back to full, 0.75, and the pan is halved to 0.5. Nearer than 1 the volume stays full, and
    // beyond 11 it is 0.
    for (const Case& c : cases) {
        source.GetNode().SetWorldPosition(c.at);
        source.SetSpatialBlend(c.blend);
        EXPECT_NEAR(source.AudibleVolume(), c.volume, 1e-5) << c.at.x << "," << c.at.z << " blend " << c.blend;
        EXPECT_NEAR(source.AudiblePan(), c.pan, 1e-5) << c.at.x << "," << c.at.z << " blend " << c.blend;
    }
    // Turning the listener round swaps the sides.
    ears->SetLocalEuler({0, 180, 0});
    source.GetNode().SetWorldPosition({6, 0, 0});
    source.SetSpatialBlend(1);
    EXPECT_NEAR(source.AudiblePan(), -1, 1e-5);
    // Without an active listener the distance no longer counts: the volume is 1 where it was 0.5
    // before.
    ears->SetActive(false);
    EXPECT_EQ(SoundListener::Current(), nullptr);
    EXPECT_FLOAT_EQ(source.AudibleVolume(), 1);
}

TEST_F(SoundSourceTest, AClipKnowsItsLengthFromTheHeadersAndDecodesOnlyToPlay) {
    for (const std::string& file : Assets::Main().List("sounds", ".ogg")) {
        // Load takes the path without its extension, so the four characters of ".ogg" are cut off.
        AudioClip* clip = AudioClip::Load(file.substr(0, file.size() - 4));
        // Asked before anything plays the clip, because playing is what decodes it.
        EXPECT_FALSE(clip->IsLoaded()) << file;
        // Decodes the whole file separately, as a reference for the length and channels that the
        // clip reports.
        const SoundData decoded = SoundData::LoadOgg(*Assets::Main().Locate(file));
        EXPECT_DOUBLE_EQ(clip->Length(), decoded.Duration()) << file;
        EXPECT_EQ(clip->Channels(), decoded.channels) << file;
        EXPECT_NO_THROW(clip->Verify()) << file;
    }
    SoundSource& source = MakeSource();
    source.Play();
    EXPECT_TRUE(source.Clip()->IsLoaded());
}

TEST_F(SoundSourceTest, ContentNamesClipsByPath) {
    // The prefab names its clip by path in content; the copy must have it resolved and be playing
    // without any call from here.
    Node* copy = World::Main().Instantiate(Assets::Main().Prefab("gallery/sound"));
    auto* source = copy->GetComponent<SoundSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Path(), "sounds/pop");
    EXPECT_EQ(source->Clip()->Name(), "pop");
    EXPECT_TRUE(source->IsPlaying());                          // it plays as it wakes
    EXPECT_EQ(AudioClip::Load("sounds/pop"), source->Clip());  // loaded once

    LoadContext context("prefabs/broken.json");
    // A missing clip is recorded in the context and does not throw, so the test can read the
    // message.
    auto broken = SceneLoader::BuildTemplate(
        JsonValue::Parse(R"({"SoundSource": {"clip": "sounds/missing"}})")->AsObject(), context);
    // Has to stop the test on failure, because the lines below read the first error.
    ASSERT_TRUE(context.HasErrors());
    // The message must name both the field in the content and the file that was looked for,
    // extension included.
    EXPECT_NE(context.Errors()[0].find("SoundSource.clip"), std::string::npos) << context.Errors()[0];
    EXPECT_NE(context.Errors()[0].find("sounds/missing.ogg"), std::string::npos) << context.Errors()[0];
}

}  // namespace
