#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core/tools/ExternalAppTools.h"
#include "core/tools/RegionalFixer.h"
#include "core_ext/localization/Language.h"
#include "core_ext/pools/EffectsImplementation.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "gui/backgrounds/QueueConditionWindows.h"
#include "gui/windows/WindowBase.h"
#include "platform/AppInfo.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Window.h"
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
        Engine::AppInfo::Current().version = MENDWICK_VERSION;
        // Going to the background minimises the window, when there is one.
        Engine::DesktopDevice::minimise = [] {
            Engine::Application* running = Engine::Application::Current();
            if (running && running->GetWindow()) running->GetWindow()->Minimise();
        };
        Language::UsePreferences(preferences.get());
        Statistics::UsePreferences(preferences.get());
        // Before the first scene. The number culture goes first: the others read texts and settings.
        Engine::SceneManager::AddBeforeFirstScene("RegionalFixer", [] { RegionalFixer::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("ExternalAppTools", [] { ExternalAppTools::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("Language", [] { Language::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("EffectsImplementation", [] { EffectsImplementation::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("CoreRuntime", [] { StartCoreRuntime(); });
        Engine::SceneManager::AddBeforeFirstScene("QueueConditionWindows", [] {
            // Queued windows and rewards wait until no window is open.
            Delay::Condition::Defaults()->push_back(std::make_shared<QueueConditionWindows>());
        });
        Engine::SceneManager::AddAfterFirstScene("WindowBase", [] { WindowBase::ReInit(); });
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
