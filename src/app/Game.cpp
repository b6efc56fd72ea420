#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "platform/Files.h"

namespace Dravik {

bool Game::Start(Engine::Application&, const GameOptions& options, std::string& error) {
    try {
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        Engine::DataFolder(options.dataDir);
        Engine::SceneManager::Load(options.firstScene);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Dravik
