#pragma once
// The delivery pot: a town building that offers a row of orders and refills the emptied ones one at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "entities/EntityBase.h"
#include "items/values/Item.h"
#include "items/values/ItemDynamic.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class ComponentRepairableData;
class Player;
class TaskData;
class Tasks;

/// A town entity that, once its building is repaired, holds `tasksMax` orders of one generator. Delivering an
/// order pays its rewards at once; a delivered or dropped order keeps its slot, marked complete, until the slot is
/// refilled: one waiting slot per `regenerateTime` seconds, in the order they emptied, or at once for a price.
/// Without repair data, or while the building is broken, it neither fills nor renews. A saved order that cannot be
/// restored is replaced by a new one, so every slot holds an order; operations on an order that holds no slot do
/// nothing.
class EntityQueuedInstantDelivery : public EntityBase {
    DESCRIBED(EntityQueuedInstantDelivery, EntityBase)

public:
    EntityQueuedInstantDelivery();
    ~EntityQueuedInstantDelivery() override;

    void Init() override;
    void Destroy(bool isClearing, bool removeViewObject) override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;

    /// Takes the order's items and pays its rewards, doubled when asked; nothing without every item, and nothing for
    /// an order whose slot already waits.
    void TryCompleteTask(const QuestPtr& order, bool doubledReward);
    /// Drops an order that does not wait yet, paying `dropPrice` first when it names an item.
    void TryDropTask(const QuestPtr& order);
    /// Drops the order without payment; a non-skippable one stays active until its slot is refilled.
    void DropTask(const QuestPtr& order);
    /// Pays `RegeneratePrice` and refills the slot of a delivered or dropped order at once.
    void TrySpeedUp(const QuestPtr& order);
    /// Refills one waiting slot at once.
    void RegenerateTask(int32_t slot);
    /// Refills the slots whose time has come, one per whole period since `StartTime`, and plans the next check.
    void RegenerateTasks();
    /// Puts the order's slot at the end of the renewal queue.
    void QueueRegeneration(const QuestPtr& order);
    /// Raises the "new orders" flag for `newPotTickDelay` seconds.
    void SetNewPotTick();

    int32_t RegenerateTimeout() const { return regenerateTime; }
    int32_t MaxRequests() const { return tasksMax; }
    Item RegeneratePrice();
    const std::vector<QuestPtr>& Requests() const { return currentQuests; }
    const std::vector<int32_t>& Queue() const { return RegenerationQueue; }
    /// Seconds until the next renewal.
    int64_t LeftTime() const;
    bool IsRegenerating() const { return !RegenerationQueue.empty(); }
    bool IsNewPot() const { return isNewPot; }
    int64_t StartTime() const { return startTime; }
    int32_t CompletedCount() const { return completedCount; }
    bool IsRepaired() const;
    /// The slot that holds the order; -1 for none.
    int32_t SlotOf(const QuestInfo* order) const;

    Engine::Event<> OnRegenerateTask;
    Engine::Event<> OnCompleteTask;

    /// The generator named by `generatorName`, found at initialisation.
    TaskData* generator = nullptr;
    std::string generatorName;
    int32_t regenerateTime = 600;
    int32_t tasksMax = 6;
    int32_t newPotTickDelay = 60;
    ItemDynamic dropPrice;
    ItemDynamic regeneratePrice;

private:
    void OnRepaired(EntityBase* entity);
    void OnPaused(bool paused);
    void FirstFilling();
    /// A new order of the generator for the slot; the order it replaces leaves the store if it is still active.
    void Refill(size_t slot);
    void PlanRegeneration();
    Tasks* Store() const;
    Dravik::Player* OwnerPlayer() const;

    std::vector<QuestPtr> currentQuests;
    std::vector<int32_t> RegenerationQueue;
    int64_t startTime = -1;
    int32_t completedCount = 0;
    ComponentRepairableData* repairableData = nullptr;
    bool isNewPot = false;
    /// The repair data loads before the pot's own keys and announces a repaired building then.
    bool deserializing = false;
};

}  // namespace Dravik
