/*
 * Links item targeting to the order store by listening to its static update event between Init and
 * DeInit. The store refreshes its totals before raising it, so Contains then reads current
 * numbers.
 */
#include "tasks/orders/TasksTargetsSetter.h"

#include "base/Describe.h"
#include "items/definitions/ItemData.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(TasksTargetsSetter)
void TasksTargetsSetter::Describe(Engine::Type<TasksTargetsSetter>&) {}

void TasksTargetsSetter::Init() { Tasks::OnGlobalUpdate.Add(this, &TasksTargetsSetter::Updated); }

void TasksTargetsSetter::DeInit() { Tasks::OnGlobalUpdate.Remove(this, &TasksTargetsSetter::Updated); }

bool TasksTargetsSetter::Contains(const ItemData& item) {
    Tasks* store = Tasks::Current();
    return store && store->GetItemRequested(item.ID()) > 0;
}

void TasksTargetsSetter::Updated(Tasks* store) {
    // The event is shared by all stores, so updates from any but the current one are ignored.
    if (store == Tasks::Current()) onTargetsChanged.Raise();
}

}  // namespace Dravik
