#pragma once
// The shop component kind: how a definition is bought for the town.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/interfaces/QueryInterfaces.h"
#include "entities/components/ComponentController.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"
#include "items/values/Item.h"

namespace Dravik {

class ComponentShop;
class ComponentShopData;
class EntityData;
class Player;

class ComponentShopSettings : public TypedComponentSettings<ComponentShop> {
    DESCRIBED(ComponentShopSettings, ComponentSettings)
};

class ComponentShop : public TypedComponentController<ComponentShopSettings, ComponentShopData> {
    DESCRIBED(ComponentShop, ComponentController)

public:
    std::string NameShort() const override { return "SHOP"; }
    std::string NameFull() const override { return "Shop"; }
};

/// One shop pack: the price, build time and rewards of a building from a player level on, how many the player may
/// own while it applies (0 or less: no limit) and which building the player must own first.
struct EntityBuildData {
    DESCRIBED_STRUCT(EntityBuildData)

    bool Unlimited() const { return maxSelfCount <= 0; }
    /// "Shop Pack (Level 1, Infinite) 10 coins per unit".
    std::string ToString() const;

    int32_t maxSelfCount = -1;
    Dravik::Item Item{0, 1};
    std::vector<Dravik::Item> FinalizePrice;
    int32_t time = 0;
    std::vector<Dravik::Item> Rewards;
    int32_t level = 1;
    int32_t PopulationRequired = 0;
    EntityData* Parent = nullptr;
    int32_t minParentCount = 0;
};

/// Answers which pack applies to a player, what the next building costs and whether one more may be bought, with
/// the reason when not. A null player means the device owner's; it keeps no per-entity state and saves nothing.
class ComponentShopData : public TypedComponentData<ComponentShop, ComponentShopSettings>, public ILeveled {
    DESCRIBED(ComponentShopData, ComponentData)

public:
    enum CanBuyResult : uint8_t {
        Success = 0,
        FailNotBuyable = 1,
        FailInsufficientLevel = 2,
        FailLimitReached = 4,
        FailNeedParent = 8,
        FailPoplulationLimit = 16,
        FailCustom = 32,
    };
    struct CanBuyInfo {
        CanBuyInfo(uint8_t type);
        CanBuyInfo(uint8_t type, std::string message) : Type(type), Message(std::move(message)) {}
        uint8_t Type;
        std::string Message;
    };
    static constexpr int32_t Unbounded = std::numeric_limits<int32_t>::max();

    /// Lets other parts forbid a purchase: (definition, allowed, message).
    static inline Engine::Event<EntityData*, bool&, std::string&> OnCanBuy;

    const EntityBuildData* GetPack(Player* player = nullptr) const;
    const EntityBuildData* GetPack(int32_t level, int32_t count, int32_t population) const;
    const EntityBuildData* GetPackLast(uint8_t& flags, int32_t level, int32_t population, int32_t count) const;
    const EntityBuildData* GetPackLast(Player* player = nullptr) const;
    const EntityBuildData* GetPackClosest(uint8_t& flags, int32_t level) const;
    Dravik::Item GetPrice(Player* player = nullptr) const;
    Dravik::Item SellPrice(Player* player = nullptr) const;
    int32_t GetBuildTime(Player* player = nullptr) const;
    const std::vector<Dravik::Item>* GetBuildReward(Player* player = nullptr) const;
    EntityData* GetParent(Player* player = nullptr) const;
    int32_t GetParentsRequired(Player* player = nullptr) const;
    int32_t GetMaximum(Player* player = nullptr) const;
    int32_t GetMinLevel() const;
    int32_t Level() const override { return GetMinLevel(); }
    CanBuyInfo CanBuy(Player* player = nullptr) const;

    std::string soundOnPurchase;
    std::vector<EntityBuildData> shopPacks;
};

/// What became new for the player since the last profile load.
struct NewsReport {
    struct EntityCapacity {
        EntityData* Entity = nullptr;
        int32_t Count = 0;
    };
    /// The stored report; before the first load a fresh empty one that is not kept.
    static NewsReport& CurrentReport();
    /// Replaces the report after every profile load.
    static void Init();

    std::vector<EntityData*> NewEntities;
    std::vector<ItemData*> NewReceipes;
    std::vector<EntityCapacity> IncreasedCapacity;
    std::vector<EntityBase*> Unlocked;
};

}  // namespace Dravik
