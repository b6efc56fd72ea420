#pragma once
// Loads further scenes beside the current one.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace Dravik {

/// When created, loads each listed scene that is not loaded yet; when destroyed, unloads those marked to go with
/// it. A scene that does not load is logged and the others still load.
class SceneAddLoader : public Engine::Component {
    DESCRIBED(SceneAddLoader, Engine::Component)

public:
    struct LoadInfo {
        DESCRIBED_STRUCT(LoadInfo)

    public:
        std::string Name;
        /// Over frames rather than at once.
        bool IsAsync = false;
        bool AutoUnload = false;
    };

    std::vector<LoadInfo> Scenes;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Engine::SceneLoad> loads;
};

}  // namespace Dravik
