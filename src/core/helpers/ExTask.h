#pragma once
// A routine's wait on a task that it only needs to see end.
#include "base/Routine.h"

namespace Dravik {

/// Keeps a routine waiting while the task runs and lets it go on however the task ends, with a result, a failure
/// (logged by the task itself) or a cancellation; awaiting the task itself would rethrow its failure into the
/// routine and end it. A missing task ends the wait at once.
class WaitForTask : public Engine::detail::WaitAwaiter {
public:
    template <typename T>
    explicit WaitForTask(const Engine::Task<T>& task) {
        wait.kind = task.State() ? Engine::WaitKind::Done : Engine::WaitKind::NextFrame;
        wait.target = task.State();
    }
    bool await_ready() const noexcept { return !wait.target || wait.target->done; }
};

class ExTask {
public:
    /// `co_await ExTask::ToYield(task);` in a routine: waits for the task's end and goes on.
    template <typename T>
    static WaitForTask ToYield(const Engine::Task<T>& task) {
        return WaitForTask(task);
    }
};

}  // namespace Dravik
