#pragma once
// The repair carried as an entity's add-on, and the static operations that drive it.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "core/conditions/UnlockCondition.h"
#include "entities/custom/CustomComponent.h"
#include "items/values/Item.h"

namespace Dravik {

class EntityBase;
class Player;
class QuestActionsOrder;

/// A repair that an entity holds as a custom component: its own packs, its state and the index of the pack whose
/// repair time was started, all saved with the entity. Its requirement is asked again whenever a quest begins or
/// completes and whenever the player's level rises; only packs without prices start by themselves.
class CCRepairable : public CustomComponent {
    DESCRIBED(CCRepairable, CustomComponent)

public:
    enum class State : uint8_t { Broken = 0, InProgress = 1, Ready = 2, Complete = 3 };

    /// One pack: it serves `maxCount` buildings of the kind before the next pack takes over.
    struct BuildPrice {
        DESCRIBED_STRUCT(BuildPrice)

    public:
        int32_t MaxCount() const { return maxCount; }
        int32_t BuildTime() const { return buildTime; }
        const std::vector<Item>& StartPrice() const { return startPrice; }
        const std::vector<Item>& FinalizePrice() const { return finalizePrice; }
        const std::vector<Item>& Rewards() const { return rewards; }
        const std::string& PaymentTag() const { return paymentTag; }
        /// Initialises the requirement for the current player on every read; none without one.
        UnlockCondition* Conditions() const;

        int32_t maxCount = 1;
        std::shared_ptr<UnlockCondition> conditions;
        int32_t buildTime = 0;
        std::vector<Item> startPrice;
        std::vector<Item> finalizePrice;
        std::vector<Item> rewards;
        std::string paymentTag = "repair";
    };

    /// Once per launch: rebuilds the component of every loading entity from its saved record.
    static void RunInit();
    /// The load handler: on the next frame a record of this class replaces the entity's component, the old one
    /// torn down first. A record that is not an object is logged and the component is kept.
    static void AddComponent(EntityBase* entity, const std::string& typeName, const std::string& json);

    void Init(EntityBase& entity) override;
    void DeInit() override;
    Engine::JsonObject Serialize() const override;
    virtual void OnQuestChange(QuestActionsOrder* quest);
    virtual void OnLevelUp(Player* player);
    void OnQuestChange(QuestActionsOrder* quest, bool isNew);

    State GetState() const;
    int64_t RepairingFinishTime() const { return repairingFinishTime; }
    void RepairingFinishTime(int64_t value) { repairingFinishTime = value; }
    bool IsRepaired() const { return isRepaired; }
    void IsRepaired(bool value) { isRepaired = value; }
    int32_t UsedRepairingDataPack() const { return usedRepairingDataPack; }
    /// The pack in force; none without packs or when no pack takes the count.
    const BuildPrice* RepairingData() const;
    bool IsUnlockable() const;
    /// Remembers the pack's index, -1 when it is not one of this component's packs.
    void UseThisPack(const BuildPrice* pack);

    std::vector<BuildPrice> repairingDataPacks;

private:
    int64_t repairingFinishTime = 0;
    bool isRepaired = false;
    int32_t usedRepairingDataPack = -1;
};

/// The operations of the add-on repair. An entity without the component makes each do nothing, and its state
/// reads as Complete; a refused payment or a locked requirement changes nothing.
class CCRepairableController {
public:
    static inline Engine::Event<EntityBase*> OnRepairStart;
    static inline Engine::Event<EntityBase*> OnRepairFinished;
    static inline Engine::Event<EntityBase*> OnRepairComplete;

    /// Once per launch: empties the repaired sets whenever a profile starts loading.
    static void Init();
    static void Preparing(Player* player, bool firstLoad);
    static void Preparing();

    static bool IsRepairable(const EntityBase* entity);
    static CCRepairable* GetRepairData(const EntityBase* entity);
    static CCRepairable::State GetRepairState(const EntityBase* entity);
    static const std::set<Engine::Key>* GetRepairedComponents(int32_t kindId);
    static int32_t GetRepairedCount(int32_t kindId);
    static void MarkAsRepaired(const EntityBase* entity);
    static void UnMarkAsRepaired(const EntityBase* entity);
    static bool CheckConditions(const CCRepairable::BuildPrice* pack);

    static void CheckState(EntityBase* entity);
    static void RepairStart(EntityBase* entity);
    static void TryRepairStart(EntityBase* entity, const CCRepairable::BuildPrice* pack, CCRepairable* component);
    static void ConfirmRepair(EntityBase* entity);
    static void StartTimer(EntityBase* entity, const CCRepairable::BuildPrice* pack);
    static void RepairComplete(EntityBase* entity);
    static void MakeRepaired(EntityBase* entity, CCRepairable* component);
    static void RepairSpeedUp(EntityBase* entity);

private:
    static inline std::map<int32_t, std::set<Engine::Key>> repairedComponentsDictionary;
};

}  // namespace Dravik
