#pragma once
// Timed work as C++20 coroutines, resumed on the main thread by one scheduler.
//
// A Routine is hosted by an object (a component): it ends when the host is destroyed or its owner stops it, and it
// runs to its first wait as soon as it is started. A Task<T> has no host, survives deactivation, and hands a
// result, a failure or a cancellation to whoever awaits it. A failure ends only the coroutine that threw.
//
// Waits are classes, never aggregates, and Until takes only a named predicate: g++ 12 destroys lambda and
// aggregate temporaries inside a co_await expression twice, so such code must not compile.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Key.h"
#include "base/Object.h"

namespace Engine {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Predicate, Done };

struct CoroutineState;

/// What a suspended coroutine waits for.
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;                        // GameSeconds, RealSeconds: the scheduler time to reach
    const void* subject = nullptr;           // Predicate: the predicate object
    bool (*test)(const void*) = nullptr;     // Predicate: calls the predicate
    std::shared_ptr<CoroutineState> target;  // Done: the routine or task to outlive
};

/// Book-keeping shared by a running coroutine, its handle and the scheduler.
struct CoroutineState {
    std::coroutine_handle<> handle;
    Key host;                             // none for tasks
    std::shared_ptr<LifeToken> hostLife;  // the host's life, when hosted
    Wait wait;
    uint64_t waitFrame = 0;  // the frame in which the wait began
    bool done = false;
    bool stopped = false;
    bool running = false;
    bool failed = false;
    bool cancelled = false;
    std::exception_ptr failure;
};

/// Thrown into a coroutine that awaits a task which was cancelled.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("task cancelled") {}
};

/// The promise part shared by routines and tasks.
struct PromiseBase {
    std::shared_ptr<CoroutineState> state = std::make_shared<CoroutineState>();

    void SetWait(Wait wait);
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept;
    void Fail(std::exception_ptr failure);
};

/// A handle to a started routine: tells whether it still runs and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<CoroutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Stops the routine; from inside itself it ends at its next wait.
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<CoroutineState>& State() const { return state; }

private:
    std::shared_ptr<CoroutineState> state;
};

/// The return type of a hosted coroutine: `Routine Blink(float seconds) { co_await Seconds(seconds); ... }`.
class [[nodiscard]] Routine {
public:
    struct promise_type : PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Fail(std::current_exception()); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Releases the not yet started coroutine to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }

    /// Awaiting a routine runs it on the awaiting coroutine's host and resumes when it ends.
    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> awaiting);
    void await_resume() const {}

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

/// The one scheduler of the main thread. The frame loop advances its clocks and resumes each phase.
class RoutineScheduler {
public:
    static RoutineScheduler& Main();

    /// Starts a routine on a host and runs it to its first wait.
    RoutineHandle Start(Routine routine, const Object& host);
    /// Stops every routine of a host.
    void StopAll(Key host);
    /// Starts a task coroutine (called by Task's promise).
    void StartTask(const std::shared_ptr<CoroutineState>& state);

    void BeginFrame(double gameDelta, double realDelta);
    /// Resumes coroutines whose waits are due in the frame's routine phase (after the frame hooks).
    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    /// Destroys every coroutine (shutdown, tests).
    void Clear();

    uint64_t Frame() const { return frame; }
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    size_t Count() const { return entries.size(); }

    ~RoutineScheduler();

private:
    friend class Routine;
    friend struct PromiseBase;
    void Resume(const std::shared_ptr<CoroutineState>& state);
    bool IsDue(const CoroutineState& state, WaitKind phase) const;
    void Pass(WaitKind phase);
    void Track(std::shared_ptr<CoroutineState> state);
    void Sweep();

    std::vector<std::shared_ptr<CoroutineState>> entries;
    uint64_t frame = 1;
    double gameTime = 0;
    double realTime = 0;
    int passing = 0;
};

namespace detail {
/// Common awaiter: records the wait in the promise of the coroutine that suspends.
class WaitAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().SetWait(wait);
    }
    void await_resume() const noexcept {}

protected:
    WaitAwaiter() = default;
    Wait wait;
};
}  // namespace detail

class NextFrame : public detail::WaitAwaiter {
public:
    NextFrame() { wait.kind = WaitKind::NextFrame; }
};

class EndOfFrame : public detail::WaitAwaiter {
public:
    EndOfFrame() { wait.kind = WaitKind::EndOfFrame; }
};

class FixedStep : public detail::WaitAwaiter {
public:
    FixedStep() { wait.kind = WaitKind::FixedStep; }
};

/// Waits seconds of scaled game time (at least one frame).
class Seconds : public detail::WaitAwaiter {
public:
    explicit Seconds(double seconds) {
        wait.kind = WaitKind::GameSeconds;
        wait.until = RoutineScheduler::Main().GameTime() + seconds;
    }
};

/// Waits seconds of unscaled real time (at least one frame).
class RealSeconds : public detail::WaitAwaiter {
public:
    explicit RealSeconds(double seconds) {
        wait.kind = WaitKind::RealSeconds;
        wait.until = RoutineScheduler::Main().RealTime() + seconds;
    }
};

