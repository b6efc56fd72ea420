/*
 * Binds the order table's settings to named fields, checks the table's content, looks up which
 * generators pay an item, and trades an order's requested items for its rewards. `CheckReferences`
 * only reports into the load context and changes no entry. An exchange turns the order's lines
 * into plain items, tests for room, and leaves the rest to `Payment`, whose success callback adds
 * the rewards. Nothing here touches the order's state, so completing it stays with the caller's
 * `onSuccess`.
 */
#include "tasks/orders/TaskDatabase.h"

#include <algorithm>
#include <set>

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDataCodec.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(TaskCurrencyReward)
void TaskCurrencyReward::Describe(Engine::Type<TaskCurrencyReward>& type) {
    type.Field("Type", &TaskCurrencyReward::Type);
    type.Field("PriceFormula", &TaskCurrencyReward::PriceFormula);
    type.Field("Visibility", &TaskCurrencyReward::Visibility);
}

DESCRIBE(TaskCategorySettings)
void TaskCategorySettings::Describe(Engine::Type<TaskCategorySettings>& type) {
    type.Field("CurrencyRewards", &TaskCategorySettings::CurrencyRewards);
    type.Field("TaskPrice", &TaskCategorySettings::TaskPrice);
    type.Field("TaskSize", &TaskCategorySettings::TaskSize);
    type.Field("TaskPositionsMax", &TaskCategorySettings::TaskPositionsMax);
    type.Field("TaskItemCount", &TaskCategorySettings::TaskItemCount);
    type.Field("TaskPositionPrice", &TaskCategorySettings::TaskPositionPrice);
    type.Field("TaskWeightFormula", &TaskCategorySettings::TaskWeightFormula);
    type.Field("ItemDropProbability", &TaskCategorySettings::ItemDropProbability);
    type.Field("RewardSize", &TaskCategorySettings::RewardSize);
    type.Field("RewardPositionsMax", &TaskCategorySettings::RewardPositionsMax);
    type.Field("RewardItemCount", &TaskCategorySettings::RewardItemCount);
    type.Field("RewardRemoveZeroCountItem", &TaskCategorySettings::RewardRemoveZeroCountItem);
    type.Field("RewardPositionPrice", &TaskCategorySettings::RewardPositionPrice);
    type.Field("RewardWeightFormula", &TaskCategorySettings::RewardWeightFormula);
}

DESCRIBE(TaskDatabase)
void TaskDatabase::Describe(Engine::Type<TaskDatabase>&) {}

// A null item yields an empty list. The reward list is asked first, and hand-made orders are
// searched only while nothing has matched, so a generator that pays the item in several ways is
// still listed once.
std::vector<TaskData*> TaskDatabase::GetProducers(const ItemData* item) const {
    std::vector<TaskData*> found;
    if (!item) return found;
    for (TaskData* generator : TypedEntries()) {
        const std::vector<ItemData*> paid = generator->RewardList.GetItems();
        bool pays = std::find(paid.begin(), paid.end(), item) != paid.end();
        for (const PremadeQuest& order : generator->PremadeQuests) {
            if (pays) break;
            for (const auto& line : order.Rewards)
                if (line && line->Data() == item) pays = true;
        }
        if (pays) found.push_back(generator);
    }
    return found;
}

void TaskDatabase::CheckReferences(Engine::LoadContext& context) {
    for (TaskData* generator : TypedEntries()) {
        Engine::LoadContext::Scope scope(context, generator->Name());
        // Shared by all request groups of one generator, so an item that sits in two groups is
        // reported once. The price test runs before the insertion, so only faulty items enter the
        // set.
        std::set<const ItemData*> named;
        for (const auto& group : generator->RequestList.SourceList) {
            for (const ItemData* item : group.GetItems()) {
                if (!item || item->BasicPrice > 0 || !named.insert(item).second) continue;
                context.Error(
                    fmt::format("RequestList: \"{}\" may be requested but has no BasicPrice above 0", item->Name()));
            }
        }
        // Starts empty for each generator: IDs must differ within one generator, while two
        // generators may both have an order 0.
        std::set<int32_t> ids;
        for (const PremadeQuest& order : generator->PremadeQuests) {
            Engine::LoadContext::Scope inner(context, fmt::format("PremadeQuests/{}", order.ID));
            // A negative ID fails before the insertion, so two orders with -1 are both reported.
            // With IDs 4, 4 the first passes and the second is reported.
            if (order.ID < 0 || !ids.insert(order.ID).second)
                context.Error("ID: a hand-made order needs an ID of its own, 0 or above");
            if (order.OwnerID != generator->ID())
                context.Error(fmt::format("OwnerID: must be the generator's id {}", generator->ID()));
            for (const QuestTask& line : order.Tasks) {
                if (!line.Data()) {
                    context.Error(fmt::format("Tasks: no item has the id {}", line.id()));
                } else if (!(line.Count() >= 1)) {
                    // The negated comparison also catches a count that is not a number, which a
                    // plain `< 1` would let pass.
                    context.Error(fmt::format("Tasks: \"{}\" is asked for {} times", line.Name(), line.Count()));
                }
            }
            // An empty reward slot is allowed and skipped; only a present line must name a known
            // item.
            for (const auto& line : order.Rewards)
                if (line && !line->Data()) context.Error(fmt::format("Rewards: no item has the id {}", line->id()));
        }
    }
}

// The index is tested before it is decremented, so three lines are visited as 2, 1, 0 and an empty
// vector ends at once without the unsigned index wrapping.
std::vector<Item> _QuestHelper::ToItems(const std::vector<QuestTask>& lines) {
    std::vector<Item> items;
    for (size_t i = lines.size(); i-- > 0;) items.push_back(lines[i].Item());
    return items;
}

std::vector<Item> _QuestHelper::ToItems(const std::vector<std::optional<QuestReward>>& lines) {
    std::vector<Item> items;
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i]) items.push_back(lines[i]->Item());
    return items;
}

void _QuestHelper::TryExchangeItems(const QuestInfo& order, Callback onSuccess, Player* player, Engine::Node* target,
                                    ProcessMethod method, Callback onReject) {
    if (!player) player = Player::Current();
    PlayerItems* items = PlayerItems::Get(player);
    if (!items) {
        if (onReject) onReject();
        return;
    }
    const std::vector<Item> requested = ToItems(order.Tasks);
    std::vector<Item> rewards = ToItems(order.Rewards);
    // Room is tested only when everything requested is held. With a shortage the call goes
    // straight on to `Payment`, which deals with the missing items.
    if (items->CanRemoveItems(&requested) && !items->CanAddItems(&rewards, method, true)) {
        if (onReject) onReject();
        return;
    }
    Engine::Ref<PlayerItems> owner(items);
    Engine::Ref<Engine::Node> origin(target);
    // The callbacks own copies of the rewards and of the caller's functions, so they do not depend
    // on this call's locals when the payment answers.
    Payment::Pay(
        requested,
        [owner, origin, rewards, onSuccess] {
            // The price has been paid by now, so the rewards go in without a capacity check, and
            // before `onSuccess` so that it sees them added.
            if (owner) owner->AddItems(&rewards, origin.Get(), ProcessMethod::NoCheck, DisplayType::Normal);
            if (onSuccess) onSuccess();
        },
        [onReject] {
            if (onReject) onReject();
        },
        target);
}

Dravik::Tasks* TasksHelpers::Tasks(Player* player) { return player ? Dravik::Tasks::Get(player) : nullptr; }

}  // namespace Dravik
