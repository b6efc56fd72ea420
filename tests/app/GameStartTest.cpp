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

// Without its rules the game would show an empty town at level 1 and save that over the progress.
TEST(GameStart, RefusesSettingsThatDoNotLoadNamingFileAndFieldAndWritesNothing) {
    // Settings an earlier test loaded would be found without reading the files again.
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

}  // namespace
}  // namespace Dravik