/// Waits until a named predicate holds, tested once a frame. `auto ready = [&] { ... }; co_await Until(ready);`
class Until : public detail::WaitAwaiter {
public:
    template <typename F>
    explicit Until(F& predicate) {
        static_assert(std::is_invocable_r_v<bool, F&>);
        wait.kind = WaitKind::Predicate;
        wait.subject = &predicate;
        wait.test = [](const void* p) { return (*static_cast<F*>(const_cast<void*>(p)))(); };
    }
    template <typename F>
    explicit Until(F&& predicate) = delete;  // name the predicate first
};

/// Waits until a routine ends, however it ends.
class WaitFor : public detail::WaitAwaiter {
public:
    explicit WaitFor(const RoutineHandle& handle) {
        wait.kind = handle.State() ? WaitKind::Done : WaitKind::NextFrame;
        wait.target = handle.State();
    }
    bool await_ready() const noexcept { return !wait.target || wait.target->done; }
};

template <typename P>
bool Routine::await_suspend(std::coroutine_handle<P> awaiting) {
    auto child = Release();
    if (!child) return false;
    auto& scheduler = RoutineScheduler::Main();
    auto& parent = *awaiting.promise().state;
    auto childState = child.promise().state;
    childState->handle = child;
    childState->host = parent.host;
    childState->hostLife = parent.hostLife;
    scheduler.Track(childState);
    scheduler.Resume(childState);
    if (childState->done) return false;
    Wait wait;
    wait.kind = WaitKind::Done;
    wait.target = childState;
    awaiting.promise().SetWait(std::move(wait));
    return true;
}

template <typename T>
class Task;

namespace detail {
/// The result lives apart from the coroutine frame, which the scheduler frees once the task ends.
template <typename T>
struct TaskResult {
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
    template <typename V>
    void return_value(V&& v) {
        value->emplace(std::forward<V>(v));
    }
};
template <>
struct TaskResult<void> {
    std::shared_ptr<void> value;
    void return_void() {}
};
}  // namespace detail

/// A coroutine without a host: `Task<int> LoadCount() { co_await Seconds(1); co_return 3; }`. It starts at once.
/// Awaiting it gives its result, rethrows its failure, or throws TaskCancelled.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : PromiseBase, detail::TaskResult<T> {
        Task get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(state, this->value);
        }
        struct Starter {
            bool await_ready() noexcept { return false; }
            bool await_suspend(std::coroutine_handle<promise_type> h) {
                RoutineScheduler::Main().StartTask(h.promise().state);
                return false;  // keep running now
            }
            void await_resume() noexcept {}
        };
        Starter initial_suspend() noexcept { return {}; }
        void unhandled_exception() { Fail(std::current_exception()); }
    };

    Task() = default;

    bool IsDone() const { return state && state->done; }
    bool IsFailed() const { return state && state->failed; }
    bool IsCancelled() const { return state && state->cancelled; }
    /// Ends the task where it waits; awaiting coroutines then throw TaskCancelled.
    void Cancel();

    /// The result once done (T only); throws what the task threw.
    decltype(auto) Result() const {
        Check();
        if constexpr (!std::is_void_v<T>) return **result;
    }

    bool await_ready() const noexcept { return !state || state->done; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Wait wait;
        wait.kind = WaitKind::Done;
        wait.target = state;
        awaiting.promise().SetWait(std::move(wait));
    }
    decltype(auto) await_resume() const { return Result(); }

    const std::shared_ptr<CoroutineState>& State() const { return state; }

private:
    using ResultSlot = decltype(detail::TaskResult<T>::value);
    Task(std::shared_ptr<CoroutineState> s, ResultSlot r) : state(std::move(s)), result(std::move(r)) {}
    void Check() const {
        if (!state) throw std::logic_error("empty task");
        if (state->cancelled) throw TaskCancelled();
        if (state->failure) std::rethrow_exception(state->failure);
        if (!state->done) throw std::logic_error("task not finished");
    }

    std::shared_ptr<CoroutineState> state;
    ResultSlot result;
};

void CancelCoroutine(const std::shared_ptr<CoroutineState>& state);

template <typename T>
void Task<T>::Cancel() {
    if (state && !state->done) CancelCoroutine(state);
}

/// A gate with one permit: `auto permit = co_await gate.Enter();` The permit leaves the gate when destroyed.
class Gate {
public:
    class Permit {
    public:
        Permit() = default;
        explicit Permit(Gate* g) : gate(g) {}
        Permit(Permit&& other) noexcept : gate(std::exchange(other.gate, nullptr)) {}
        Permit& operator=(Permit&& other) noexcept {
            Release();
            gate = std::exchange(other.gate, nullptr);
            return *this;
        }
        ~Permit() { Release(); }
        void Release() {
            if (gate) std::exchange(gate, nullptr)->taken = false;
        }

    private:
        Gate* gate = nullptr;
    };

    class Entry {
    public:
        explicit Entry(Gate& g) : gate(&g) {}
        bool await_ready() const noexcept { return !gate->taken; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) {
            Wait wait;
            wait.kind = WaitKind::Predicate;
            wait.subject = gate;
            wait.test = [](const void* g) { return !static_cast<const Gate*>(g)->taken; };
            h.promise().SetWait(std::move(wait));
        }
        Permit await_resume() {
            gate->taken = true;
            return Permit(gate);
        }

    private:
        Gate* gate;
    };

    Entry Enter() { return Entry(*this); }
    bool IsTaken() const { return taken; }

private:
    bool taken = false;
};

}  // namespace Engine
