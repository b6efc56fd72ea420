/*
 * Checks how Sound turns an entry of the table into playing SoundObjects: when a play is refused,
 * which sub-items are picked, how instances are limited, how sequences chain and how volume
 * reaches them. The fixture puts kTable in front of the game's content, so the ids used here are
 * the entries above the tests. Play returns null for a refused play, and most checks build on
 * that. Tests move the audio clock with Run, and entries that must play several times at one
 * moment set their minimum gap to 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "SoundTableFixture.h"
#include "base/Random.h"
#include "core/config/DataManager.h"
#include "core/requests/AudioController.h"
#include "engine/audio/SoundListener.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {
namespace {

// A small table beside the game's content: the game's clips and sound template, entries of its own.
constexpr const char* kTable = R"({
  "class": "SoundDatabase",
  "Categories": ["SFX"],
  "folders": [
    { "name": "SFX", "settings": { "Name": "SFX", "Category": "SFX", "PlaybackTemplate": "audio/game_sound" },
      "entries": [
        { "id": 0, "name": "tap", "SubItems": [ { "Clip": "sounds/tap" } ] },
        { "id": 1, "name": "steps", "SubItemPickMode": "Sequence",
          "SubItems": [ { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" }, { "Clip": "sounds/merge" } ] },
        { "id": 2, "name": "pair", "SubItems": [ { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" } ] },
        { "id": 3, "name": "odds", "SubItemPickMode": "RandomNotSameTwiceOddsEvens",
          "SubItems": [ { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" }, { "Clip": "sounds/merge" },
                        { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" } ] },
        { "id": 4, "name": "ping", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "SubItemType": "Item", "ItemModeAudioID": "pong" } ] },
        { "id": 5, "name": "pong", "MinTimeBetweenPlayCalls": 0, "SubItemPickMode": "AllSimultaneously",
          "SubItems": [ { "Clip": "sounds/pop" }, { "SubItemType": "Item", "ItemModeAudioID": "ping" } ] },
        { "id": 6, "name": "solo", "MaxInstanceCount": 1, "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/music_town" } ] },
        { "id": 7, "name": "self", "SubItemPickMode": "Disabled",
          "SubItems": [ { "SubItemType": "Item", "ItemModeAudioID": "self" }, { "Clip": "sounds/tap" } ] },
        { "id": 8, "name": "chain", "Loop": "LoopSequence", "LoopSequenceCount": 3, "SubItemPickMode": "Sequence",
          "SubItems": [ { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" } ] },
        { "id": 9, "name": "walk", "Loop": "IntroLoopOutroSequence", "SubItemPickMode": "StartLoopSequenceWithFirst",
          "SubItems": [ { "Clip": "sounds/tap" }, { "Clip": "sounds/pop" }, { "Clip": "sounds/merge" } ] },
        { "id": 10, "name": "spread", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/tap", "RandomPitch": 3, "RandomVolume": 0.2, "RandomDelay": 0.05 },
                        { "Clip": "sounds/pop", "RandomPitch": 3 } ] }
      ] }
  ]
})";

class SoundTest : public Testing::SoundTableFixture {
protected:
    SoundTest() : SoundTableFixture(kTable) {}
    void SetUp() override {
        SoundTableFixture::SetUp();
        Run(0.5);  // the audio clock away from 0, which reads as "never played"
    }
    // Picks sub-items without playing them, so neither the clock nor the gap matters. Initialize
    // comes first because the picks depend on the prepared entry, and `previous` starts at -1,
    // meaning nothing chosen yet. Just the first index of each pick is kept, and at(0) throws if a
    // rule chooses nothing.
    std::vector<int> Picks(const char* id, int count) {
        Sound* sound = Sound::GetAudioItem(id);
        sound->Initialize();
        std::vector<int> out;
        int previous = -1;
        for (int i = 0; i < count; ++i)
            out.push_back(static_cast<int>(sound->ChooseSubItems(sound->SubItemPickMode, previous).at(0)));
        return out;
    }
};

TEST_F(SoundTest, TheGapRefusesQuickRepeatsButNotScheduledPlays) {
    SoundObject* first = Sound::Play("tap");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sound.Get(), Sound::GetAudioItem("tap"));
    EXPECT_EQ(first->GetNode().Name(), "SoundObject:tap");
    Run(0.05);
    // "tap" sets no gap of its own, so the default applies: 0.05 s after the first play is too
    // soon, while 0.25 s after it is long enough.
    EXPECT_EQ(Sound::Play("tap"), nullptr);
    EXPECT_NE(Sound::PlayScheduled("tap", Engine::Audio::Now() + 0.01, {0, 0, 0}, nullptr), nullptr);
    Run(0.2);
    EXPECT_NE(Sound::Play("tap"), nullptr);
    EXPECT_EQ(Sound::Play("no such sound"), nullptr);
}

TEST_F(SoundTest, PickRules) {
    // The sequence wraps after its third sub-item, so the fourth pick is 0 again.
    EXPECT_EQ(Picks("steps", 5), (std::vector<int>{0, 1, 2, 0, 1}));
    const std::vector<int> pair = Picks("pair", 6);
    for (size_t i = 1; i < pair.size(); ++i) EXPECT_NE(pair[i], pair[i - 1]);  // two equal weights alternate
    const std::vector<int> odds = Picks("odds", 40);
    EXPECT_TRUE(odds[0] % 2 == 0 || odds[0] == 4);
    // 40 picks make 39 neighbouring pairs. At least 31 must switch between odd and even, so up to
    // 8 may keep their parity: the rule is a strong preference here, not a strict one.
    int alternations = 0;
    for (size_t i = 1; i < odds.size(); ++i) alternations += (odds[i] % 2) != (odds[i - 1] % 2);
    EXPECT_GT(alternations, 30);
    // A reference to the entry itself takes no share; one sub-item plays whatever the rule.
    Sound* self = Sound::GetAudioItem("self");
    self->Initialize();
    EXPECT_EQ(self->SubItems[0].SummedProbability, -1);
    // Disabled chooses nothing, even though the entry also holds a playable clip.
    EXPECT_TRUE(self->ChooseSubItems(self->SubItemPickMode, self->lastChosen).empty());
}

TEST_F(SoundTest, SpreadsAndPicksDrawFromTheSeedButLeaveTheGamesDrawsAlone) {
    auto gameDraws = [] {
        std::vector<uint32_t> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(Engine::Random::Shared().NextU32());
        return draws;
    };
    auto pitches = [] {
        std::vector<float> played;
        // The entry's gap is 0, so six plays fit into one moment. Refused plays are skipped, which
        // is why the size is checked before front and back are read.
        for (int i = 0; i < 6; ++i)
            if (SoundObject* sound = Sound::Play("spread")) played.push_back(sound->Primary().Pitch());
        return played;
    };
    Engine::Random::SeedAll(21);
    // The eight shared draws right after seeding are the yardstick. The seed is set again before
    // the sounds play, so the same eight must follow them.
    const std::vector<uint32_t> silent = gameDraws();
    Engine::Random::SeedAll(21);
    const std::vector<float> first = pitches();
    EXPECT_EQ(gameDraws(), silent) << "a sound played moved the draws of the board and the shops";
    ASSERT_EQ(first.size(), 6u);
    EXPECT_NE(first.front(), first.back()) << "the pitch spreads";
    Engine::Random::SeedAll(21);
    EXPECT_EQ(pitches(), first) << "the same seed plays the same pitches";
}

TEST_F(SoundTest, EntriesThatReachThemselvesPlayOnceRoundTheChain) {
    // Both entries have a gap of 0, so it is not the gap that ends the circle: "ping" is refused
    // inside "pong" because it is already playing. Without that rule the two would call each other
    // endlessly.
    SoundObject* played = Sound::Play("ping");
    ASSERT_NE(played, nullptr);  // ping -> pong -> (pop, ping: already playing)
    EXPECT_EQ(Sound::GetAudioItem("ping")->GetPlayingSoundObjects().size(), 1u);
    EXPECT_NE(Sound::Play("pong"), nullptr);
}

TEST_F(SoundTest, TheInstanceLimitFadesTheOldestAndStopsAnExcessAtOnce) {
    SoundObject* a = Sound::Play("solo");
    // The short runs give the three plays different start times, by which they are told apart
    // below.
    Run(0.02);
    SoundObject* b = Sound::Play("solo");
    EXPECT_TRUE(a->IsFadingOut());
    Run(0.02);
    // Read before the third play: if that play reuses the object of `a`, the start time found
    // there afterwards would be the new one.
    const double fadingSince = a->StartedAt();
    SoundObject* third = Sound::Play("solo");
    ASSERT_NE(third, nullptr);
    // The fading one was stopped at once (its object may come back from the pool as the third).
    const auto playing = Sound::GetAudioItem("solo")->GetPlayingSoundObjects();
    // The limit is 1, yet two objects remain, `b` and the third. The excess is met by cutting the
    // one already fading, and `b` goes on at full strength.
    EXPECT_EQ(playing.size(), 2u);
    for (SoundObject* object : playing) EXPECT_NE(object->StartedAt(), fadingSince);
    EXPECT_TRUE(b->IsPlaying() && !b->IsFadingOut());
}

TEST_F(SoundTest, SequencesChainTheirItemsAndHoldOnTheirLoop) {
    // Held by a Ref because the object is looked at again after time has passed, when a finished
    // sound may be gone.
    Engine::Ref<SoundObject> chain(Sound::Play("chain"));
    ASSERT_TRUE(chain);
    Run(0.3);
    // LoopSequenceCount counts items and not rounds: with two sub-items in sequence, three items
    // are tap, pop, tap.
    EXPECT_EQ(chain->SequencePlayed(), 3);  // items shorter than the lead time chain at once
    Run(1.5);
    EXPECT_TRUE(Sound::GetAudioItem("chain")->GetPlayingSoundObjects().empty());
    SoundObject* walk = Sound::Play("walk");
    ASSERT_NE(walk, nullptr);
    Run(2);
    EXPECT_EQ(walk->SequencePlayed(), 2);  // the step loops
    EXPECT_TRUE(walk->IsPlaying());
    // After 2 s the count still stands at 2, so the loop holds until it is told to finish; the
    // outro then follows as the third item and the sound ends by itself.
    walk->FinishSequence();
    Run(0.2);
    EXPECT_EQ(walk->SequencePlayed(), 3);
    Run(2);
    EXPECT_TRUE(Sound::GetAudioItem("walk")->GetPlayingSoundObjects().empty());
}

TEST_F(SoundTest, CategoryVolumeMasterAndMuteReachPlayingSounds) {
    SoundObject* object = Sound::Play("solo");
    ASSERT_NE(object, nullptr);
    Run(0.05);
    EXPECT_NEAR(object->Primary().Volume(), 1.0f, 1e-4f);
    Sound::SetCategoryVolume("SFX", 0.5f);
    // The set volume is bent by a power of 1.6 on its way to the source: 0.5 becomes about 0.33.
    // GetCategoryVolume still returns the plain 0.5.
    EXPECT_NEAR(object->Primary().Volume(), std::pow(0.5f, 1.6f), 1e-4f);
    EXPECT_FLOAT_EQ(Sound::GetCategoryVolume("SFX"), 0.5f);
    EXPECT_EQ(Sound::GetCategoryVolume("Nope"), 0);
    Sound::SoundMuted(true);
    EXPECT_EQ(object->Primary().Volume(), 0);
    Sound::SoundMuted(false);
    Sound::SetCategoryVolume("SFX", 0);
    EXPECT_EQ(object->Primary().Volume(), 0);
    EXPECT_EQ(Sound::Play("tap"), nullptr);  // a silent category refuses new plays
    Sound::SetCategoryVolume("SFX", 1);
    Run(0.2);
    // The request goes through AudioController and still reaches the table, because the fixture
    // made Sound serve the game's audio requests.
    AudioController::Play("tap");
    EXPECT_EQ(Sound::GetAudioItem("tap")->GetPlayingSoundObjects().size(), 1u);
    EXPECT_TRUE(Sound::Stop("tap", 0));
}

}  // namespace
}  // namespace Dravik
