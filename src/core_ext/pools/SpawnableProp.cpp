/*
 * Retires a prop: its handler runs, then the node returns to its pool, or is switched off when it
 * has none.
 */
#include "core_ext/pools/SpawnableProp.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(SpawnableProp)

void SpawnableProp::Describe(Engine::Type<SpawnableProp>&) {}

void SpawnableProp::Despawn() {
    if (onDespawn) {
        // Moved out and cleared before the call, so a handler that calls Despawn again is not run
        // twice.
        EventHandler handler = std::move(onDespawn);
        onDespawn = nullptr;
        handler();
    }
    if (pool && pool->IsSpawned(GetNode())) {
        pool->Despawn(GetNode());
    } else if (!pool) {
        GetNode().SetActive(false);
    }
}

Engine::Routine SpawnableProp::ExpireRoutine() {
    Engine::RoutineHandle lifetime = StartRoutine(DurationRoutine());
    Engine::WaitFor lasting(lifetime);
    co_await lasting;
    Despawn();
}

Engine::Routine SpawnableProp::DurationRoutine() {
    Engine::NextFrame frame;
    co_await frame;
}

}  // namespace Dravik
