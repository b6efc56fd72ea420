#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core/tools/ExternalAppTools.h"
#include "core/tools/RegionalFixer.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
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
        StartCoreRuntime();
        Engine::SceneManager::Load(options.firstScene);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void Game::StartCoreRuntime() {
    Delay::Init();
    // The game clock and the call queue run first in every frame, in every scene, for the whole run.
    Engine::Node* core = Engine::World::Main().Persistent().CreateRoot("Core");
    core->AddComponent<Clocks>();
    core->AddComponent<Delay>();
}

}  // namespace Dravik
