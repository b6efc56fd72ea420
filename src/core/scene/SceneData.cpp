/*
 * Keeps a static registry from scene name to the enabled component of that scene, plus one main
 * instance. Enabling adds an entry and may claim the empty main slot; disabling removes the entry
 * and passes the slot on. Both update the shared state before raising their events, so listeners
 * see the new state. Lookups and writes go through the registry and accept a missing instance.
 */
#include "core/scene/SceneData.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/Scene.h"

namespace Dravik {

DESCRIBE(SceneData)

void SceneData::Describe(Engine::Type<SceneData>& type) {
    type.Field("key", &SceneData::key);
    type.Field("serializedData", &SceneData::serializedData);
    type.Field("serializeOnSceneSave", &SceneData::serializeOnSceneSave);
}

namespace {
// A node without a scene yields an empty name, which is then registered like any other.
std::string ScenePath(const SceneData& data) {
    const Engine::Scene* scene = data.GetNode().GetScene();
    return scene ? scene->Name() : std::string();
}
}  // namespace

void SceneData::OnEnable() {
    const std::string path = ScenePath(*this);
    // The check comes before any change, so a rejected duplicate leaves the registry and the main
    // instance as they were and raises no event.
    for (const auto& [registered, data] : scene2data) {
        if (registered == path) {
            throw std::runtime_error(fmt::format("SceneData: the scene {} has a second SceneData", path));
        }
    }
    scene2data.emplace_back(path, Engine::Ref<SceneData>(this));
    if (!instanceMain) {
        instanceMain = Engine::Ref<SceneData>(this);
        OnInstanceMainChanged.Raise(this);
    }
    OnInstanceEnabled.Raise(this);
}

void SceneData::OnDisable() {
    const std::string path = ScenePath(*this);
    // Erasing first keeps this instance from being chosen again as its own successor below.
    scene2data.erase(
        std::remove_if(scene2data.begin(), scene2data.end(), [&](const auto& entry) { return entry.first == path; }),
        scene2data.end());
    if (instanceMain.Get() == this) {
        instanceMain.Reset();
        // The registry keeps the order of enabling, so the earliest enabled instance still alive
        // takes over. With none left, listeners receive null.
        for (const auto& [registered, data] : scene2data) {
            if (data) {
                instanceMain = data;
                break;
            }
        }
        OnInstanceMainChanged.Raise(instanceMain.Get());
    }
    OnInstanceDisabled.Raise(this);
}

SceneData* SceneData::InstanceGet(const Engine::Scene& scene) {
    for (const auto& [path, data] : scene2data) {
        if (path == scene.Name()) return data.Get();
    }
    return nullptr;
}

std::vector<SceneData*> SceneData::InstanceGetAll() {
    std::vector<SceneData*> all;
    for (const auto& [path, data] : scene2data) {
        if (data) all.push_back(data.Get());
    }
    return all;
}

// The pointer leads into the component itself, so it must not be kept beyond the component's life.
const std::string* SceneData::GetKey(const SceneData* data) { return data && data->IsAlive() ? &data->key : nullptr; }

Engine::Scene* SceneData::GetMainScene() {
    SceneData* main = InstanceMain();
    return main ? main->GetNode().GetScene() : nullptr;
}

bool SceneData::Set(SceneData* data, std::string key, Engine::JsonValue value) {
    if (!data || !data->IsAlive()) return false;
    data->serializedData.Set(std::move(key), std::move(value));
    return true;
}

void SceneData::ResetStatics() {
    scene2data.clear();
    instanceMain.Reset();
}

}  // namespace Dravik
