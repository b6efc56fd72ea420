#pragma once
// The order table, its per-category formulas and the helpers that hand orders in.
#include <functional>
#include <vector>

#include "core/formula/Expression.h"
#include "core_ext/database/DatabaseSettings.h"
#include "core_ext/database/TypedDatabase.h"
#include "items/ItemEnums.h"
#include "tasks/orders/TaskData.h"

namespace Engine {
class Node;
}

namespace Dravik {

class Player;
class Tasks;

/// A currency an order pays: `PriceFormula` per requested position ("P * C": the line at the item's price).
class TaskCurrencyReward {
public:
    DESCRIBED_STRUCT(TaskCurrencyReward)
    TaskCurrencyReward() = default;
    TaskCurrencyReward(ItemData* type, std::string formula) : Type(type), PriceFormula(std::move(formula)) {}

    ItemData* Type = nullptr;
    ExpressionSavedArgs PriceFormula{"P * C"};
    QuestRewardVisibility Visibility = QuestRewardVisibility::Normal;
};

/// The formulas an order generator of the category evaluates, and the currencies its orders pay.
class TaskCategorySettings : public DatabaseSettings {
    DESCRIBED(TaskCategorySettings, DatabaseSettings)

public:
    using CurrencyReward = TaskCurrencyReward;
    TaskCurrencyReward NewCurrency() const { return TaskCurrencyReward(); }

    std::vector<TaskCurrencyReward> CurrencyRewards;
    ExpressionSavedArgs TaskPrice{"50 + 25*(R*3+L^1.3)"};
    ExpressionSavedArgs TaskSize{"3 + 0.5*(L^0.5)"};
    ExpressionSavedArgs TaskPositionsMax{"4"};
    ExpressionSavedArgs TaskItemCount{"PF * S / (SF * P)"};
    ExpressionSavedArgs TaskPositionPrice;
    ExpressionSavedArgs TaskWeightFormula;
    ExpressionSavedArgs ItemDropProbability{"0.25 + R*0.25"};
    ExpressionSavedArgs RewardSize{"2 + R * 2"};
    ExpressionSavedArgs RewardPositionsMax{"1"};
    ExpressionSavedArgs RewardItemCount{"1"};
    bool RewardRemoveZeroCountItem = false;
    ExpressionSavedArgs RewardPositionPrice;
    ExpressionSavedArgs RewardWeightFormula;
};

/// Every order generator. The content check names each item that a generator may request without a
/// `BasicPrice` above 0 (its orders would ask for endless counts), and lines of hand-made orders that name no item.
class TaskDatabase : public TypedDatabase<TaskDatabase, TaskData, TaskCategorySettings> {
    DESCRIBED(TaskDatabase, Database)

public:
    using CategorySettings = TaskCategorySettings;
    using CurrencyReward = TaskCurrencyReward;

    /// The generators whose reward lists, or else whose hand-made orders, pay the item, in table order.
    std::vector<TaskData*> GetProducers(const ItemData* item) const;
    void CheckReferences(Engine::LoadContext& context) override;
};

/// Hands an order in: pays its requested items, then adds its rewards. The order itself is not completed.
class _QuestHelper {
public:
    using Callback = std::function<void()>;

    /// The lines that are present, last first; the lines themselves.
    static std::vector<Item> ToItems(const std::vector<QuestTask>& lines);
    static std::vector<Item> ToItems(const std::vector<std::optional<QuestReward>>& lines);
    /// Refuses (`onReject`) when everything requested is held but the rewards do not fit under `method`;
    /// otherwise pays through `Payment` (offering a shortage for gems) and adds the rewards without a capacity
    /// check. A missing callback is skipped.
    static void TryExchangeItems(const QuestInfo& order, Callback onSuccess, Player* player, Engine::Node* target,
                                 ProcessMethod method, Callback onReject);
};

/// The way from a player to its order store.
class TasksHelpers {
public:
    static Dravik::Tasks* Tasks(Player* player);
};

}  // namespace Dravik
