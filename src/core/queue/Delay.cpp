/*
 * Carries deferred work along two paths. Handed-over calls gather under a lock and are drained by
 * `Update`, while queued entries sit in priority order until a check finds their conditions true.
 * Queueing an entry subscribes its conditions, and their signals lead through `CheckQueue` to a
 * short wait and then `WalkQueue`, which removes a due entry before running it or passing it to
 * the first path. The statics that need the live component find it through `Queue()`, which is set
 * in `OnCreate` and cleared in `OnDisable`, where waiting work is dropped unrun.
 */
#include "core/queue/Delay.h"

#include <exception>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/helpers/ExGenericDelegates.h"
#include "core/queue/DelayCondition.h"

namespace Dravik {

DESCRIBE(Delay)

void Delay::Describe(Engine::Type<Delay>& type) {
    type.Field("delayWithCall", &Delay::delayWithCall);
    // Handed-over calls must run before any other component's frame work.
    type.ExecutionOrder(-10000);
}

namespace {
// The comma operator makes the registration run as this constant is initialised; names and numbers
// must stay in step with the enum.
[[maybe_unused]] const bool kPriorityNames =
    (Engine::RegisterEnum(typeid(Delay::Priority), Engine::EnumDescription{{{"Minimum", -3},
                                                                            {"VeryLow", -2},
                                                                            {"Low", -1},
                                                                            {"Normal", 0},
                                                                            {"High", 1},
                                                                            {"VeryHigh", 2},
                                                                            {"Maximum", 3}}}),
     true);
}  // namespace

void Delay::Condition::CallConditionModified() {
    if (Delay* queue = Queue()) queue->CheckQueue();
}

const std::shared_ptr<Delay::ConditionSet>& Delay::Condition::Defaults() {
    static const auto defaults = std::make_shared<ConditionSet>();
    return defaults;
}

void Delay::Call(Action action) {
    std::lock_guard guard(callsLock);
    calls.push_back(std::move(action));
    // The flag is raised inside the lock, after the push, so `RunCalls` can't clear it between the
    // two and leave the action stranded.
    gotCalls.store(true, std::memory_order_release);
}

void Delay::CallOnMain(Action action) {
    if (!OnMainThread()) {
        Call(std::move(action));
        return;
    }
    try {
        action();
    } catch (...) {
        Engine::Log::Error("Delay.CallOnMain: {}", ExGenericDelegates::FailureText(std::current_exception()));
    }
}

void Delay::RunCalls() {
    if (!gotCalls.load(std::memory_order_acquire)) return;
    {
        // The actions are moved out so that they run without the lock: an action that uses `Call`
        // doesn't deadlock, and its new call waits for the next frame.
        std::lock_guard guard(callsLock);
        callsTmp.insert(callsTmp.end(), std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
        calls.clear();
        gotCalls.store(false, std::memory_order_release);
    }
    struct Emptied {
        ~Emptied() { callsTmp.clear(); }
    } emptied;
    for (size_t i = callsTmp.size(); i-- > 0;) {
        const Action& action = callsTmp[i];
        if (!action) continue;
        try {
            action();
        } catch (...) {
            Engine::Log::Error("Delay.Call: {}", ExGenericDelegates::FailureText(std::current_exception()));
        }
    }
}

Engine::Routine Delay::WaitThenCall(Action action, float seconds) {
    if (seconds > 0) {
        co_await Engine::Seconds(seconds);
    } else {
        co_await Engine::NextFrame();
    }
    // Goes through `Call` so that the action runs from `RunCalls`, with its error logging, and not
    // inside the routine.
    Call(std::move(action));
}

void Delay::CallIn(Action action, float seconds) {
    if (Delay* queue = Queue()) queue->StartRoutine(WaitThenCall(std::move(action), seconds));
}

void Delay::CallInQueueLate(Action action, EntryOwner owner, int delaySeconds, std::shared_ptr<ConditionSet> conditions,
                            Delay::Priority priority) {
    // With the clock at 1000, a delay of 30 gives 1030; 0 or less gives 0, which adds no time
    // condition.
    const int64_t time = delaySeconds > 0 ? Clocks::time() + delaySeconds : 0;
    CallInQueueLate(std::move(action), std::move(owner), time, std::move(conditions), priority);
}

void Delay::CallInQueueLate(Action action, EntryOwner owner, int64_t time, std::shared_ptr<ConditionSet> conditions,
                            Delay::Priority priority) {
    Delay* queue = Queue();
    if (!queue) {
        if (!quitting) Engine::Log::Error("Delay not loaded Yet");
        return;
    }
    if (time > 0) {
        // A fresh list keeps the time condition out of the shared defaults.
        if (!conditions) conditions = std::make_shared<ConditionSet>();
        conditions->push_back(std::make_shared<DelayCondition>(time));
    }
    queue->CallInQueue(std::move(owner), std::move(action), std::move(conditions), priority);
}

bool Delay::RemoveQueue(Engine::Key owner) {
    Delay* queue = Queue();
    return queue && queue->RemoveFromQueue(owner);
}

Engine::RoutineHandle Delay::Routine(Engine::Routine routine) {
    Delay* queue = Queue();
    if (!queue) return {};
    return queue->StartRoutine(std::move(routine));
}

void Delay::StopRoutineNow(Engine::RoutineHandle& handle) {
    Delay* queue = Queue();
    if (handle.State() && queue) queue->StopRoutine(handle);
}

void Delay::Init() { quitting = false; }

void Delay::ResetStatics() {
    {
        std::lock_guard guard(callsLock);
        calls.clear();
        gotCalls.store(false);
    }
    callsTmp.clear();
    quitting = false;
    onPause = false;
    OnPaused.Clear();
    Condition::Defaults()->clear();
}

void Delay::CallInQueue(EntryOwner owner, Action action, std::shared_ptr<ConditionSet> conditions,
                        Delay::Priority priority) {
    // An entry without a key replaces no other, so several of them can wait side by side.
    if (owner.key) RemoveFromQueue(owner.key);
    if (!conditions) conditions = Condition::Defaults();
    QueueElem entry{std::move(owner), std::move(conditions), std::move(action), priority};
    // Skipping equal priorities keeps first come, first served among them: with 2, 0, 0 queued, a
    // new 0 goes last and a new 1 goes to index 1.
    auto at = queue.begin();
    while (at != queue.end() && at->Priority >= priority) ++at;
    at = queue.insert(at, std::move(entry));
    const ConditionSet& list = *at->Conditions;
    for (size_t i = list.size(); i-- > 0;) CountIn(list[i]);
    // Conditions that hold already may send no signal, so the new entry asks for a check itself.
    CheckQueue();
}

void Delay::CallInQueue(Action action, std::shared_ptr<ConditionSet> conditions, Delay::Priority priority) {
    CallInQueue(EntryOwner(), std::move(action), std::move(conditions), priority);
}

void Delay::CallInQueue(Action action, Delay::Priority priority) {
    CallInQueue(EntryOwner(), std::move(action), nullptr, priority);
}

void Delay::CallInQueue(EntryOwner owner, Action action, Delay::Priority priority) {
    CallInQueue(std::move(owner), std::move(action), nullptr, priority);
}

bool Delay::RemoveFromQueue(Engine::Key owner) {
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].Owner.key == owner) return RemoveFromQueue(static_cast<int>(i));
    }
    return false;
}

