#pragma once
// The roulette of the town: the prizes on its wheel, the prize won and not yet taken, and what a spin costs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "entities/EntityBase.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"
#include "items/values/ItemDynamic.h"

namespace Dravik {

class Player;
class TaskData;

/// Makes the prizes of a new wheel. A generator that cannot make a prize logs it and gives what it can.
class CasinoRewardGenerator : public Engine::Object {
    DESCRIBED(CasinoRewardGenerator, Engine::Object)

public:
    virtual std::vector<Item> GenerateRewards(int32_t count) = 0;
};

/// One prize per row of a fixed table, in row order, each counted by its formula at the player's level; the
/// requested count is ignored, so the table holds exactly one row per sector.
class CasinoRewardTableGenerator : public CasinoRewardGenerator {
    DESCRIBED(CasinoRewardTableGenerator, CasinoRewardGenerator)

public:
    std::vector<Item> GenerateRewards(int32_t count) override;

    std::vector<ItemDynamic> rewards;
};

/// Prizes drawn from the requests of generated orders: one order's requested items after another, each group
/// shuffled into the wheel from its last sector down, what is left over dropped. An order without requests puts
/// 100 coins in their place and logs it.
class CasinoRewardTaskGenerator : public CasinoRewardGenerator {
    DESCRIBED(CasinoRewardTaskGenerator, CasinoRewardGenerator)

public:
    std::vector<Item> GenerateRewards(int32_t count) override;
    /// The order generator of the id; none when the order table lacks it.
    TaskData* rewardGenerator() const;

    /// The entry of the order table (which loads after the entities' table, so content names it by id).
    int32_t rewardGeneratorId = -1;
};

/// The roulette entity: the wheel's prizes (kept within a game day), the prize won and not taken (kept until it is
/// taken), the chips a spin costs and the video tags of a free spin and of a doubled prize. The first load on a
/// new game day, or the first save of one that began while the game ran, forgets the prizes and grants
/// `restoreCount` chips.
class EntityCasino : public EntityBase {
    DESCRIBED(EntityCasino, EntityBase)

public:
    int32_t ChipId() const { return price.id(); }
    Engine::SpriteHandle ChipIcon() const { return price.Icon(); }
    const Item& RollPrice() const { return price; }
    bool CanRollByCurrency() const { return canRollByCurrency; }
    const Engine::SpriteHandle& AdsIcon() const { return adsIcon; }
    const std::string& AdTag() const { return adTag; }
    const std::string& AdTagDB() const { return adTagDB; }

    void Init() override;
    void Destroy(bool isClearing, bool removeViewObject) override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;

    Item price{-1, 1};
    bool canRollByCurrency = true;
    Engine::SpriteHandle adsIcon;
    std::string adTag = "casino";
    std::string adTagDB = "casinoDB";
    int32_t restoreCount = 0;
    DisplayType RewardDisplayType = DisplayType::Popup;
    std::optional<Item> CurrentReward;
    std::vector<Item> CurrentPrizes;
    std::shared_ptr<CasinoRewardGenerator> casinoRewardGenerator;

private:
    void NewDay();
    void DaysPlayedChanged(Player* player);
};

/// Makes a roulette's prizes and pays its won prize.
class CasinoController {
public:
    /// New prizes from the entity's generator; a count of 0, or no generator, changes nothing.
    static void GenerateRewards(EntityCasino& ent, int32_t count);
    /// The prize of the sector, clamped into the wheel, waits to be taken; none on an empty wheel.
    static void SetReward(EntityCasino& ent, int32_t number);
    /// Pays the waiting prize times `kBonus` and takes one spin's chips; false, changing nothing, when no prize
    /// waits or the player's items refuse it. The prize stops waiting before it is added, so whatever the gain
    /// sets off (a level-up) finds nothing left to pay.
    static bool TakeReward(EntityCasino& ent, int32_t kBonus);

    static inline Engine::Event<EntityCasino*> OnGenerateRewards;
    /// The entity and the multiplier of a paid prize.
    static inline Engine::Event<EntityCasino*, int32_t> OnTakeReward;
};

}  // namespace Dravik
