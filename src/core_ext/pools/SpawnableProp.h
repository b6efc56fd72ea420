#pragma once
// The base of objects that a spawn pool hands out: tutorial pointers, flying item particles.
#include <functional>

#include "base/Ref.h"
#include "engine/pools/SpawnListener.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Remembers the pool that spawned it and gives itself back; a one-shot handler runs before it goes. An object
/// that no pool spawned is only deactivated by Despawn.
class SpawnableProp : public Engine::Component, public Engine::SpawnListener {
    DESCRIBED(SpawnableProp, Engine::Component)

public:
    using EventHandler = std::function<void()>;

    void OnSpawned(Engine::SpawnPool& spawnPool) override { pool = Engine::Ref<Engine::SpawnPool>(&spawnPool); }
    void OnDespawned() override {}
    /// Runs and clears the handler, then goes back to its pool.
    virtual void Despawn();
    /// Runs DurationRoutine to its end, then despawns.
    virtual Engine::Routine ExpireRoutine();
    /// The prop's lifetime: one frame here; subclasses last longer.
    virtual Engine::Routine DurationRoutine();

    Engine::SpawnPool* Pool() const { return pool.Get(); }

    EventHandler onDespawn;

private:
    Engine::Ref<Engine::SpawnPool> pool;
};

}  // namespace Dravik
