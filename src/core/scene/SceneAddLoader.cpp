/*
 * Ties a list of extra scenes to the lifetime of one component. The list is described as data,
 * OnCreate walks it to load scenes additively, and OnDestroy walks it again to unload the marked
 * ones.
 */
#include "core/scene/SceneAddLoader.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(SceneAddLoader)
DESCRIBE_NESTED(SceneAddLoader::LoadInfo, SceneAddLoaderLoadInfo)

void SceneAddLoader::Describe(Engine::Type<SceneAddLoader>& type) { type.Field("Scenes", &SceneAddLoader::Scenes); }

void SceneAddLoader::LoadInfo::Describe(Engine::Type<LoadInfo>& type) {
    type.Field("Name", &LoadInfo::Name).Required();
    type.Field("IsAsync", &LoadInfo::IsAsync);
    type.Field("AutoUnload", &LoadInfo::AutoUnload);
}

void SceneAddLoader::OnCreate() {
    for (const auto& info : Scenes) {
        // A name listed twice with an immediate load is skipped the second time, because the first
        // pass already made the scene findable.
        if (Engine::World::Main().FindScene(info.Name)) continue;
        Engine::Guard("SceneAddLoader " + info.Name, [&] {
            if (info.IsAsync) {
                loads.push_back(Engine::SceneManager::LoadOverFrames(info.Name, Engine::SceneMode::Additive));
            } else {
                Engine::SceneManager::Load(info.Name, Engine::SceneMode::Additive);
            }
        });
    }
}

void SceneAddLoader::OnDestroy() {
    for (const auto& info : Scenes) {
        if (!info.AutoUnload) continue;
        // The lookup is by name, so a marked scene that was already there before OnCreate is
        // unloaded too.
        if (Engine::Scene* scene = Engine::World::Main().FindScene(info.Name))
            Engine::World::Main().UnloadScene(*scene);
    }
}

}  // namespace Dravik
