/*
 * Describes where a connection leads, with conditions choosing among several scenes, and finds the
 * connection to take towards a distant scene. While enabled, a connection stands in a general list
 * and in one list for each scene name it can lead to; GetConnections reads the latter.
 * PathfindNext takes the first step of a path from the settings and picks a connection registered
 * for it. Conditions are initialised on enabling and released on disabling, so their answers
 * follow that span.
 */
#include "player/scenes/SceneConnectionData.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/scene/SceneData.h"
#include "engine/scene/Scene.h"
#include "player/scenes/SceneConnectionSettings.h"

namespace Dravik {

DESCRIBE(SceneConnectionData)
DESCRIBE_NESTED(SceneConnectionData::ConditionedScene, SceneConnectionDataConditionedScene)

void SceneConnectionData::Describe(Engine::Type<SceneConnectionData>& type) {
    type.Field("sceneNameDefault", &SceneConnectionData::sceneNameDefault);
    type.Field("scenes", &SceneConnectionData::scenes);
}

void SceneConnectionData::ConditionedScene::Describe(Engine::Type<ConditionedScene>& type) {
    type.Field("Condition", &ConditionedScene::Condition);
    type.Field("SceneName", &ConditionedScene::SceneName);
}

std::string SceneConnectionData::SceneName() const {
    // List order is priority: the first entry that has no condition or a true one wins. An entry
    // without a condition therefore hides those after it and the default as well.
    for (const auto& entry : scenes)
        if (!entry.Condition || entry.Condition->IsTrue()) return entry.SceneName;
    return sceneNameDefault;
}

std::vector<std::string> SceneConnectionData::GetAllScenes(bool onlyAvailable) const {
    std::vector<std::string> names;
    // The default counts as available whatever the conditions say. With default A and entries A
    // and B, where B is locked, the result is A, B for false and just A for true.
    if (!sceneNameDefault.empty()) names.push_back(sceneNameDefault);
    for (const auto& entry : scenes) {
        if (entry.SceneName.empty() || entry.SceneName == sceneNameDefault) continue;
        if (onlyAvailable && entry.Condition && !entry.Condition->IsTrue()) continue;
        names.push_back(entry.SceneName);
    }
    return names;
}

void SceneConnectionData::OnEnable() {
    for (const auto& entry : scenes)
        if (entry.Condition) entry.Condition->Init();
    connections.emplace_back(this);
    // Locked scenes are registered too, because a condition may turn true later without the lists
    // being rebuilt.
    for (const std::string& name : GetAllScenes(false)) {
        auto list = std::find_if(scene2Connections.begin(), scene2Connections.end(),
                                 [&name](const auto& item) { return item.first == name; });
        // The insertion may move the storage, so the iterator it returns replaces the old one
        // before use.
        if (list == scene2Connections.end()) list = scene2Connections.insert(scene2Connections.end(), {name, {}});
        list->second.emplace_back(this);
    }
}

void SceneConnectionData::OnDisable() {
    // References that no longer resolve are swept out along with this one. A scene name whose list
    // becomes empty stays in place.
    auto mine = [this](const Engine::Ref<SceneConnectionData>& ref) { return ref.Raw() == this || !ref; };
    std::erase_if(connections, mine);
    for (auto& [name, list] : scene2Connections) std::erase_if(list, mine);
    for (const auto& entry : scenes)
        if (entry.Condition) entry.Condition->DeInit();
}

std::vector<SceneConnectionData*> SceneConnectionData::GetConnections(const std::string& scene) {
    std::vector<SceneConnectionData*> found;
    if (scene.empty()) return found;
    for (const auto& [name, list] : scene2Connections) {
        if (name != scene) continue;
        for (const auto& ref : list)
            if (ref) found.push_back(ref.Get());
    }
    return found;
}

SceneConnectionData* SceneConnectionData::PathfindNext(const std::string& target) {
    const Engine::Scene* main = SceneData::GetMainScene();
    const SceneConnectionSettings* settings = SceneConnectionSettings::Instance();
    if (!main || !settings) return nullptr;
    const auto path = settings->FindPath(main->Name(), target);
    if (!path || path->Scenes.empty()) return nullptr;
    const std::string& next = path->Scenes.front();
    const auto candidates = GetConnections(next);
    if (candidates.empty()) return nullptr;
    // A sole candidate is returned even if its way to the next scene is locked; conditions matter
    // just for choosing among several. When none of those is open, the first is returned, so a
    // result does not prove that the way is open.
    if (candidates.size() == 1) return candidates.front();
    for (SceneConnectionData* candidate : candidates) {
        const auto available = candidate->GetAllScenes(true);
        if (std::find(available.begin(), available.end(), next) != available.end()) return candidate;
    }
    return candidates.front();
}

}  // namespace Dravik
