// The components that play sounds for scene objects, on the game's own clips.
#include "effects/sound/SoundTriggers.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "../visuals/SoundTableFixture.h"
#include "base/Log.h"
#include "effects/sound/SoundManager.h"
#include "effects/sound/TimelineAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptGraph.h"
#include "platform/Preferences.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {
namespace {

// MinTimeBetweenPlayCalls is 0 so that a test can start the same sound several times in a row
// without any call being turned down. There is no entry with id 9, which the script step test
// relies on.
constexpr const char* kTriggerSounds = R"({
  "class": "SoundDatabase",
  "Categories": ["SFX"],
  "folders": [
    { "name": "SFX", "settings": { "Name": "SFX", "Category": "SFX", "PlaybackTemplate": "audio/game_sound" },
      "entries": [ { "id": 0, "name": "tap", "MinTimeBetweenPlayCalls": 0, "SubItems": [ { "Clip": "sounds/tap" } ] },
                   { "id": 1, "name": "pop", "MinTimeBetweenPlayCalls": 0,
                     "SubItems": [ { "Clip": "sounds/pop" } ] } ] }
  ]
})";

// Gives a test a running sound manager with effects on, and builds the component under test on a
// node of its own. The manager only borrows the preferences, which stay with the fixture.
class SoundTriggersTest : public Testing::SoundTableFixture {
protected:
    SoundTriggersTest() : SoundTableFixture(kTriggerSounds) {}
    void SetUp() override {
        SoundTableFixture::SetUp();
        preferences = std::make_unique<Engine::Preferences>(data.Path(), clock);
        SoundManager::UsePreferences(preferences.get());
        scene->CreateRoot("Sounds")->AddComponent<SoundManager>();
        Run(0.05);
    }
    // A test may leave effects switched off, so they are turned on again while the manager still
    // has its preferences. The pointer is cleared next, before the fixture destroys the store.
    void TearDown() override {
        SoundManager::ToggleSound(true);
        SoundManager::UsePreferences(nullptr);
        SoundTableFixture::TearDown();
    }
    // The node stays inactive until setUp has run, so a component that acts on activation already
    // sees its fields filled in. Leaving setUp out keeps the defaults. The component belongs to
    // its scene node, and the reference is good only as long as that node lives.
    template <typename T>
    T& Make(const std::function<void(T&)>& setUp = nullptr) {
        Engine::Node* node = scene->CreateRoot("Door");
        node->SetActive(false);
        T* component = node->AddComponent<T>();
        if (setUp) setUp(*component);
        node->SetActive(true);
        return *component;
    }
    /// Lets the held play end, then starts another sound that the pool puts on the same object.
    SoundObject* EndAndReuse(SoundObject* held) {
        // Three seconds is longer than the clips used here, so the held play is over and its
        // object is back in the pool.
        Run(3);
        std::vector<SoundObject*> others;
        SoundObject* other = nullptr;
        // The pool decides which free object it hands out, so pop is started up to eight times
        // until the held object comes round. The other plays made on the way are then stopped at
        // once, leaving a single sound that runs on the old object.
        for (int i = 0; i < 8 && other != held; ++i) {
            other = Sound::Play("pop", Engine::Vec3(0), nullptr);
            others.push_back(other);
        }
        EXPECT_EQ(other, held) << "the pool never gave the ended object to another sound";
        for (SoundObject* extra : others)
            if (extra && extra != held) extra->Stop(0);
        return other;
    }

    Engine::Testing::TempFolder data;
    std::unique_ptr<Engine::Preferences> preferences;
};

TEST_F(SoundTriggersTest, AHeldPlayIsForgottenWhenItEnds_SoAnotherSoundOnItsObjectPlaysOn) {
    auto& handler = Make<SoundEventHandler>([](SoundEventHandler& h) { h.remainOnDestroy = true; });
    handler.playSound("tap");
    SoundObject* held = handler.player.Get();
    ASSERT_NE(held, nullptr);
    SoundObject* other = EndAndReuse(held);
    // The object is live again but plays something else. A handle must stand for one play and not
    // for the object, or stopping or destroying the handler would cut off the unrelated pop.
    EXPECT_FALSE(handler.player);
    handler.stopSound(-1);
    handler.GetNode().DestroyNow();
    Run(0.05);
    EXPECT_TRUE(other->IsPlaying());

    // The same rule for the component that stops its sound on disable: its own play ended long
    // ago, so disabling it must not reach the new sound on that object.
    auto& door = Make<PlaySoundOnStart>([](PlaySoundOnStart& p) {
        p.audioID = "tap";
        p.PlayOnStart = true;
        p.StopOnDisable = true;
    });
    Run(0.05);
    SoundObject* played = door.sound.Get();
    ASSERT_NE(played, nullptr);
    // Ends the sound left from the first half, so that its object is free for the pool again.
    other->Stop(0);
    SoundObject* next = EndAndReuse(played);
    door.GetNode().SetActive(false);
    Run(0.05);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_FALSE(door.sound);
}

