/*
 * Starts and stops coroutines on a host component and delays calls by frame time or by the game
 * clock. The delayed calls build a waiting coroutine and hand it to StartRoutineSafe, which drops
 * it when the host cannot run it.
 */
#include "core/helpers/ExRoutine.h"

#include <cmath>

#include "core/clock/Clocks.h"

namespace Dravik {

void ExRoutine::StartRoutine(Engine::Component& host, Engine::Routine routine, Engine::RoutineHandle& field) {
    // The old routine is stopped first, because overwriting the field loses its handle.
    if (field.State()) host.StopRoutine(field);
    field = host.StartRoutine(std::move(routine));
}

bool ExRoutine::StopRoutine(Engine::Component& host, Engine::RoutineHandle& field) {
    if (!field.State()) return false;
    host.StopRoutine(field);
    field = {};
    return true;
}

Engine::RoutineHandle ExRoutine::StartRoutineSafe(Engine::Component* host, Engine::Routine routine) {
    if (!host || !host->IsAlive() || !host->IsActiveAndEnabled()) return {};
    return host->StartRoutine(std::move(routine));
}

Engine::RoutineHandle ExRoutine::CallTimeout(Engine::Component* host, Action action, float seconds) {
    return StartRoutineSafe(host, WaitFrameTime(std::move(action), seconds));
}

Engine::RoutineHandle ExRoutine::CallTimeoutByClock(Engine::Component* host, Action action, float seconds) {
    return StartRoutineSafe(host, WaitGameClock(std::move(action), seconds));
}

// The action is taken by value, so the coroutine frame keeps it alive across the wait.
Engine::Routine ExRoutine::WaitFrameTime(Action action, float seconds) {
    if (seconds > 0) {
        co_await Engine::Seconds(seconds);
    } else {
        co_await Engine::NextFrame();
    }
    if (action) action();
}

Engine::Routine ExRoutine::WaitGameClock(Action action, float seconds) {
    co_await Engine::NextFrame();
    if (seconds > 0) {
        // The fraction is dropped: 2.9 waits for 2, and 0.5 makes the deadline now, so the action
        // follows at once.
        const int64_t deadline = Clocks::time() + static_cast<int64_t>(std::trunc(seconds));
        while (Clocks::time() < deadline) co_await Engine::Seconds(1);
    }
    if (action) action();
}

}  // namespace Dravik