bool Delay::RemoveFromQueue(int index) {
    if (index < 0 || static_cast<size_t>(index) >= queue.size()) return false;
    // The list stays alive through the release even when this entry held the last reference.
    const std::shared_ptr<ConditionSet> list = queue[static_cast<size_t>(index)].Conditions;
    for (size_t i = list->size(); i-- > 0;) Release((*list)[i]);
    queue.erase(queue.begin() + index);
    return true;
}

bool Delay::IsQueued(Engine::Key owner) const {
    for (const auto& entry : queue) {
        if (entry.Owner.key == owner) return true;
    }
    return false;
}

// A null condition counts as not holding, as in `CheckQueueValid`, so its entry keeps waiting.
bool Delay::IsWaitingForCall() const {
    for (const auto& entry : queue) {
        for (const auto& condition : *entry.Conditions) {
            if (!condition || !condition->IsValid()) return true;
        }
    }
    return false;
}

bool Delay::CheckQueueValid(const ConditionSet& conditions) const {
    for (size_t i = conditions.size(); i-- > 0;) {
        if (!conditions[i] || !conditions[i]->IsValid()) return false;
    }
    return true;
}

bool Delay::CheckQueueValid(const std::shared_ptr<ConditionSet>& conditions) const {
    return CheckQueueValid(conditions ? *conditions : *Condition::Defaults());
}