TEST_F(SoundTriggersTest, AHandlerPlaysOneSoundAtATime_AndNothingWithEffectsOff) {
    auto& handler = Make<SoundEventHandler>();
    handler.playSound("tap");
    // Keeps its own handle to the first play, because the handler's one moves on to the next
    // sound.
    const SoundHandle first = handler.player;
    ASSERT_TRUE(first);
    handler.playSound("pop");
    Run(0.05);
    // The replaced play may be gone or still fading out; what it may not do is go on at full
    // alongside the new one.
    EXPECT_FALSE(first && !first->IsFadingOut());
    SoundObject* second = handler.player.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sound->Name(), "pop");

    SoundManager::ToggleSound(false);
    handler.playSound("tap");
    // A request that plays nothing leaves the handler holding its earlier sound, and the same goes
    // for the empty name below.
    EXPECT_EQ(handler.player.Get(), second);
    handler.playSound("");
    EXPECT_EQ(handler.player.Get(), second);
}

TEST_F(SoundTriggersTest, ADoorThatPlaysAndStopsOnDisableFadesItsSoundOutDetached) {
    // With both flags set, disabling the door starts its sound and stops it in the same step.
    auto& door = Make<PlaySoundOnStart>([](PlaySoundOnStart& p) {
        p.audioID = "tap";
        p.PlayOnDisable = true;
        p.StopOnDisable = true;
    });
    Run(0.05);
    EXPECT_FALSE(door.sound);
    door.SetEnabled(false);
    // The door gives up its handle at once, so the fading sound has to be looked for among the
    // live playbacks.
    EXPECT_FALSE(door.sound);
    std::vector<SoundObject*> fading;
    for (Engine::SoundPlayback* live : Engine::SoundPlayback::Live())
        if (live->IsFadingOut()) fading.push_back(static_cast<SoundObject*>(live));
    ASSERT_EQ(fading.size(), 1u);
    // Without a parent the sound isn't tied to the door's node and can finish its fade whatever
    // becomes of the door.
    EXPECT_EQ(fading.front()->GetNode().Parent(), nullptr);
}

TEST_F(SoundTriggersTest, AScriptSoundStepWaitsForItsSoundWhenAsked_AndPassesOverAnIdWithoutAnEntry) {
    struct Case {
        const char* label;
        int32_t id;
        bool wait;
        bool runsOn;
        const char* info;
    };
    // A step that waits keeps the graph running while its sound plays, and one that doesn't lets
    // the graph finish at once. Id 9 has no entry, so even a waiting step passes straight on, and
    // its description falls back to the number.
    const Case cases[] = {
        {"waiting for tap", 0, true, true, "Play tap"},
        {"not waiting", 1, false, false, "Play pop"},
        {"no such entry", 9, true, false, "Play 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The test shares ownership of the step with the graph, so that it can read audioPlaying
        // after the graph has run.
        auto step = std::make_shared<SoundPlay>();
        step->Sound = c.id;
        step->Wait = c.wait;
        EXPECT_EQ(step->Info(), c.info);
        auto& graph = Make<Engine::ScriptGraph>([&](Engine::ScriptGraph& g) {
            g.PlayOnStart = false;
            g.Tasks = {step};
        });
        graph.GetNode().SetWorldPosition(Engine::Vec3(4, 0, 2));
        graph.Play();
        EXPECT_EQ(graph.IsRunning(), c.runsOn);
        if (c.id != 9) {
            ASSERT_TRUE(step->audioPlaying);
            EXPECT_EQ(step->audioPlaying->GetNode().WorldPosition(), Engine::Vec3(4, 0, 2));
            // The sound starts at the graph's place without becoming its child, so it doesn't hang
            // on the graph's node.
            EXPECT_NE(step->audioPlaying->GetNode().Parent(), &graph.GetNode());
        }
        Run(3);  // the clip has ended
        EXPECT_FALSE(graph.IsRunning());
        // The step's handle empties when the clip ends, whether or not the graph waited for it.
        EXPECT_FALSE(step->audioPlaying);
    }
}

TEST_F(SoundTriggersTest, ATimelineSoundPlaysBesideItsOwner_OnTheOtherSideOfAMirroredOne) {
    for (float scaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(scaleX);
        auto clip = std::make_shared<AudioFX>();
        clip->Settings.Sound = "tap";
        clip->Settings.Position = Engine::Vec3(2, 1, 0);
        clip->Start = 0;
        auto track = std::make_shared<AudioFXTrack>();
        // The second clip names no sound. It must show as None and add no play to the one counted
        // below.
        track->Clips = {clip, std::make_shared<AudioFX>()};
        auto& director = Make<Engine::TimelineDirector>([&](Engine::TimelineDirector& d) {
            d.PlayOnStart = false;
            d.Tracks = {track};
        });
        director.GetNode().SetWorldPosition(Engine::Vec3(10, 0, 0));
        director.GetNode().SetLocalScale(Engine::Vec3(scaleX, 1, 1));
        director.Play();
        EXPECT_EQ(clip->DisplayName, "tap");
        EXPECT_EQ(static_cast<AudioFX&>(*track->Clips[1]).DisplayName, "None");
        const std::vector<SoundObject*> playing = Sound::GetAudioItem("tap")->GetPlayingSoundObjects();
        ASSERT_EQ(playing.size(), 1u);
        // The clip's offset is taken through the owner's scale: with the owner at 10 and an offset
        // of 2, the sound is at x = 12, and at x = 8 when the scale is -1.
        EXPECT_EQ(playing.front()->GetNode().WorldPosition(), Engine::Vec3(10 + 2 * scaleX, 1, 0));
        // Ended by hand so that the second round again finds exactly one tap playing.
        playing.front()->Stop(0);
        director.Stop();
        Run(0.05);
    }
}

TEST_F(SoundTriggersTest, ATimelineSoundLastsAsLongAsItsEntrysFirstClip_OrASecondWithoutOne) {
    const Engine::AudioClip* tap = Engine::AudioClip::Load("sounds/tap");
    // The fallback length is 1 second, so a clip of exactly that length couldn't show which of the
    // two was used.
    ASSERT_GT(tap->Length(), 0);
    ASSERT_NE(tap->Length(), 1);
    const struct {
        const char* sound;
        float duration, expected;
    } cases[] = {{"tap", 0, static_cast<float>(tap->Length())}, {"missing", 0, 1}, {"", 0, 1}, {"tap", 3, 3}};
    // A Duration of 0 asks for the length of the sound's first clip, and any set Duration wins
    // over it. With Start at 2 and Duration at 3, Length is 3 and End is 5, however long tap is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        AudioFX clip;
        clip.Settings.Sound = c.sound;
        clip.Duration = c.duration;
        clip.Start = 2;
        EXPECT_FLOAT_EQ(clip.Length(), c.expected);
        EXPECT_FLOAT_EQ(clip.End(), 2 + c.expected);
    }
}

