#pragma once
// Starting, replacing and stopping routines kept in a caller's handle field, and delayed calls.
#include <functional>
#include <memory>
#include <optional>

#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Routine helpers on a host component. A routine ends when its host's object is deactivated or destroyed; the
/// helpers that take no handle field start nothing on an absent or inactive host and answer an empty handle.
class ExRoutine {
public:
    using Action = std::function<void()>;

    /// A routine's result: `Result` is none until the task has produced it.
    template <typename T>
    struct Routine {
        Engine::RoutineHandle Task;
        std::shared_ptr<std::optional<T>> Result = std::make_shared<std::optional<T>>();
        operator Engine::RoutineHandle() const { return Task; }
    };

    /// Stops the routine in `field`, starts the new one on the host and keeps its handle in `field`.
    static void StartRoutine(Engine::Component& host, Engine::Routine routine, Engine::RoutineHandle& field);
    /// False when `field` is empty; else stops that routine, clears the field and answers true.
    static bool StopRoutine(Engine::Component& host, Engine::RoutineHandle& field);
    static Engine::RoutineHandle StartRoutineSafe(Engine::Component* host, Engine::Routine routine);

    /// Calls the action after `seconds` of scaled frame time, or on the next frame for 0 or less.
    static Engine::RoutineHandle CallTimeout(Engine::Component* host, Action action, float seconds);
    /// Calls the action once the game clock has advanced by the whole seconds, checked once a second, so up to a
    /// second late; time that passes without frames counts.
    static Engine::RoutineHandle CallTimeoutByClock(Engine::Component* host, Action action, float seconds);

    /// Runs the task on the host and keeps its result.
    template <typename T>
    static Routine<T> StartRoutine(Engine::Component& host, Engine::Task<T> task) {
        Routine<T> routine;
        routine.Task = host.StartRoutine(Collect(std::move(task), routine.Result));
        return routine;
    }

private:
    template <typename T>
    static Engine::Routine Collect(Engine::Task<T> task, std::shared_ptr<std::optional<T>> result) {
        T value = co_await task;
        *result = std::move(value);
    }
    static Engine::Routine WaitFrameTime(Action action, float seconds);
    static Engine::Routine WaitGameClock(Action action, float seconds);
};

}  // namespace Dravik
