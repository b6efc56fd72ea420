// A start of the game on settings that do not load.
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/TempFolder.h"
#include "app/Game.h"
#include "base/Log.h"
#include "core/config/DataManager.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace Dravik {
namespace {

// Without its rules the game would show an empty town at level 1 and save that over the progress. The settings load
// on a thread of their own from Prepare, as the game starts, or within Start when nothing was prepared.
TEST(GameStart, RefusesSettingsThatDoNotLoadNamingFileAndFieldAndWritesNothing) {
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        // Settings an earlier start loaded would be found without reading the files again.
        Engine::Assets::Main().Clear();
        DataManager::Reset();
        const std::vector<std::filesystem::path> shipped = Engine::ContentFolders();
        Engine::Testing::TempFolder overlay, data;
        std::filesystem::create_directories(overlay / "settings");
        std::ofstream(overlay / "settings/General.json") << R"({ "class": "General", "sole": 3 })";
        std::string folders = overlay.Path().string();
        for (const auto& folder : shipped) folders += ":" + folder.string();
        Engine::Testing::ScopedEnv content("MENDWICK_CONTENT", folders.c_str());
        Engine::Log::SetQuiet(true);
        Engine::SteppedClock clock;
        Engine::Application application({.headless = true, .clock = &clock});
        if (prepared) Game::Prepare({data.Path(), "loading"});

        std::string error;
        EXPECT_FALSE(Game::Start(application, {data.Path(), "loading"}, error));
        EXPECT_NE(error.find("settings/DataManager.json: allAssets[0]: settings/General.json: sole"), std::string::npos)
            << error;
        EXPECT_TRUE(std::filesystem::is_empty(data.Path()));

        Game::Stop();
        Engine::Assets::Main().Clear();
        DataManager::Reset();
        Engine::Log::SetQuiet(false);
    }
}

// A launch that ends before the game starts, as when the window does not open, waits for the settings being read.
TEST(GameStart, StopsWhileTheSettingsAreStillBeingRead) {
    Engine::Assets::Main().Clear();
    DataManager::Reset();
    Engine::Testing::TempFolder data;
    Game::Prepare({data.Path(), "loading"});
    Game::Stop();
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    Engine::Assets::Main().Clear();
    DataManager::Reset();
}

}  // namespace
}  // namespace Dravik
