#pragma once
// Places one instance of a template under itself, optionally from a pool and after a delay.
#include <functional>
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Spawns its template when enabled (after SpawnDelay seconds), at most one instance at a time. With
/// DespawnOnDisable the instance comes from the pool "PrefabSpawner" and goes back to it on every disable;
/// otherwise it is a plain copy that stays. An unknown prefab is a ContentError, logged by the hook.
class PrefabSpawner : public Engine::Component {
    DESCRIBED(PrefabSpawner, Engine::Component)

public:
    void Spawn();
    Engine::Node* Instance() const { return instance.Get(); }

    /// The template: a prefab path ("fx/star"), or a scene object in PrefabObject.
    std::string Prefab;
    Engine::Ref<Engine::Node> PrefabObject;
    Engine::Vec3 Position{0};
    bool KeepPrefabRotation = true;
    Engine::Ref<Engine::Node> ReparentTo;
    bool AttachToOriginalPosition = false;
    bool DespawnOnDisable = false;
    float SpawnDelay = 0;
    bool PopAnimation = false;

    /// The standard pop-in of a new instance; the visuals fill it at start-up.
    static inline std::function<void(Engine::Node&)> popAnimation;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Engine::Node& Template() const;
    Engine::Routine SpawnAfter(float seconds);
    Engine::Routine FollowSpawner();

    Engine::Ref<Engine::Node> instance;
};

}  // namespace Dravik
