#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Files.h"

namespace Dravik {

bool Game::Start(Engine::Application&, const GameOptions& options, std::string& error) {
    try {
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        Engine::DataFolder(options.dataDir);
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
