/*
 * Answers the item definitions' static production-lock event from the configured locks. OnCreate
 * starts the conditions before it subscribes, so the first question already finds them
 * initialised.
 */
#include "items/targets/ItemTaskLock.h"

#include <algorithm>

#include "base/Describe.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(ItemTaskLock)
DESCRIBE_NESTED(ItemTaskLock::ItemLock, ItemTaskLockItemLock)

void ItemTaskLock::Describe(Engine::Type<ItemTaskLock>& type) { type.Field("locks", &ItemTaskLock::locks); }

void ItemTaskLock::ItemLock::Describe(Engine::Type<ItemLock>& type) {
    type.Field("itemList", &ItemLock::itemList);
    type.Field("condition", &ItemLock::condition);
}

bool ItemTaskLock::ItemLock::IsLocked(int32_t id) const {
    // The null test must come first; a lock without a condition locks nothing.
    return condition && !condition->IsTrue() && std::find(itemList.begin(), itemList.end(), id) != itemList.end();
}

void ItemTaskLock::ItemLock::Init() {
    if (condition) condition->Init();
}

void ItemTaskLock::ItemLock::DeInit() {
    if (condition) condition->DeInit();
}

void ItemTaskLock::OnCreate() {
    for (ItemLock& lock : locks) lock.Init();
    ItemData::OnProductionLocked.Add(this, &ItemTaskLock::IsLocked);
}

void ItemTaskLock::OnDestroy() {
    for (ItemLock& lock : locks) lock.DeInit();
    // The event is static and outlives this component, so the handler has to be taken off here.
    ItemData::OnProductionLocked.Remove(this, &ItemTaskLock::IsLocked);
}

void ItemTaskLock::IsLocked(ItemData* data, bool& locked) {
    if (!data) return;
    for (const ItemLock& lock : locks) {
        // One match is enough: an id listed in two locks stays locked until both conditions hold.
        if (lock.IsLocked(data->ID())) {
            locked = true;
            return;
        }
    }
}

}  // namespace Dravik
