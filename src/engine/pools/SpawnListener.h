#pragma once
// What a pooled object hears from its pool.
namespace Engine {

class SpawnPool;

/// Implemented by components of pooled objects: the pool tells them each time it spawns the object (after waking
/// it) and each time it takes it back (after putting it to sleep). A listener that throws is logged.
class SpawnListener {
public:
    virtual ~SpawnListener() = default;
    virtual void OnSpawned(SpawnPool& pool) = 0;
    virtual void OnDespawned() = 0;
};

}  // namespace Engine
