#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/tools/ExternalAppTools.h"
#include "core/tools/RegionalFixer.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "platform/AppInfo.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "statistics/Statistics.h"

namespace Dravik {

namespace {
std::unique_ptr<Engine::Preferences> preferences;
}  // namespace

Engine::Preferences& Game::Preferences() {
    if (!preferences) throw std::logic_error("the preferences are opened by Game::Start");
    return *preferences;
}

bool Game::Start(Engine::Application& application, const GameOptions& options, std::string& error) {
    try {
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        preferences =
            std::make_unique<Engine::Preferences>(Engine::DataFolder(options.dataDir), application.GetClock());
        // Before the first scene, in this order: the number culture, then what reads texts and settings.
        RegionalFixer::Init();
        Engine::AppInfo::Current().version = MENDWICK_VERSION;
        ExternalAppTools::Init();
        Language::UsePreferences(preferences.get());
        Language::Init();
        Statistics::UsePreferences(preferences.get());
        Engine::SceneLoader::LoadScene(options.firstScene);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Dravik
