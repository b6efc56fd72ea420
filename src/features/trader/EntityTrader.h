#pragma once
// The trader of the town: its stock for sale, the slots in which it buys from the player, its search and requests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/clock/DateTime.h"
#include "core/formula/Expression.h"
#include "core/numbers/Pairs.h"
#include "entities/EntityBase.h"
#include "features/trader/TraderItems.h"
#include "items/values/ValueByTag.h"
#include "services/notifications/PushNotifications.h"

namespace Dravik {

class Bonus;
class ComponentRepairableData;
class ItemData;
class Player;
class TaskData;
class Vehicle;

/// A town entity that sells a stock made from the orders of one generator, for coins, fixed prices or a watched
/// advert, and renews it at set hours or after a cooldown; it also buys items the player puts into its sale slots
/// and pays for them once their wait is over, searches for an item while hired and takes requests that steer its
/// next stock. It works only once its building is repaired; a missing generator leaves the stock empty, and a
/// payment the player refuses changes nothing. A cart in its view drives off while a sale runs or the building is
/// broken, and the trader is back at its stall when the cart returns.
class EntityTrader : public EntityBase, public PushNotifications::ISender {
    DESCRIBED(EntityTrader, EntityBase)

public:
    enum class TimeMode : int32_t { ByHours = 0, ByCooldown = 1 };
    enum class PriceGeneratingMode : int32_t { Coefficient = 0, Table = 1 };
    enum class BuyingMode : int32_t { AllAtOnce = 0, OneByOne = 1 };
    enum class Result : int32_t {
        Success = 0,
        NotInTheList = 1,
        NotEnoughSpace = 2,
        NotEnoughMoney = 3,
        AdUnavailiable = 4
    };

    EntityTrader();
    ~EntityTrader() override;

    void Init() override;
    void Destroy(bool isClearing, bool removeViewObject) override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;
    /// The notification of the next restock, which the planner asks the entity for; none before the stall is
    /// repaired or when the category names no text.
    std::vector<PushNotifications::Message> PushMessage() override;

    // The stock.
    std::vector<ItemFlaggedPtr>& Items() { return items; }
    int32_t BuyItems();
    Item BuySlotPrice();
    bool IsRestockHours() const { return timeMode == TimeMode::ByHours; }
    bool IsCooldown() const { return timeMode == TimeMode::ByCooldown; }
    bool IsCoef() const { return priceMode == PriceGeneratingMode::Coefficient; }
    bool IsFix() const { return priceMode == PriceGeneratingMode::Table; }
    bool IsRepaired() const;
    /// At the stall: without a cart always, else while the cart is at home.
    bool IsAvailable() const;
    Vehicle* Cart() const { return _targetObject.Get(); }
    bool IsSold() const;
    Dravik::Bonus* bonus() const;
    void GenerateItems(bool clearExisting);
    static Item GetBuyPrice(const ItemFlagged& entry) { return entry.PriceItem(); }
    Result CanBuy(const ItemFlaggedPtr& entry);
    bool Buy(const ItemFlaggedPtr& entry, bool forced, Engine::Node* sceneObject, std::function<void()> onPayDecline);
    void BuyStockSlot();
    void BuySpeedup(std::function<void()> onAccepted, std::function<void()> onDecline);
    int32_t BuySpeedupPrice() const { return RestockPrice; }
    DateTime GetClosestRestockTime() const;
    int64_t GetClosestRestockHourInSeconds() const;
    int64_t NextTimeGenerate() const { return nextTimeGenerate; }

    // The sale slots.
    int32_t MaxSellItems();
    void RefreshSellingSlots();
    void SellingLoad(int32_t slot, const Item* item);
    ItemTimedPtr SellingGetItem(int32_t slot) const;
    const std::vector<ItemTimedPtr>& SellingSlots() const { return itemsSelling; }
    bool CanSell(const Item* item);
    bool CanSell();
    bool Sell(bool forced);
    std::vector<Item> GetItemsSelling() const;
    std::vector<Item> GetItemsBeeingSold() const;
    bool IsPendingReward() const;
    int32_t GetWaitTime(const std::vector<Item>& sold) { return GetWaitTime(WaitTime, sold); }
    int32_t GetWaitTime(Expression& expression, const std::vector<Item>& sold);
    Item GetSellPrice(const Item& item) const;
    int32_t GetMaxSellCount(const ItemData* item);
    double SellSpeedUpPrice() const;
    void SellSpeedup(bool forceInstant);
    void RefreshAvailableTime();
    Item SellSlotPrice();
    void BuySellSlot();
    Item SellPromotePrice(const Item& slotItem) const;
    bool GetReward();
    bool GetReward(int32_t slot);
    void StartTimer();
    DateTime NextAvailable() const { return nextAvailable; }
    int32_t NextAvailableDuration() const { return nextAvailableDuration; }
    int64_t SaleTime() const { return saleTime; }
    int32_t PromoteTimes() const { return promoteTimes; }

