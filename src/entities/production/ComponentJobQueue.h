#pragma once
// The job queue component kind: producing buildings.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "core/formula/Expression.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "entities/components/ComponentController.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"
#include "entities/production/EntityProduction.h"
#include "entities/production/ItemCraftData.h"
#include "items/ItemEnums.h"
#include "items/pricing/GamePricing.h"

namespace Dravik {

class ComponentJobQueue;
class ComponentJobQueueData;
class EntityData;

/// What a category's producers share: the price formula of extra queue slots (i = slot beyond the basic ones).
class ComponentJobQueueSettings : public TypedComponentSettings<ComponentJobQueue> {
    DESCRIBED(ComponentJobQueueSettings, ComponentSettings)

public:
    const Engine::SpriteHandle& CollectorImage() const;

    Expression SlotPrice{"i * 10"};
    Engine::SpriteHandle CustomCollector;
};

/// The controller of producing buildings: it updates their queues once a second and answers which definitions
/// produce an item and what a definition produces.
class ComponentJobQueue : public TypedComponentController<ComponentJobQueueSettings, ComponentJobQueueData> {
    DESCRIBED(ComponentJobQueue, ComponentController)

public:
    std::string NameShort() const override { return "JOB"; }
    std::string NameFull() const override { return "Job Queue"; }

    /// The job queue controller of the entity table; null without one.
    static ComponentJobQueue* Instance();

    EntityData* GetProducer(int32_t itemId) const;
    /// Definitions with a recipe of non-negative time for the item, in table order; empty for none.
    std::vector<EntityData*> GetProducers(int32_t itemId) const;
    /// The items a definition makes (recipes of non-negative time), each once, in recipe order.
    std::vector<ItemData*> GetProduced(int32_t definitionId) const;
    /// Definitions with any recipe for the item, negative times included.
    std::vector<EntityData*> GetUsers(int32_t itemId) const;

    enum class ProduceableResult { Unknown = 0, Available = 1, Unavailable = 2 };
    /// Whether one of the device owner's buildings can make the item now; counted once per item, then kept
    /// current as buildings come and go.
    ProduceableResult IsProduceable(const ItemData* item);

    Engine::SpriteHandle DefaultCollector;

protected:
    void OnInit() override;

private:
    void Count(int32_t itemId);
    void Adjust(const EntityBase* entity, int32_t change);
    void OnCreated(EntityBase* entity);
    void OnDestroyed(EntityBase* entity, bool isClearing);

