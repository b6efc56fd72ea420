/*
 * Runs the sound manager on a small sound table and checks its switches, its music changes and its
 * category volumes. The preferences live in a file in a temporary folder, which lets a test seed
 * them before Start creates the manager and read them back through a second store as a new launch
 * would. The manager's switches and volumes are reached through static calls, so the fixture hands
 * it the store before a test and takes it away afterwards.
 */
#include "effects/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/TempFolder.h"
#include "../visuals/SoundTableFixture.h"
#include "core/config/DataManager.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/Node.h"
#include "platform/Preferences.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {
namespace {

// Effects and two looping tracks, made of the game's own clips.
constexpr const char* kTable = R"({
  "class": "SoundDatabase",
  "Categories": ["SFX", "Music"],
  "folders": [
    { "name": "SFX", "settings": { "Name": "SFX", "Category": "SFX", "PlaybackTemplate": "audio/game_sound" },
      "entries": [ { "id": 0, "name": "tap", "SubItems": [ { "Clip": "sounds/tap" } ] },
                   { "id": 1, "name": "pop", "SubItems": [ { "Clip": "sounds/pop" } ] } ] },
    { "name": "Music", "settings": { "Name": "Music", "Category": "Music", "PlaybackTemplate": "audio/game_sound" },
      "entries": [
        { "id": 10, "name": "town", "Loop": "LoopSubitem", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/music_town", "FadeOut": 0.2 } ] },
        { "id": 11, "name": "shop", "Loop": "LoopSubitem", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/music_town" } ] }
      ] }
  ]
})";

// Owns the preferences that the manager only points to. The manager component itself belongs to
// the scene, and a test gets one by calling Start.
class SoundManagerTest : public Testing::SoundTableFixture {
protected:
    SoundManagerTest() : SoundTableFixture(kTable) {}
    void SetUp() override {
        SoundTableFixture::SetUp();
        preferences = std::make_unique<Engine::Preferences>(data.Path(), clock);
        SoundManager::UsePreferences(preferences.get());
    }
    // The manager must let go of the preferences here, because the fixture destroys them right
    // after the test and the static pointer would outlive them.
    void TearDown() override {
        SoundManager::UsePreferences(nullptr);
        SoundTableFixture::TearDown();
    }
    // Creating the manager is left to the test, so that stored switches can be written first. The
    // short run gives the component time to start, read them and begin the music.
    SoundManager& Start() {
        manager = scene->CreateRoot("Sounds")->AddComponent<SoundManager>();
        Run(0.05);
        return *manager;
    }
    // Tracks that are fading out are left out, so in the middle of a cross-fade this names only
    // the incoming one.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (SoundObject* object : SoundManager::GetCurrentMusic())
            if (!object->IsFadingOut()) names.push_back(object->sound->Name());
        return names;
    }
    // What a fresh store reads from the file, as on the next launch.
    int64_t Stored(const char* key) { return Engine::Preferences(data.Path(), clock).GetInt(key, -1); }

    Engine::Testing::TempFolder data;
    std::unique_ptr<Engine::Preferences> preferences;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FirstLaunchWritesBothSwitchesOnAndStartsTheFirstTrack) {
    Start();
    // Stored gives -1 for a key that isn't in the file, so a 1 here proves that the manager wrote
    // the default and didn't just assume it.
    EXPECT_EQ(Stored("SFX"), 1);
    EXPECT_EQ(Stored("Music"), 1);
    EXPECT_TRUE(SoundManager::sfx());
    EXPECT_TRUE(SoundManager::music());
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
}

TEST_F(SoundManagerTest, StoredSwitchesAreReadAndChangesPersist) {
    // Both switches are off before the manager exists, so it must come up silent. Turning music on
    // later then has to start the default track, since none was started at launch.
    preferences->SetInt("SFX", 0);
    preferences->SetInt("Music", 0);
    Start();
    EXPECT_FALSE(SoundManager::sfx());
    EXPECT_FALSE(SoundManager::music());
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Sound::GetCategoryVolume("SFX"), 0);
    SoundManager::ToggleSound(true);
    EXPECT_EQ(Stored("SFX"), 1);
    EXPECT_EQ(Sound::GetCategoryVolume("SFX"), 1);
    SoundManager::ToggleMusic(true);
    EXPECT_EQ(Stored("Music"), 1);
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
}

