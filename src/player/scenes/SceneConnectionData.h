#pragma once
// A way out of a scene, toward one of the scenes it names.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/conditions/ICondition.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Names the scenes it leads to, each possibly behind a condition; the first that holds is where it leads, else
/// `sceneNameDefault`. The enabled ones are registered by the scenes they name, so that the way toward a scene can
/// be found from the main scene.
class SceneConnectionData : public Engine::Component {
    DESCRIBED(SceneConnectionData, Engine::Component)

public:
    struct ConditionedScene {
        DESCRIBED_STRUCT(ConditionedScene)
        std::shared_ptr<ICondition> Condition;
        std::string SceneName;
    };

    std::string SceneName() const;
    /// `sceneNameDefault` first, then each other named scene once; with `onlyAvailable` only those whose condition
    /// holds or is absent.
    std::vector<std::string> GetAllScenes(bool onlyAvailable) const;
    static std::vector<SceneConnectionData*> GetConnections(const std::string& scene);
    /// The connection of the main scene through which the way toward `target` goes, or none.
    static SceneConnectionData* PathfindNext(const std::string& target);
    static const std::vector<Engine::Ref<SceneConnectionData>>& Connections() { return connections; }

    std::string sceneNameDefault;
    std::vector<ConditionedScene> scenes;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Engine::Ref<SceneConnectionData>> connections;
    static inline std::vector<std::pair<std::string, std::vector<Engine::Ref<SceneConnectionData>>>> scene2Connections;
};

}  // namespace Dravik
