/*
 * Builds lists of queue conditions from bit flags. Factories provided at start-up are turned into
 * one shared instance per slot the first time a list is needed, and lists are cached by their flag
 * value for the queue calls. Providing a factory or resetting drops instances and lists together,
 * so that no cached list goes on holding a condition its slot no longer has.
 */
#include "player/startup/ExQueueConditions.h"

#include "core/queue/DelayCondition.h"

namespace Dravik {

void ExQueueConditions::Provide(QueueConditions flag, Factory factory) {
    const auto bit = static_cast<int32_t>(flag);
    // Slot i answers to the bit 1 << i, so UIClickable (2) fills slot 1. A combined flag such as
    // Default (7), or DelayCondition (8), matches no slot and its factory is dropped.
    for (size_t i = 0; i < factories.size(); ++i)
        if (bit == (1 << i)) factories[i] = std::move(factory);
    values.reset();
    cachedLists.clear();
}

void ExQueueConditions::ResetStatics() {
    factories = {};
    values.reset();
    cachedLists.clear();
}

const std::array<std::shared_ptr<Delay::Condition>, 4>& ExQueueConditions::Values() {
    if (!values) {
        values.emplace();
        for (size_t i = 0; i < factories.size(); ++i)
            if (factories[i]) (*values)[i] = factories[i]();
        (*values)[3] = std::make_shared<Dravik::DelayCondition>();
    }
    return *values;
}

std::shared_ptr<Delay::ConditionSet> ExQueueConditions::GetElements(QueueConditions flags) {
    auto list = std::make_shared<Delay::ConditionSet>();
    const auto bits = static_cast<int32_t>(flags);
    const auto& shared = Values();
    // Flags 5 pick slots 0 and 2; the slots set the order within the list.
    for (size_t i = 0; i < shared.size(); ++i)
        if ((bits & (1 << i)) && shared[i]) list->push_back(shared[i]);
    return list;
}

// The reference points into the map, so it ends with the next Provide or ResetStatics; copy the
// pointer to keep the list longer.
const std::shared_ptr<Delay::ConditionSet>& ExQueueConditions::GetElementsCached(QueueConditions flags) {
    auto& list = cachedLists[static_cast<int32_t>(flags)];
    if (!list) list = GetElements(flags);
    return list;
}

void ExQueueConditions::CallInQueue(Delay& queue, Delay::EntryOwner owner, Delay::Action action, QueueConditions flags,
                                    Delay::Priority priority) {
    queue.CallInQueue(std::move(owner), std::move(action), GetElementsCached(flags), priority);
}

void ExQueueConditions::CallInQueue(Delay& queue, Delay::Action action, QueueConditions flags,
                                    Delay::Priority priority) {
    queue.CallInQueue(std::move(action), GetElementsCached(flags), priority);
}

bool ExQueueConditions::CheckQueueValid(const Delay& queue, QueueConditions flags) {
    return queue.CheckQueueValid(GetElementsCached(flags));
}

// Run it after the Provide calls: the defaults take the conditions present now, and a later
// Provide does not reach them.
void ExQueueConditions::InitDefaults() {
    auto& defaults = *Delay::Condition::Defaults();
    defaults.clear();
    const auto chosen = GetElements(QueueConditions::Default);
    for (const auto& condition : *chosen) defaults.push_back(condition);
}

namespace {
std::shared_ptr<Delay::Condition> Make(const ExQueueConditions::Factory& factory) {
    return factory ? factory() : nullptr;
}
}  // namespace

std::shared_ptr<Delay::Condition> ExQueueConditions::NoDragging() { return Make(factories[0]); }
std::shared_ptr<Delay::Condition> ExQueueConditions::UIClickable() { return Make(factories[1]); }
std::shared_ptr<Delay::Condition> ExQueueConditions::Windows() { return Make(factories[2]); }
std::shared_ptr<Delay::Condition> ExQueueConditions::DelayCondition() {
    return std::make_shared<Dravik::DelayCondition>();
}

}  // namespace Dravik
