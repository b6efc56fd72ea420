/*
 * Keeps a set of sub-orders in step with one main order. `Init` stores the main order, fills the
 * set and subscribes to the owner and to two global events; `DeInit` clears the set and removes
 * those subscriptions, and has to run while the owner still exists, because the group holds it by
 * plain pointer. From then on events drive everything: a sub-order's state change can make the
 * main order wait or dissolve the group, and the main order's completion completes the set.
 */
#include "tasks/orders/TaskGroup.h"

#include <algorithm>

#include "base/Describe.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(TaskGroup)
void TaskGroup::Describe(Engine::Type<TaskGroup>& type) {
    type.Field("taskGenerator", &TaskGroup::taskGenerator);
    type.Field("key", &TaskGroup::key);
    type.Field("groupSize", &TaskGroup::groupSize);
}

TaskData* TaskGroup::TaskGenerator() const {
    const TaskDatabase* table = TaskDatabase::Instance();
    return table ? (*table)[taskGenerator] : nullptr;
}

// Answers the generator of the main order, whereas `TaskGenerator` looks up the one that
// sub-orders are made from.
TaskData* TaskGroup::GetTaskGenerator() { return mainTask ? mainTask->Owner() : nullptr; }

void TaskGroup::Init(ITaskUserEx* taskOwner, QuestPtr main) {
    if (!taskOwner) return;
    mainTask = std::move(main);
    // Sub-orders already present keep their states. New ones get theirs before the state
    // subscription below, so this setup does not run `StateChanged`.
    if (_tasks.empty()) {
        FillTasks();
        const bool live = mainTask && mainTask->State() != QuestState::None;
        for (const QuestPtr& task : _tasks)
            if (task) task->State(live ? QuestState::Active : QuestState::None);
    }
    owner = taskOwner;
    owner->OnDropRequest().Add(this, [this](ITaskUserEx*, const QuestPtr& order) {
        if (order && order == mainTask) onDropRequest.Raise(this, mainTask);
    });
    owner->OnTakeReward().Add(this, [this](ITaskUserEx*, const QuestPtr& order) {
        if (order && order == mainTask) onTakeReward.Raise(this, mainTask);
    });
    owner->OnGenerateTasks().Add(this, [this](ITaskUserEx*) { onGenerateTasks.Raise(this); });
    owner->OnRequestComplete().Add(this, [this](ITaskUserEx*, const QuestPtr& order) {
        if (!order || order != mainTask) return;
        // Only sub-orders still `Active` are switched off; finished ones keep their state.
        for (const QuestPtr& task : _tasks)
            if (task && task->State() == QuestState::Active) task->State(QuestState::None);
        onRequestComplete.Raise(this, mainTask);
    });
    QuestInfo::OnStateChange.Add(this, &TaskGroup::StateChanged);
    Tasks::OnGlobalQuestComplete.Add(this, &TaskGroup::GlobalComplete);
}

void TaskGroup::DeInit() {
    // A null owner means not initialised or already shut down, so a repeated call does nothing.
    if (!owner) return;
    ClearTasks();
    owner->OnDropRequest().RemoveAll(this);
    owner->OnTakeReward().RemoveAll(this);
    owner->OnGenerateTasks().RemoveAll(this);
    owner->OnRequestComplete().RemoveAll(this);
    QuestInfo::OnStateChange.Remove(this, &TaskGroup::StateChanged);
    Tasks::OnGlobalQuestComplete.Remove(this, &TaskGroup::GlobalComplete);
    owner = nullptr;
}

void TaskGroup::FillTasks() {
    if (!_tasks.empty()) return;
    const bool live = mainTask && mainTask->State() != QuestState::None;
    Tasks* store = Tasks::Active();
    for (int32_t i = 0; i < groupSize; ++i) {
        if (!live) {
            // Placeholders never enter the store, so `ClearTasks` passes over them. A live group
            // without a store gets null entries instead, which is why the loops here test each
            // task.
            auto placeholder = std::make_shared<QuestInfo>();
            placeholder->State(QuestState::None);
            _tasks.push_back(std::move(placeholder));
        } else {
            _tasks.push_back(store ? store->AddQuest(TaskGenerator()) : nullptr);
        }
    }
}

void TaskGroup::ClearTasks() {
    if (_tasks.empty()) return;
    // The set is emptied before the store is called, so state changes raised by rejecting or
    // cancelling no longer count as sub-order changes in `StateChanged`.
    const std::vector<QuestPtr> tasks = std::move(_tasks);
    _tasks.clear();
    const bool reject = mainTask && mainTask->State() == QuestState::None;
    Tasks* store = Tasks::Active();
    if (!store) return;
    for (const QuestPtr& task : tasks) {
        if (!task ||
            std::find(store->ActiveQuests.begin(), store->ActiveQuests.end(), task) == store->ActiveQuests.end())
            continue;
        if (reject) {
            store->QuestReject(task);
        } else {
            store->QuestCancel(task);
        }
    }
}

void TaskGroup::CompleteTasks() {
    Tasks* store = Tasks::Active();
    if (!store) return;
    // Works on a copy, since completing an order can call back into this group and change `_tasks`
    // during the loop.
    const std::vector<QuestPtr> tasks = _tasks;
    for (const QuestPtr& task : tasks) store->QuestComplete(task, true);
}

bool TaskGroup::IsSubTask(const QuestInfo* order) const {
    return order &&
           std::any_of(_tasks.begin(), _tasks.end(), [order](const QuestPtr& task) { return task.get() == order; });
}

void TaskGroup::GlobalComplete(Tasks*, const QuestPtr& order) {
    // The event also arrives for other orders, sub-orders included; the comparison keeps those
    // from starting another round.
    if (order && order == mainTask) CompleteTasks();
}

void TaskGroup::StateChanged(QuestInfo* order) {
    if (!mainTask || !IsSubTask(order)) return;
    if (mainTask->State() == QuestState::None) {
        // `mainTask` is emptied before the clearing, so nested calls return at the first test;
        // `former` keeps the order alive for the event.
        const QuestPtr former = std::move(mainTask);
        mainTask.reset();
        ClearTasks();
        onDropRequest.Raise(this, former);
        return;
    }
    // Completing the main order completes its sub-orders; the last of them must not reopen it.
    if (mainTask->State() == QuestState::Complete) return;
    // With three sub-orders, two finished and one `Active`, the main order stays as it is; once
    // the third leaves `Active` it becomes `Pending`. Null entries count as not active.
    const bool anyActive = std::any_of(
        _tasks.begin(), _tasks.end(), [](const QuestPtr& task) { return task && task->State() == QuestState::Active; });
    if (!anyActive) mainTask->State(QuestState::Pending);
}

}  // namespace Dravik
