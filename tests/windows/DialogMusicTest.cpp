/*
 * Opens dialogs with and without a sound record over background music and checks by name which
 * piece is left playing. The sound table, the preferences and the sound manager are set up before
 * the interface, and time is run after each change so that one piece can fade out and the next
 * take over. Closing the dialog must bring the first piece back.
 */
#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "../visuals/SoundTableFixture.h"
#include "effects/sound/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"
#include "platform/Preferences.h"
#include "visuals/sound/SoundObject.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {
namespace {

// Both entries play the same clip, so the tests tell the pieces apart by entry name, not by what
// is heard.
constexpr const char* kTable = R"({
  "class": "SoundDatabase",
  "Categories": ["SFX", "Music"],
  "folders": [
    { "name": "Music", "settings": { "Name": "Music", "Category": "Music", "PlaybackTemplate": "audio/game_sound" },
      "entries": [
        { "id": 10, "name": "town", "Loop": "LoopSubitem", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/music_town" } ] },
        { "id": 11, "name": "shop", "Loop": "LoopSubitem", "MinTimeBetweenPlayCalls": 0,
          "SubItems": [ { "Clip": "sounds/music_town" } ] }
      ] }
  ]
})";

/// The dialog window over the town's music.
class DialogMusicTest : public Testing::SoundTableFixture {
protected:
    DialogMusicTest() : SoundTableFixture(kTable) {}
    void SetUp() override {
        SoundTableFixture::SetUp();
        GUIManager::ResetStatics();
        preferences = std::make_unique<Engine::Preferences>(data.Path(), clock);
        // The manager gets a bare pointer and the fixture keeps ownership. This comes before the
        // manager is created, so it starts with the test's preferences.
        SoundManager::UsePreferences(preferences.get());
        scene->CreateRoot("Sounds")->AddComponent<SoundManager>();
        Engine::Node* gui = scene->CreateRoot("GUI");
        gui->SetActive(false);
        gui->AddComponent<Engine::RectTransform>();
        gui->AddComponent<Engine::Canvas>();
        gui->AddComponent<GUIManager>();
        Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("dialogs/dialog"), gui);
        gui->SetActive(true);
        Run(0.1);
    }
    void TearDown() override {
        // The static pointer is taken back before the preferences it points to are destroyed with
        // the fixture.
        SoundManager::UsePreferences(nullptr);
        SoundTableFixture::TearDown();
        GUIManager::ResetStatics();
    }
    // An empty name leaves the sound record out altogether, which is the case of a dialog that has
    // no music of its own. The label is there either way, so the dialog has something to show.
    static void Show(const std::string& music) {
        UIDialog::Records records{std::make_shared<UIDialog::Label>()};
        if (!music.empty()) {
            auto sound = std::make_shared<UIDialog::Sound>();
            sound->SoundId = music;
            records.push_back(sound);
        }
        UIDialog::Show("t", records);
    }
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        // During a change the old piece is still listed while it fades, so it is skipped;
        // otherwise both names would turn up.
        for (SoundObject* object : SoundManager::GetCurrentMusic())
            if (!object->IsFadingOut()) names.push_back(object->sound->Name());
        return names;
    }

    // Members are destroyed in reverse order, so the preferences go while their folder still
    // exists.
    Engine::Testing::TempFolder data;
    std::unique_ptr<Engine::Preferences> preferences;
};

TEST_F(DialogMusicTest, ADialogPlaysItsOwnMusicAlsoWhenItReplacesAnother) {
    const std::vector<std::string> town{"town"}, shop{"shop"};
    EXPECT_EQ(Playing(), town);
    // A dialog without music leaves the town's piece alone.
    Show("");
    Run(1);
    EXPECT_EQ(Playing(), town);
    Show("shop");
    Run(1);
    EXPECT_EQ(Playing(), shop);
    // The reused music line takes the new dialog's music, not the one it played before.
    Show("town");
    Run(1);
    Show("shop");
    Run(1);
    EXPECT_EQ(Playing(), shop);
    // Closing ends the dialog's claim on the music, and the piece from before the first dialog
    // returns.
    WindowBase::GetElement<UIDialog>()->CloseNow();
    Run(1);
    EXPECT_EQ(Playing(), town);
}

}  // namespace
}  // namespace Dravik
