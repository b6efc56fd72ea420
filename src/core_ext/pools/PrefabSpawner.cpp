/*
 * Puts a copy of a template under this node when the component is enabled, at once or after a
 * delay. Spawn takes the copy from the pool or instantiates it, places it, then optionally hands
 * it to another parent and keeps it following. The instance reference ties the steps together: it
 * blocks a second spawn, ends the following and tells OnDisable what to give back.
 */
#include "core_ext/pools/PrefabSpawner.h"

#include "base/Describe.h"
#include "engine/assets/Assets.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(PrefabSpawner)

void PrefabSpawner::Describe(Engine::Type<PrefabSpawner>& type) {
    type.Field("Prefab", &PrefabSpawner::Prefab);
    type.Field("PrefabObject", &PrefabSpawner::PrefabObject);
    type.Field("Position", &PrefabSpawner::Position);
    type.Field("KeepPrefabRotation", &PrefabSpawner::KeepPrefabRotation);
    type.Field("ReparentTo", &PrefabSpawner::ReparentTo);
    type.Field("AttachToOriginalPosition", &PrefabSpawner::AttachToOriginalPosition);
    type.Field("DespawnOnDisable", &PrefabSpawner::DespawnOnDisable);
    type.Field("SpawnDelay", &PrefabSpawner::SpawnDelay);
    type.Field("PopAnimation", &PrefabSpawner::PopAnimation);
    type.Method("Spawn", &PrefabSpawner::Spawn);
}

constexpr std::string_view kPoolName = "PrefabSpawner";

void PrefabSpawner::OnEnable() {
    if (SpawnDelay > 0) {
        StartRoutine(SpawnAfter(SpawnDelay));
    } else {
        Spawn();
    }
}

void PrefabSpawner::OnDisable() {
    // Cancels a delayed spawn that is still waiting, so that no copy appears after the disable.
    StopAllRoutines();
    if (!DespawnOnDisable || !instance) return;
    if (Engine::SpawnPool* pool = Engine::SpawnPool::Find(kPoolName)) {
        // A copy the pool no longer counts as spawned is not given back again; its reference is
        // dropped either way, so the next enable can spawn anew.
        if (pool->IsSpawned(*instance)) pool->Despawn(*instance);
        instance.Reset();
    }
}

Engine::Routine PrefabSpawner::SpawnAfter(float seconds) {
    Engine::Seconds delay(seconds);
    co_await delay;
    Spawn();
}

const Engine::Node& PrefabSpawner::Template() const {
    // A scene object takes precedence over the prefab path.
    if (PrefabObject) return *PrefabObject;
    if (Prefab.empty()) throw Engine::ContentError(GetNode().Path() + ": PrefabSpawner: Prefab: no template");
    return Engine::Assets::Main().Prefab(Prefab);
}

void PrefabSpawner::Spawn() {
    if (instance) return;
    const Engine::Node& original = Template();
    Engine::Node* node = nullptr;
    if (DespawnOnDisable) {
        node =
            Engine::SpawnPool::Named(kPoolName).Spawn(original, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), &GetNode());
    } else {
        node = Engine::World::Main().Instantiate(original, &GetNode());
    }
    node->SetParent(&GetNode(), false);
    // Set while the node is still a child of this one, so Position is in the spawner's space even
    // when ReparentTo moves the node afterwards.
    node->SetLocalPosition(Position);
    node->SetLocalScale(Engine::Vec3(1));
    node->SetLocalRotation(KeepPrefabRotation ? original.LocalRotation() : Engine::Quat(1, 0, 0, 0));
    instance = Engine::Ref<Engine::Node>(node);
    if (ReparentTo && ReparentTo.Get() != &GetNode()) {
        node->SetParent(ReparentTo.Get(), true);
        if (AttachToOriginalPosition) StartRoutine(FollowSpawner());
    }
    if (PopAnimation && popAnimation) popAnimation(*node);
    node->SetActive(true);
}

Engine::Routine PrefabSpawner::FollowSpawner() {
    while (instance) {
        Engine::EndOfFrame frameEnd;
        co_await frameEnd;
        // The copy may have gone during the wait, hence the second check.
        if (instance) instance->SetWorldPosition(GetNode().TransformPoint(Position));
    }
}

}  // namespace Dravik
