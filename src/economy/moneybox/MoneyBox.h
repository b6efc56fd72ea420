#pragma once
// The money box: a limited offer that collects a currency while the player plays and sells what it holds.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "billing/spending/BundleBySpendingTag.h"
#include "core/formula/Expression.h"
#include "economy/offers/LimitedOffer.h"
#include "items/values/Item.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class GoodBundle;
class ItemData;
class Tasks;

/// The items a money box adds once its count reaches `stageCount`.
struct MoneyBoxReward {
    DESCRIBED_STRUCT(MoneyBoxReward)
    double StageCount() const { return stageCount; }
    const std::vector<Item>& Items() const { return items; }

    double stageCount = 0;
    std::vector<Item> items;
};

/// Which completed delivery orders fill the box: those of the order generator `taskId` or of a generator in
/// `taskCategory` (-1 for neither), by a formula over TP, TC, RP, RC, L and R.
struct MoneyBoxTask {
    DESCRIBED_STRUCT(MoneyBoxTask)
    int32_t TaskId() const { return taskId; }
    int32_t TaskCategory() const { return taskCategory; }
    const Expression& CurrencyExpression() const { return currencyExpression; }

    int32_t taskId = -1;
    int32_t taskCategory = -1;
    Expression currencyExpression{"10 + TP / 5"};
};

/// One variant of a box for the players its spending filter accepts; named by the tag of the bundle it sells.
struct MoneyBoxVariety {
    DESCRIBED_STRUCT(MoneyBoxVariety)
    bool IsApplicable() const;
    double InitCount() const { return initCount; }
    double MinCount() const { return minCount; }
    double MaxCount() const { return maxCount; }
    double FillMultiplier() const { return fillMultiplier; }
    const std::vector<MoneyBoxReward>& Rewards() const { return rewards; }
    GoodBundle* Bundle() const;
    const std::string& Name() const { return bundle; }

    std::string bundle;
    BundleBySpendingTag::Filter spendingFilter;
    double initCount = 0;
    double minCount = 0;
    double maxCount = 0;
    double fillMultiplier = 1;
    std::vector<MoneyBoxReward> rewards;
};

class MoneyBoxOptions : public LimitedOfferOptions {
    DESCRIBED(MoneyBoxOptions, LimitedOfferOptions)

public:
    const Engine::TypeInfo& OfferType() const override;
    /// A box starts, saves and sells through its varieties: it needs one, each with a bundle, and an item to count.
    void CheckReferences(Engine::LoadContext& context) const override;
    int32_t ItemId() const { return itemId; }
    bool RefillByItemUpdate() const { return refillByItemUpdate; }
    int32_t RestartTime() const { return restartTime; }
    const std::vector<MoneyBoxVariety>& Varieties() const { return varieties; }
    std::vector<MoneyBoxTask>& Tasks() { return tasks; }
    bool UseWithdrawal() const { return useWithdrawal; }
    bool IsFixedWithdrawal() const { return isFixedWithdrawal; }
    int32_t MinWithdrawal() const { return minWithdrawal; }
    int32_t MaxWithdrawal() const { return maxWithdrawal; }
    const std::string& WithdrawalTag() const { return withdrawalTag; }

    int32_t itemId = -1;
    bool refillByItemUpdate = true;
    /// Seconds a full box stays before it ends.
    int32_t restartTime = 3600;
    std::vector<MoneyBoxVariety> varieties{MoneyBoxVariety{}};
    std::vector<MoneyBoxTask> tasks;
    bool useWithdrawal = false;
    bool isFixedWithdrawal = false;
    int32_t minWithdrawal = 0;
    int32_t maxWithdrawal = 0;
    std::string withdrawalTag = "moneybox";
};

/// Counts one currency item, from delivery orders, gains of that item and the board feeders, up to the variety's
/// `maxCount`. From `minCount` on it may be bought: the purchase grants the collected currency and the stage rewards
/// reached. A full box stops counting and ends `restartTime` seconds later. Its own payouts never count as gains.
class MoneyBox : public LimitedOffer<MoneyBoxOptions> {
    DESCRIBED(MoneyBox, ILimitedOffer)

public:
    int32_t ItemId() const;
    ItemData* GetItemData() const;
    double MaxCount() const;
    double MinCount() const;
    const std::vector<MoneyBoxReward>* Rewards() const;
    double CurrentCount() const { return currentCount; }
    int32_t RestartTime() const;
    int32_t CooldownTime() const;
    int64_t EndTime() const override { return endTime; }
    std::string WithdrawalTag() const;
    int32_t MinWithdrawal() const;
    int32_t MaxWithdrawal() const;
    bool IsFixedWithdrawal() const;
    bool IsWithdrawalAllowed() const;
    bool IsFilled() const;
    bool IsReached() const;
    GoodBundle* Bundle();
    const MoneyBoxVariety* CurrentVariety() const { return currentVariety; }

    bool TryAddCurrency(int32_t itemId, double count);
    bool CanAddCurrency(int32_t itemId) const;
    void AddCurrency(double count);
    void Purchase();
    void Withdraw();
    std::vector<Item> GetReward(bool includeCurrency) const;
    void DropReward(const std::vector<Item>& items);

    void OnActivated() override;
    void OnDeactivated() override;
    Engine::JsonObject Serialize() const override;
    void Deserialize(const Engine::JsonObject& data) override;

    Engine::Event<double> OnRefill;
    Engine::Event<> OnFilled;
    Engine::Event<> OnReached;
    Engine::Event<double> OnWithdrawn;
    Engine::Event<> OnPurchased;
    Engine::Event<std::vector<Item>> OnRewarded;

private:
    const MoneyBoxVariety* GetVariety() const;
    void Subscribe();
    void Unsubscribe();
    void QuestComplete(Tasks* store, const QuestPtr& order);
    void ItemsUpdate(int32_t id, double delta, Engine::Node* source);
    void BundlePurchased(GoodBundle* bundle);
    void QueueEnd();

    const MoneyBoxVariety* currentVariety = nullptr;
    double currentCount = 0;
    Engine::Ref<GoodBundle> currentBundle;
    int64_t endTime = 0;
    std::map<int32_t, Expression*> cachedTasks;
    std::map<int32_t, Expression*> cachedCategories;
    bool cachesBuilt = false;
    /// Set while the box pays out, so that its own payout is not counted as a gain of its item.
    bool droppingReward = false;
};

}  // namespace Dravik
