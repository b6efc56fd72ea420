#pragma once
// Named sets of the conditions under which queued calls may run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/queue/Delay.h"

namespace Dravik {

enum class QueueConditions : int32_t {
    NoDragging = 1,
    UIClickable = 2,
    Windows = 4,
    DelayCondition = 8,
    Default = 7,
    All = 15
};

/// One shared condition per flag: the town map not being dragged, the camera not blocking the interface, no
/// window open, and the call queue's own delay. The first three belong to the town and the interface, which
/// provide them at start-up; a flag whose condition was not provided adds nothing to a set.
class ExQueueConditions {
public:
    using Factory = std::function<std::shared_ptr<Delay::Condition>()>;
    /// Fills the slot of one of the first three flags; lists made before are made again.
    static void Provide(QueueConditions flag, Factory factory);

    static std::shared_ptr<Delay::ConditionSet> GetElements(QueueConditions flags);
    /// The same list object for the same flags.
    static const std::shared_ptr<Delay::ConditionSet>& GetElementsCached(QueueConditions flags);
    static void CallInQueue(Delay& queue, Delay::EntryOwner owner, Delay::Action action, QueueConditions flags,
                            Delay::Priority priority = Delay::Priority::Normal);
    static void CallInQueue(Delay& queue, Delay::Action action, QueueConditions flags,
                            Delay::Priority priority = Delay::Priority::Normal);
    static bool CheckQueueValid(const Delay& queue, QueueConditions flags);
    /// Makes the conditions of `Default` the queue's defaults; run before the first scene.
    static void InitDefaults();

    /// A new condition of that kind on every call (not the shared one); none while its slot is empty.
    static std::shared_ptr<Delay::Condition> NoDragging();
    static std::shared_ptr<Delay::Condition> UIClickable();
    static std::shared_ptr<Delay::Condition> Windows();
    static std::shared_ptr<Delay::Condition> DelayCondition();
    static void ResetStatics();

private:
    static const std::array<std::shared_ptr<Delay::Condition>, 4>& Values();

    static inline std::array<Factory, 3> factories;
    static inline std::optional<std::array<std::shared_ptr<Delay::Condition>, 4>> values;
    static inline std::map<int32_t, std::shared_ptr<Delay::ConditionSet>> cachedLists;
};

}  // namespace Dravik