    // The hire and the search.
    bool IsHired() const;
    bool IsSearchAvailable() const;
    void Hire(const HirePrice& contract);
    const std::optional<std::vector<ItemFlaggedPtr>>& FoundItems() const { return foundItems; }
    std::optional<std::vector<ItemFlaggedPtr>> Search(const ItemData* item);
    void BuyHired(const ItemFlaggedPtr& entry);
    int64_t ContractEndTime() const { return contractEndTime; }
    int64_t NextSearchTime() const { return nextSearchTime; }

    // The requests.
    const ItemData* ItemRequested() const { return itemRequested; }
    void ItemRequested(const ItemData* item) { itemRequested = item; }
    std::optional<Item> GetRequestPrice();
    bool Request(const ItemData* item);
    int32_t RequestsMade() const { return requestsMade; }

    int32_t BuyPaidSlotCount = 0;
    int32_t SellPaidSlotCount = 0;

    /// Every initialised trader.
    static inline std::vector<EntityTrader*> Traders;

    Engine::Event<> OnGenerateItems;
    Engine::Event<const ItemFlaggedPtr&> OnBought;
    Engine::Event<> OnSend;
    Engine::Event<> OnAvailable;
    Engine::Event<> OnItemUpdate;
    Engine::Event<const Item&> OnRewardReady;
    Engine::Event<const Item&> OnGotReward;
    Engine::Event<> OnHired;

    // The template's settings.
    int32_t StockGenerator = 0;
    TimeMode timeMode = TimeMode::ByHours;
    std::vector<int32_t> RestockHours;
    int32_t cooldown = 0;
    Expression buyItems{"2 + L * 0.25"};
    PriceGeneratingMode priceMode = PriceGeneratingMode::Coefficient;
    FloatPair buyKoef{1, 1.2f};
    std::vector<ItemPrice> prices;
    std::string adTag = "trader";
    int32_t RestockPrice = 5;
    Expression buyPaidSlotPrice{"C * 2 + 1"};
    BuyingMode buyingMode = BuyingMode::AllAtOnce;
    Expression maxSellItems{"4"};
    bool SellAsPack = true;
    int32_t sellSpeedUpPrice = -1;
    float sellPromotePercentage = 0.1f;
    float sellKoef = 0.9f;
    Expression sellPaidSlotPrice{"C * 2 + 1"};
    Expression WaitTime{"round(p / (1 + 0.1 * l)) * 30"};
    Expression SpeedupWaitTime{"0"};
    RangeByTag MaxSellCount;
    std::vector<HirePrice> HirePrices;
    int32_t SearchTimeout = 3600;
    std::vector<IntPair> searchItemCount;
    Expression searchItemCountKoef{"clamp(5-(P-11)*0.1,1,5)"};
    FloatPair foundItemPrices{2, 2.5f};
    std::vector<ItemLight> RequestPrices;
    CountByTag RequestGetCount;
    std::string traderBonus;

protected:
    void OnViewEnable() override;
    void OnViewDisable() override;

private:
    void CartReturned();
    /// Drives the cart out, when it is at home.
    void SendCart();
    /// Brings the cart back, when it is away; answers whether it was away.
    bool SummonCart();
    Dravik::Player* OwnerPlayer() const;
    double OwnerLevel() const;
    TaskData* Generator() const;
    void AddStockEntry(const Item& line);
    void Complete(const ItemFlaggedPtr& entry, double amount, Engine::Node* sceneObject, bool success);
    void TryCall();
    void Tick();
    void LevelUp(Dravik::Player* player);
    void EntityRepaired(EntityBase* entity);
    void SaleStep();
    void SaleOver();
    bool SaleRuns() const;
    bool SellAgain();
    std::optional<std::vector<ItemFlaggedPtr>> ReadEntries(const Engine::JsonObject& record, const char* key) const;
    Engine::Node* PaymentObject() const { return ViewObject(); }

    ComponentRepairableData* repairableData = nullptr;
    std::vector<ItemFlaggedPtr> items;
    std::vector<ItemTimedPtr> itemsSelling;
    std::optional<std::vector<ItemFlaggedPtr>> foundItems;
    DateTime nextAvailable;
    int32_t nextAvailableDuration = 0;
    int64_t saleTime = 0;
    int32_t promoteTimes = 0;
    int64_t nextTimeGenerate = 0;
    int64_t contractEndTime = 0;
    int64_t nextSearchTime = 0;
    const ItemData* itemRequested = nullptr;
    int32_t requestsMade = 0;
    /// The sale timer: running, and the tick it last looked at (slots sold one by one).
    bool timerRunning = false;
    Engine::Ref<Vehicle> _targetObject;
    int64_t timerPreviousTick = 0;
    bool timerIdle = false;
    /// The repaired signal that a load raises is answered by the load itself.
    bool deserializing = false;
};

}  // namespace Dravik