TEST_F(SoundManagerTest, TurningMusicOffSilencesTheCategoryASecondLaterUnlessTurnedBackOn) {
    Start().ChangeMusic("shop");
    Run(0.6);
    EXPECT_EQ(Playing(), std::vector<std::string>{"shop"});
    SoundManager::ToggleMusic(false);
    // The choice is saved at once, although the category's volume follows only about a second
    // later. It is still 1 after 0.5 seconds and 0 after 1.1.
    EXPECT_EQ(Stored("Music"), 0);
    Run(0.5);
    EXPECT_EQ(Sound::GetCategoryVolume("Music"), 1);
    Run(0.6);
    EXPECT_EQ(Sound::GetCategoryVolume("Music"), 0);

    // Back on: the window's track does not play along with the default one.
    SoundManager::ToggleMusic(true);
    EXPECT_EQ(Sound::GetCategoryVolume("Music"), 1);
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
    // Turned back on halfway through the delay, the pending silence has to be dropped. The run of
    // one second goes past the moment when it would have struck, 1.5 seconds after the switch went
    // off.
    SoundManager::ToggleMusic(false);
    Run(0.5);
    SoundManager::ToggleMusic(true);
    Run(1);
    EXPECT_EQ(Sound::GetCategoryVolume("Music"), 1);
}

TEST_F(SoundManagerTest, ChangeMusicCrossFadesAndWinsBackATrackOnItsWayOut) {
    SoundManager& sounds = Start();
    sounds.ChangeMusic("shop");
    EXPECT_EQ(Playing(), std::vector<std::string>{"shop"});
    Run(0.2);
    sounds.ChangeMusic();  // the town track, halfway out
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
    // One play, not two: the track that was fading out is brought back instead of being started a
    // second time beside itself.
    EXPECT_EQ(Sound::GetAudioItem("town")->GetPlayingSoundObjects().size(), 1u);
    Run(0.7);
    EXPECT_EQ(SoundManager::GetCurrentMusic().size(), 1u);

    // An unknown name leaves the current track playing.
    sounds.ChangeMusic("no such track");
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
    SoundManager::ToggleMusic(false);
    // With music off the request starts nothing and isn't kept for later either, as the default
    // track is what plays when the switch goes on again.
    sounds.ChangeMusic("shop");
    EXPECT_TRUE(Sound::GetAudioItem("shop")->GetPlayingSoundObjects().empty());
    SoundManager::ToggleMusic(true);
    EXPECT_EQ(Playing(), std::vector<std::string>{"town"});
}

TEST_F(SoundManagerTest, ForceMuteAndMuffleMoveOnlyTheirCategory) {
    Start();
    SoundManager::ForceMute(true);
    EXPECT_EQ(Sound::GetCategoryVolume("SFX"), 0);
    // Lifting the mute goes back to what the switch says. That gives 1 while effects are on and, a
    // few lines below, 0 after ToggleSound(false).
    SoundManager::ForceMute(false);
    EXPECT_EQ(Sound::GetCategoryVolume("SFX"), 1);
    SoundManager::ToggleSound(false);
    SoundManager::ForceMute(false);
    EXPECT_EQ(Sound::GetCategoryVolume("SFX"), 0);
    // A volume above 1 is cut to 1, and one within range is taken as it is.
    SoundManager::MuffleMusic(3);
    EXPECT_EQ(Sound::GetCategoryVolume("Music"), 1);
    SoundManager::MuffleMusic(0.3f);
    EXPECT_FLOAT_EQ(Sound::GetCategoryVolume("Music"), 0.3f);
}

TEST_F(SoundManagerTest, EntitySoundsPlayEveryMatchingRecordAtTheView) {
    Start();
    Engine::Node* view = scene->CreateRoot("House");
    view->SetLocalPosition({3, 1, 0});
    // Two of the three records carry id 5, so the call for 5 plays both tap and pop and passes
    // over the record for 6.
    const std::vector<SoundManager::EntitySound> table{
        {.id = 5, .soundID = "tap"}, {.id = 6, .soundID = "pop"}, {.id = 5, .soundID = "pop"}};
    // Without a view nothing plays at all, rather than playing at some default place.
    SoundManager::PlayEntitySounds(table, 5, nullptr);
    EXPECT_TRUE(Sound::GetPlayingSoundObjectsInCategory("SFX").empty());
    SoundManager::PlayEntitySounds(table, 5, view);
    const std::vector<SoundObject*> played = Sound::GetPlayingSoundObjectsInCategory("SFX");
    ASSERT_EQ(played.size(), 2u);
    for (SoundObject* object : played) EXPECT_EQ(object->GetNode().Parent(), view);
}

}  // namespace
}  // namespace Dravik
