#pragma once
// The scheduler on which the game defers and orders its work: a call list that any thread may feed and the main
// thread runs at the start of the next frame, timed calls, and a conditional priority queue whose entries run once
// all their conditions hold. It also turns focus and pause into one paused flag.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// The one scene component that runs deferred work; it takes the earliest place in every frame and registers
/// itself as `Delay::Queue()` when created. A failing action is logged and the others still run. Only `Call` may be
/// used from other threads.
class Delay : public Engine::Component {
    DESCRIBED(Delay, Engine::Component)

public:
    using Action = std::function<void()>;

    /// Higher runs first.
    enum class Priority : int32_t {
        Minimum = -3,
        VeryLow = -2,
        Low = -1,
        Normal = 0,
        High = 1,
        VeryHigh = 2,
        Maximum = 3
    };

    /// Something a queued entry waits for. A condition calls `CallConditionModified` whenever its value may have
    /// changed; the queue listens to it only while some entry uses it.
    class Condition : public Engine::Object {
    public:
        virtual bool IsValid() const = 0;
        virtual void Subscribe() = 0;
        virtual void Unsubscribe() = 0;
        /// Asks the live queue for a check.
        void CallConditionModified();

        /// The conditions that entries queued without a list wait for (no dragging, no locked interface, no open
        /// window); empty until the player layer fills it at start-up.
        static const std::shared_ptr<std::vector<std::shared_ptr<Condition>>>& Defaults();
    };
    using ConditionSet = std::vector<std::shared_ptr<Condition>>;

    /// Who an entry belongs to: an object (its entry is dropped unrun once it is destroyed), a fixed text that is
    /// the same owner wherever it is used, or nobody.
    struct EntryOwner {
        EntryOwner() = default;
        EntryOwner(std::nullptr_t) {}
        EntryOwner(const Engine::Object* object) : key(object), life(object ? object->Life() : nullptr) {}
        EntryOwner(const Engine::Object& object) : EntryOwner(&object) {}
        EntryOwner(const char* text) : key(text) {}
        EntryOwner(std::string_view text) : key(text) {}
        EntryOwner(const std::string& text) : key(text) {}
        EntryOwner(Engine::Key key) : key(key) {}

        bool Gone() const { return life && !life->alive; }

        Engine::Key key;
        std::shared_ptr<Engine::LifeToken> life;
    };

    /// One queued entry. `Conditions` is the very list that was given, or the shared defaults.
    struct QueueElem {
        EntryOwner Owner;
        std::shared_ptr<ConditionSet> Conditions;
        Action Act;
        Delay::Priority Priority = Delay::Priority::Normal;
    };

    /// Thread-safe: runs the action on the main thread at the start of the next frame. Actions handed over in one
    /// frame run last to first.
    static void Call(Action action);
    /// Runs the action now when called on the main thread, else hands it to `Call`.
    static void CallOnMain(Action action);
    /// The thread that made the live Delay (the first one made when none is live).
    static bool OnMainThread() { return std::this_thread::get_id() == mainThread.load(); }
    /// Runs the action in the frame after `seconds` of scaled frame time (one frame when 0 or less); dropped when
    /// no Delay is live.
    static void CallIn(Action action, float seconds);
    /// Queues with a delay in game-clock seconds from now; 0 or less means no delay.
    static void CallInQueueLate(Action action, EntryOwner owner = {}, int delaySeconds = 0,
                                std::shared_ptr<ConditionSet> conditions = nullptr,
                                Delay::Priority priority = Delay::Priority::Normal);
    /// Queues to run no earlier than the game-clock time `time` (when above 0). The time condition is appended to
    /// the given list; without one, the entry waits for the time alone.
    static void CallInQueueLate(Action action, EntryOwner owner, int64_t time,
                                std::shared_ptr<ConditionSet> conditions = nullptr,
                                Delay::Priority priority = Delay::Priority::Normal);
    /// Removes the owner's entry from the live queue; false when there is none.
    static bool RemoveQueue(Engine::Key owner);
    /// Starts a routine hosted by the live Delay; an empty handle without one.
    static Engine::RoutineHandle Routine(Engine::Routine routine);
    /// Stops the routine and clears the handle (nothing without a live Delay).
    static void StopRoutineNow(Engine::RoutineHandle& handle);

    /// Clears the quitting flag; runs once per launch before the first scene.
    static void Init();
    static bool isPaused() { return onPause; }
    static bool isQuitting() { return quitting; }
    /// Raised with the new value when the paused flag changes.
    static inline Engine::Event<bool> OnPaused;

    /// The live Delay, or nullptr.
    static Delay* Queue() { return live; }

    /// Queues an action; an owner has at most one entry, and a new one replaces the old. Without a list the entry
    /// waits for `Condition::Defaults()`.
    void CallInQueue(EntryOwner owner, Action action, std::shared_ptr<ConditionSet> conditions,
                     Delay::Priority priority = Delay::Priority::Normal);
    void CallInQueue(Action action, std::shared_ptr<ConditionSet> conditions,
                     Delay::Priority priority = Delay::Priority::Normal);
    void CallInQueue(Action action, Delay::Priority priority = Delay::Priority::Normal);
    void CallInQueue(EntryOwner owner, Action action, Delay::Priority priority = Delay::Priority::Normal);

    bool RemoveFromQueue(Engine::Key owner);
    bool RemoveFromQueue(int index);
    bool IsQueued(Engine::Key owner) const;
    bool IsEmpty() const { return queue.empty(); }
    /// Some entry has a condition that does not hold.
    bool IsWaitingForCall() const;
    /// Every condition holds (an empty list does); read from the last to the first.
    bool CheckQueueValid(const ConditionSet& conditions) const;
    /// The same; no list means the defaults.
    bool CheckQueueValid(const std::shared_ptr<ConditionSet>& conditions) const;
    /// Starts one queue check 0.05 s from now, unless one is pending or running.
    void CheckQueue();

    const std::vector<QueueElem>& Entries() const { return queue; }
    /// How many queued entries use a condition (0 when it is not subscribed).
    int32_t ConditionUsage(const Condition& condition) const;

    /// Forgets every static: handed-over calls, flags, pause handlers, the defaults (tests, restarts).
    static void ResetStatics();

    /// When set, each due entry is handed to `Call` instead of running inside the check.
    bool delayWithCall = false;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    struct Usage {
        std::shared_ptr<Condition> condition;
        int32_t count;
    };

    static void RunCalls();
    static void SetPaused(bool paused);
    static Engine::Routine WaitThenCall(Action action, float seconds);
    Engine::Routine QueueCheck();
    void WalkQueue();
    void CountIn(const std::shared_ptr<Condition>& condition);
    void Release(const std::shared_ptr<Condition>& condition);
    void UnsubscribeAll();

    std::vector<QueueElem> queue;
    std::vector<Usage> conditionUsages;
    Engine::RoutineHandle checkerRoutine;

    static inline std::mutex callsLock;
    static inline std::vector<Action> calls;
    static inline std::vector<Action> callsTmp;
    static inline std::atomic<bool> gotCalls{false};
    static inline Delay* live = nullptr;
    static inline std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
    static inline bool quitting = false;
    static inline bool onPause = false;
};

}  // namespace Dravik
