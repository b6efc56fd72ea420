/*
 * Runs coroutines in steps, on frame, fixed-step and end-of-frame passes. Start tracks a routine
 * and runs it to its first wait; SetWait stores what it waits for, and a later Pass asks IsDue and
 * resumes it. BeginFrame comes before the passes of a frame, because it moves the counter and
 * clocks that waits are compared with. Stopping merely marks the shared state done; Sweep destroys
 * the frame later, when no pass or resume is under way.
 */
#include "base/Routine.h"

#include "base/Log.h"

namespace Engine {

namespace {
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Notes the frame, so a next-frame wait set in frame 7 ends in frame 8 at the earliest, and clears
// running so that passes consider the coroutine again.
void PromiseBase::SetWait(Wait wait) {
    state->wait = std::move(wait);
    state->waitFrame = RoutineScheduler::Main().Frame();
    state->running = false;
}

PromiseBase::FinalAwaiter PromiseBase::final_suspend() noexcept {
    state->done = true;
    state->running = false;
    return {};
}

void PromiseBase::Fail(std::exception_ptr failure) {
    state->failed = true;
    state->failure = failure;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Exception(e, state->host ? "routine" : "task");
    } catch (...) {
        Log::Error("routine: unknown exception");
    }
}

bool RoutineHandle::IsRunning() const { return state && !state->done; }

void RoutineHandle::Stop() {
    if (state && !state->done) {
        // Marks only, because a routine may stop itself while its frame is executing; it then runs
        // on to its next suspension.
        state->stopped = true;
        state->done = true;
    }
}

void CancelCoroutine(const std::shared_ptr<CoroutineState>& state) {
    state->cancelled = true;
    state->stopped = true;
    state->done = true;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

RoutineScheduler& RoutineScheduler::Main() {
    // Never destroyed: a waiting task's frame may hold what leaves static events as it goes; the quit path clears it.
    static auto* scheduler = new RoutineScheduler;
    return *scheduler;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Track(std::shared_ptr<CoroutineState> state) { entries.push_back(std::move(state)); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Object& host) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = handle.promise().state;
    state->handle = handle;
    // Host and life are set before the first Resume, which checks the life and may run the routine
    // to its end before Start returns.
    state->host = Key(host);
    state->hostLife = host.Life();
    Track(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::StartTask(const std::shared_ptr<CoroutineState>& state) {
    // Entered as running, so passes skip the task until SetWait clears the flag.
    state->running = true;
    Track(state);
}

void RoutineScheduler::StopAll(Key host) {
    for (auto& state : entries) {
        if (state->host == host && !state->done) {
            state->stopped = true;
            state->done = true;
        }
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<CoroutineState>& state) {
    if (state->done || state->running) return;
    // A dead host ends the routine here, when it next comes due, not at the moment the host dies.
    if (state->hostLife && !state->hostLife->alive) {
        state->stopped = true;
        state->done = true;
        return;
    }
    state->running = true;
    // Cleared before resuming, since the coroutine may store its next wait during the call.
    state->wait = Wait();
    // A count rather than a flag: a resumed routine can start another, and Sweep must hold off
    // until the outermost call returns.
    ++passing;
    state->handle.resume();
    --passing;
    state->running = false;
}

bool RoutineScheduler::IsDue(const CoroutineState& state, WaitKind phase) const {
    const Wait& wait = state.wait;
    if (phase == WaitKind::FixedStep) return wait.kind == WaitKind::FixedStep;
    if (phase == WaitKind::EndOfFrame) return wait.kind == WaitKind::EndOfFrame;
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return frame > state.waitFrame;
        // A microsecond's slack: a wait of whole frames ends on its frame whatever rounding the running total
        // of frame times has gathered.
        case WaitKind::GameSeconds: return frame > state.waitFrame && gameTime >= wait.until - kTimeSlack;
        case WaitKind::RealSeconds: return frame > state.waitFrame && realTime >= wait.until - kTimeSlack;
        case WaitKind::Predicate: return frame > state.waitFrame && wait.test(wait.subject);
        // No frame check: a waiter listed after its target can resume in the same pass that
        // finished the target.
        case WaitKind::Done: return !wait.target || wait.target->done;
        default: return false;
    }
}

void RoutineScheduler::Pass(WaitKind phase) {
    ++passing;
    // By index over the list as it stands: coroutines started during the pass wait for the next one.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<CoroutineState> state = entries[i];
        if (state->done || state->running) continue;
        bool due = false;
        // A predicate that throws is logged and counts as not due, so it is asked again on the
        // next frame pass.
        Guard("routine wait", [&] { due = IsDue(*state, phase); });
        if (due) Resume(state);
    }
    --passing;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (passing > 0) return;
    std::erase_if(entries, [](const std::shared_ptr<CoroutineState>& state) {
        if (!state->done || state->running) return false;
        // The handle is emptied first, so code run by the frame's destructors finds none left to
        // destroy.
        if (state->handle) std::exchange(state->handle, {}).destroy();
        return true;
    });
}

void RoutineScheduler::BeginFrame(double gameDelta, double realDelta) {
    ++frame;
    gameTime += gameDelta;
    realTime += realDelta;
    Sweep();
}

void RoutineScheduler::ResumeFrame() { Pass(WaitKind::NextFrame); }
void RoutineScheduler::ResumeFixedStep() { Pass(WaitKind::FixedStep); }
void RoutineScheduler::ResumeEndOfFrame() { Pass(WaitKind::EndOfFrame); }

void RoutineScheduler::Clear() {
    // Taken out first, so destructors that start coroutines do not change the list being walked.
    auto all = std::move(entries);
    entries.clear();
    for (auto& state : all) {
        state->done = true;
        state->stopped = true;
        if (state->handle && !state->running) std::exchange(state->handle, {}).destroy();
    }
}

}  // namespace Engine