TEST_F(SoundTriggersTest, AnAnimationClipEventPlaysEachClipToItsEnd_BesideTheOnesStillPlaying) {
    auto& direct = Make<PlaySoundMechanimDirect>([](PlaySoundMechanimDirect& d) {
        d.source = Engine::Ref<Engine::SoundSource>(d.GetNode().AddComponent<Engine::SoundSource>());
        d.source->SetVolume(0.5f);
    });
    // Counts the sources on the node afresh at each call, since playing can add more of them.
    const auto voices = [&] {
        std::vector<Engine::SoundSource*> out;
        direct.GetNode().GetComponents(out);
        return out;
    };
    const auto playing = [&] {
        int count = 0;
        for (Engine::SoundSource* voice : voices()) count += voice->IsPlaying() ? 1 : 0;
        return count;
    };
    direct.Play("sounds/tap");
    direct.Play("sounds/pop");
    EXPECT_EQ(playing(), 2);
    for (int i = 0; i < 8; ++i) direct.Play("sounds/tap");
    // Ten calls in all are made while the first sounds still play, but the voices stop growing at
    // MaxVoices extra ones beside the given source. The extra ones take their volume from that
    // source.
    EXPECT_EQ(playing(), static_cast<int>(PlaySoundMechanimDirect::MaxVoices) + 1);
    for (Engine::SoundSource* voice : voices()) EXPECT_FLOAT_EQ(voice->Volume(), 0.5f);
    Run(3);
    EXPECT_EQ(playing(), 0);
    direct.Play("sounds/tap");  // an ended voice is used again
    EXPECT_EQ(voices().size(), PlaySoundMechanimDirect::MaxVoices + 1);

    Engine::Log::SetQuiet(true);
    std::vector<std::string> errors;
    // The sink writes to a local list, so it has to be removed before the test returns.
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });
    direct.Play("sounds/nothing_here");
    direct.Play("");
    Engine::Log::RemoveSink(sink);
    Engine::Log::SetQuiet(false);
    // Only the missing clip is reported. An empty name is passed over without a message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("nothing_here"), std::string::npos);
}

TEST(TimelineMusicVolumeTest, TheMusicIsAtFullWithoutAClip_AtAClipsVolumeInside_AndBlendedBetween) {
    struct Case {
        std::vector<float> volumes, weights;
        float expected;
    };
    const Case cases[] = {
        {{}, {}, 1}, {{0.3f}, {0}, 1}, {{0.3f}, {1}, 0.3f}, {{0.2f}, {0.5f}, 0.55f}, {{0.2f, 0.6f}, {0.5f, 0.5f}, 0.4f},
    };
    for (const Case& c : cases) {
        TimelineBGMVolumeMixerPlayable mixer;
        // Inputs and weights are matched by position. In the last case 0.2 * 0.5 + 0.6 * 0.5 gives
        // 0.4.
        for (float volume : c.volumes) mixer.inputs.push_back({volume});
        EXPECT_FLOAT_EQ(mixer.Mix(c.weights), c.expected);
    }
}

}  // namespace
}  // namespace Dravik