    /// Per item id: -2 not yet counted, -1 nobody makes it, else the owner's buildings that can.
    std::vector<int32_t> itemProducers;
};

/// One building's queue: the running job at the head, waiting jobs behind it, finished drops waiting to be
/// claimed and the bought slots. Ending times are absolute on the game clock, so time away from the game is
/// caught up by the first update after a load. A full queue or a missing recipe logs and makes no job.
class ComponentJobQueueData : public TypedComponentData<ComponentJobQueue, ComponentJobQueueSettings>,
                              public GamePricing::IHandle {
    DESCRIBED(ComponentJobQueueData, ComponentData)

public:
    using JobEvent = Engine::Event<ComponentJobQueueData*, EntityJob*>;
    using BeginEvent = Engine::Event<ComponentJobQueueData*, EntityJob*, bool>;
    using DataEvent = Engine::Event<ComponentJobQueueData*>;
    using DropEvent = Engine::Event<ComponentJobQueueData*, EntityDrop*>;

    static inline JobEvent OnGlobalProduceEnqueue;
    static inline BeginEvent OnGlobalProduceBegin;
    static inline JobEvent OnGlobalProduceFinish;
    static inline DataEvent OnGlobalDropUpdate;
    static inline DropEvent OnGlobalDropClaimed;
    static inline DataEvent OnGlobalDropsClaimed;
    static inline DataEvent OnGlobalQueueUpdate;
    JobEvent OnProduceEnqueue;
    BeginEvent OnProduceBegin;
    JobEvent OnProduceUpdate;
    JobEvent OnProduceFinish;
    DataEvent OnDropUpdate;
    DropEvent OnDropClaimed;
    DataEvent OnDropsClaimed;
    Engine::Event<> OnQueueUpdate;
    /// Asked before a single claim; a listener may set the flag to false to refuse.
    Engine::Event<ComponentJobQueueData*, bool&> OnTryClaim;
    std::function<void()> OnBonusEnd;

    void OnInit() override;
    std::optional<Engine::JsonObject> Serialize() const override;
    void Deserialize(const Engine::JsonObject& record) override;
    /// Finishes every job whose time has come, in queue order, each with its drop and notifications.
    void UpdateSecond(float seconds) override;

    const ItemCraftData* GetRecipe(int32_t itemId) const;
    bool GotRecipe(int32_t itemId) const { return GetRecipe(itemId) != nullptr; }
    const ItemCraftData* GetRecipeByComponent(int32_t itemId) const;
    EntityJob* GetCurrentJob() const { return jobs.empty() ? nullptr : jobs.front().get(); }
    bool GotJob() const { return !jobs.empty(); }
    const std::deque<std::shared_ptr<EntityJob>>& GetJobs() const { return jobs; }
    const std::vector<std::shared_ptr<EntityDrop>>& GetDrop() const { return drop; }
    bool GotDrop() const { return !drop.empty(); }
    void SetDrop(const std::vector<EntityDrop>* drops);
    void ClearDrop();
    void ClearJobs();
    uint8_t GetQueueSlots() const { return queueSlots; }
    bool IsClaimAllowed();
    bool BonusActive() const { return bonusActive; }
    void BonusActive(bool value) { bonusActive = value; }

    EntityJob* AddJob(const ItemData* item);
    EntityJob* AddJob(const ItemData* item, int32_t count);
    EntityJob* AddJob(const ItemCraftData& recipe);
    EntityJob* AddJob(int32_t duration, int32_t itemId, double count);
    /// A job without a product.
    EntityJob* AddJob(int32_t duration);
    EntityJob* MakeJob(int32_t duration, int32_t itemId, double count);
    /// Finishes the running job now; the waiting ones move earlier by the time it had left.
    void DoCurrentJob();
    /// Moves every job earlier by up to the running job's remaining time; nothing is paid.
    bool SpeedUpSeconds(int32_t seconds);
    /// Gems for the slot, -1 when it is not the next one or lies beyond the maximum.
    int32_t SlotPrice(int32_t slot);
    /// Pays the running job's speed-up price in gems straight from the player (no dialog) and finishes it.
    bool SpeedUp();
    /// Buys the next slot: at once when free, else through a payment that adds the slot when accepted.
    bool SlotPurchase();
    void AddSlot();
    int32_t Timer() const override { return GetCurrentJob() ? GetCurrentJob()->Timer() : 0; }
    const DatabaseEntry* Entry() const override;
    void SetSlotCount(uint8_t count);

    bool ClaimDrop(bool one, ProcessMethod method);
    bool ClaimDrop(EntityDrop* target, bool one, bool byType, bool toInventory, ProcessMethod method);
    /// Claims drops from the first on; a failure after some were claimed keeps those and answers true.
    bool ClaimDropAll(bool onlyIfAllFits, const std::map<const ItemData*, float>* factors, ProcessMethod method);

    std::vector<ItemCraftData> RecipeList;
    bool UseBonusTime = false;
    int32_t BonusTime = 0;
    Dravik::Item Bonus{-1, 1};
    uint8_t queueSlotsBasic = 0;
    uint8_t queueSlotsMax = 0;

private:
    void DropsChanged();
    void Claimed(EntityDrop* claimed);
    void RemoveDrop(const EntityDrop* target);
    bool ExpireBonus();

    std::deque<std::shared_ptr<EntityJob>> jobs;
    std::vector<std::shared_ptr<EntityDrop>> drop;
    EntityJob* lastAddedJob = nullptr;
    uint8_t queueSlots = 0;
    int64_t bonusTime = 0;
    bool bonusActive = false;
};

}  // namespace Dravik