int32_t Delay::ConditionUsage(const Condition& condition) const {
    for (const auto& usage : conditionUsages) {
        if (usage.condition.get() == &condition) return usage.count;
    }
    return 0;
}

// Conditions are counted by identity, so entries sharing one subscribe it once. A condition listed
// twice in one entry counts twice and is released twice.
void Delay::CountIn(const std::shared_ptr<Condition>& condition) {
    if (!condition) return;
    for (auto& usage : conditionUsages) {
        if (usage.condition == condition) {
            ++usage.count;
            return;
        }
    }
    conditionUsages.push_back({condition, 1});
    condition->Subscribe();
}

// Does nothing for a condition that has no record, such as null or one already dropped by
// `UnsubscribeAll`.
void Delay::Release(const std::shared_ptr<Condition>& condition) {
    for (size_t i = 0; i < conditionUsages.size(); ++i) {
        if (conditionUsages[i].condition != condition) continue;
        if (--conditionUsages[i].count <= 0) {
            // Holds the condition past the erase, so its `Unsubscribe` runs on a live object with
            // the record already gone.
            const std::shared_ptr<Condition> leaving = std::move(conditionUsages[i].condition);
            conditionUsages.erase(conditionUsages.begin() + static_cast<long>(i));
            leaving->Unsubscribe();
        }
        return;
    }
}

void Delay::UnsubscribeAll() {
    auto leaving = std::move(conditionUsages);
    conditionUsages.clear();
    for (auto& usage : leaving) usage.condition->Unsubscribe();
}

void Delay::CheckQueue() {
    if (checkerRoutine.IsRunning()) return;
    checkerRoutine = StartRoutine(QueueCheck());
}

Engine::Routine Delay::QueueCheck() {
    co_await Engine::Seconds(0.05);
    WalkQueue();
    checkerRoutine = {};
}

// Removal keeps `position`, since the next entry slides into it; only a waiting entry moves it on.
// With A due, B waiting and C due, A leaves 0, B stays there and C is taken from 1.
void Delay::WalkQueue() {
    // The length is read anew at every step: actions may queue or remove entries while the walk goes on.
    for (size_t position = 0; position < queue.size();) {
        QueueElem& entry = queue[position];
        if (entry.Owner.Gone()) {
            RemoveFromQueue(static_cast<int>(position));
            continue;
        }
        if (!CheckQueueValid(*entry.Conditions)) {
            ++position;
            continue;
        }
        // Moved out first, as removal destroys the entry. Removing before running lets the action
        // queue its owner again without the new entry being taken for this one.
        Action action = std::move(entry.Act);
        RemoveFromQueue(static_cast<int>(position));
        if (!action) continue;
        if (delayWithCall) {
            Call(std::move(action));
        } else {
            Engine::Guard("Delay queue", action);
        }
    }
    // Releases what the entries could not, such as a condition taken out of a shared list while an
    // entry still waited on it.
    if (queue.empty()) UnsubscribeAll();
}

void Delay::OnCreate() {
    live = this;
    mainThread.store(std::this_thread::get_id());
}

void Delay::Update() { RunCalls(); }

void Delay::OnDisable() {
    {
        std::lock_guard guard(callsLock);
        gotCalls.store(false);
        calls.clear();
    }
    StopAllRoutines();
    checkerRoutine = {};
    // Conditions are unsubscribed before the entries go, so the removals below find no records and
    // just empty the queue.
    UnsubscribeAll();
    while (!queue.empty()) RemoveFromQueue(0);
    // A newer Delay may have taken the place already and must stay registered.
    if (live == this) live = nullptr;
}

// Focus and pause share one flag, so losing focus and then being paused raises `OnPaused` once.
void Delay::SetPaused(bool paused) {
    if (onPause == paused) return;
    onPause = paused;
    OnPaused.Raise(paused);
}

void Delay::OnFocus(bool focused) { SetPaused(!focused); }

void Delay::OnPause(bool paused) { SetPaused(paused); }

void Delay::OnQuit() { quitting = true; }

}  // namespace Dravik
