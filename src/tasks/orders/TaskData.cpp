/*
 * Builds delivery orders from a generator's weighted lists and formulas. Generate draws the
 * requested positions within a size budget, works out their counts against a price budget, then
 * adds currency and item rewards for each group of positions. GenerateMulti has it make one reward
 * group per position and cuts the result into orders of one line. The formulas share one argument
 * list, made at the start of Generate, and some steps add arguments of their own.
 */
#include "tasks/orders/TaskData.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/helpers/ExList.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "tasks/orders/ArgCodec.h"
#include "tasks/orders/TaskDatabase.h"

namespace Dravik {

DESCRIBE(TaskData)
void TaskData::Describe(Engine::Type<TaskData>& type) {
    type.Field("RequestList", &TaskData::RequestList);
    type.Field("RewardList", &TaskData::RewardList);
    type.Field("Arguments", &TaskData::Arguments);
    type.Field("PremadeQuests", &TaskData::PremadeQuests);
    type.Field("premadeQuestMaxID", &TaskData::premadeQuestMaxID);
}

namespace {

// Halves go to the even neighbour, as the counts and amounts of orders are rounded.
double RoundEven(double value) { return std::nearbyint(value); }

// A position count from a formula: single precision, nearest integer; not a finite number gives none.
int PositionCount(double value) {
    const auto narrowed = static_cast<float>(value);
    if (!std::isfinite(narrowed)) return 0;
    // In the default rounding mode, halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(narrowed));
}

float Draw() { return Engine::Random::Shared().Value(); }

// A requested count is at least 1; a formula that runs away (an item without a price) counts as 1.
double AtLeastOne(double count) { return std::isfinite(count) && count > 1 ? count : 1; }

}  // namespace

TaskData::TempItem::TempItem(const WeightedItem& entry, TaskCategorySettings& settings)
    : Item(entry.Item, 1), Source(entry) {
    // Both prices start from the item's basic price, or 0 without an item, and each is replaced
    // only if its own formula is defined.
    CalculatedPriceTask = CalculatedPriceReward = entry.Item ? entry.Item->BasicPrice : 0;
    if (!settings.TaskPositionPrice.IsDefined() && !settings.RewardPositionPrice.IsDefined()) return;
    const Expression::Arguments info = GetItemInfo(entry.Item);
    if (settings.TaskPositionPrice.IsDefined())
        CalculatedPriceTask = static_cast<float>(Calculate(&settings.TaskPositionPrice, {&info}));
    if (settings.RewardPositionPrice.IsDefined())
        CalculatedPriceReward = static_cast<float>(Calculate(&settings.RewardPositionPrice, {&info}));
}

TaskCategorySettings& TaskData::CategorySettings() const {
    if (TaskCategorySettings* settings = Settings()) return *settings;
    // One object serves all generators without settings, and it is handed out by a non-const
    // reference, so a change made through it would show in all of them.
    static TaskCategorySettings defaults;
    return defaults;
}

PremadeQuest& TaskData::NewPremade() {
    PremadeQuest& made = PremadeQuests.emplace_back();
    // The counter is raised first: at 4, it becomes 5 and the order gets ID 5. It must stay within
    // 16 bits to fit the ID.
    made.ID = static_cast<int16_t>(++premadeQuestMaxID);
    made.Owner(this);
    return made;
}

float TaskData::ChoosePositions(WeightedList::ParsedList& entries, float budget, int positions,
                                TaskCategorySettings& settings, std::vector<TempItem>& chosen) {
    float used = 0;
    // Only positions added by this call count towards the limit, whatever `chosen` held before.
    const size_t first = chosen.size();
    while (chosen.size() - first < static_cast<size_t>(std::max(positions, 0))) {
        const WeightedItem* drawn = WeightedList::FindRandom(entries);
        if (!drawn) break;
        // Copied because Use may change the list the entry was drawn from, and the entry is still
        // needed below.
        const WeightedItem entry = *drawn;
        entries.Use(entry);
        const float next = used + (entry.SourceList ? entry.SourceList->Size : 1.0f);
        // An entry that does not fit is skipped, not the end of the search. With a budget of 3 and
        // 2 used, an entry of size 2 is passed over while a later one of size 1 still fits. It has
        // already been marked as used, as an accepted one is.
        if (next > budget) continue;
        chosen.emplace_back(entry, settings);
        used = next;
    }
    return used;
}

QuestPtr TaskData::Generate(const ItemData* target, bool separateTasks, const Expression::Arguments* custom) {
    TaskCategorySettings& settings = CategorySettings();
    auto order = std::make_shared<QuestInfo>();
    order->Owner(this);
    order->State(QuestState::Active);

    Expression::Arguments orderArguments = Arguments;
    if (custom) orderArguments.insert(orderArguments.end(), custom->begin(), custom->end());
    // "R" is drawn once and stays the same for all formulas of this order, while the "r" of the
    // request counts is drawn afresh for each calculation.
    orderArguments.push_back({"R", static_cast<double>(Draw())});
    orderArguments.push_back({"L", static_cast<double>(ReferenceLevel())});
    const Expression::Arguments* A = &orderArguments;

    const double priceBudget = Calculate(&settings.TaskPrice, {A});
    const auto sizeBudget = static_cast<float>(Calculate(&settings.TaskSize, {A}));
    const int positionsMax = PositionCount(Calculate(&settings.TaskPositionsMax, {A}));
    WeightedList::ParsedList requests = RequestList.ParseList(&settings.TaskWeightFormula, A);

    std::vector<TempItem> positions;
    float used = 0;
    if (!target) {
        used = ChoosePositions(requests, sizeBudget, positionsMax, settings, positions);
    } else {
        const WeightedItem* entry = WeightedList::Find(requests, target);
        // A target that is not among the parsed requests gives no order, so callers must be ready
        // for null. A target that is found skips the size and position limits.
        if (!entry) return nullptr;
        positions.emplace_back(*entry, settings);
        used = entry->SourceList ? entry->SourceList->Size : 1.0f;
    }

    auto requestedCount = [&](TempItem& position, float sizeTaken) {
        const WeightedItems* group = position.Source.SourceList;
        const Expression::Arguments extra{{"PF", priceBudget},
                                          {"S", group ? group->Size : 1.0},
                                          {"SF", sizeTaken},
                                          {"P", position.CalculatedPriceTask},
                                          {"r", static_cast<double>(Draw())}};
        return AtLeastOne(CalculateForItem(&settings.TaskItemCount, position.Source.Item, group, {A, &extra}));
    };
    for (size_t p = 0; p < positions.size(); ++p) {
        TempItem& position = positions[p];
        const double size = position.Source.SourceList ? position.Source.SourceList->Size : 1.0;
        // This is the count at which the position uses its share of the price budget. With a
        // budget of 100, size 1, price 10 and 2 of size used, it is 100 * 1 / (10 * 2) = 5.
        const double expected =
            std::max(1.0, RoundEven(priceBudget * size / (position.CalculatedPriceTask * static_cast<double>(used))));
        const double count = requestedCount(position, used);
        position.Item.Count(count);
        if (std::abs(count - expected) <= 0.2) continue;
        // A count off the expected one changes the size the order is taken to fill. If 7 came out
        // where 5 was expected, size 1 turns 2 into 2 + 1 * (7 - 5) / 5 = 2.4. Earlier positions
        // are then counted again with the new size, and later ones use it when their turn comes.
        used = used + static_cast<float>(size) * static_cast<float>((count - expected) / expected);
        for (size_t earlier = p; earlier-- > 0;)
            positions[earlier].Item.Count(requestedCount(positions[earlier], used));
    }
    for (TempItem& position : positions) {
        // Rounded only now, since the corrections above compare unrounded counts.
        position.Item.Count(RoundEven(position.Item.Count()));
        order->Tasks.emplace_back(position.Item);
    }

    // The groups point into `positions`, which must not grow or shrink from here on.
    std::vector<std::vector<TempItem*>> groups;
    if (separateTasks) {
        for (TempItem& position : positions) groups.push_back({&position});
    } else {
        groups.emplace_back();
        for (TempItem& position : positions) groups.back().push_back(&position);
    }

    const int32_t basicCurrency = ItemDatabase::Instance() ? ItemDatabase::Instance()->basicCurrencyId() : -1;
    PlayerItems* items = PlayerItems::Current();
    std::vector<double> amounts(settings.CurrencyRewards.size(), 0.0);
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            // Separators stand between groups only, so three groups have two; GenerateMulti relies
            // on this to tell them apart.
            order->Rewards.emplace_back(std::nullopt);
            // Without the reset, a group would also be paid for the positions of the groups before
            // it.
            std::fill(amounts.begin(), amounts.end(), 0.0);
        }
        for (const TempItem* position : groups[g]) {
            for (size_t c = settings.CurrencyRewards.size(); c-- > 0;) {
                TaskCurrencyReward& currency = settings.CurrencyRewards[c];
                const double requested = items && currency.Type ? items->GetItemRequested(currency.Type->ID()) : 0;
                const Expression::Arguments extra{{"A", requested}};
                amounts[c] +=
                    CalculateForItem(&currency.PriceFormula, position->Item, position->Source.SourceList, {A, &extra});
            }
        }
        double basicAmount = 0;
        for (size_t c = 0; c < settings.CurrencyRewards.size(); ++c) {
            const TaskCurrencyReward& currency = settings.CurrencyRewards[c];
            // The sum is rounded, not each share: 1.4 and 1.4 make 2.8 and pay 3, where rounding
            // each first would pay 2.
            const double amount = RoundEven(amounts[c]);
            if (currency.Type && currency.Type->ID() == basicCurrency) basicAmount = amount;
            if (amount > 0) order->Rewards.emplace_back(QuestReward(currency.Type, amount, currency.Visibility));
        }

        const Expression::Arguments dropArguments{{"P", basicAmount}, {"PF", priceBudget}};
        const double dropChance = Calculate(&settings.ItemDropProbability, {A, &dropArguments});
        // With a chance of 0.25, a draw of 0.3 ends this group with currency alone and a draw of
        // 0.2 goes on to items. The next group makes its own draw.
        if (Draw() > static_cast<float>(dropChance)) continue;

        const auto rewardBudget = static_cast<float>(Calculate(&settings.RewardSize, {A}));
        const int rewardPositionsMax = PositionCount(Calculate(&settings.RewardPositionsMax, {A}));
        WeightedList::ParsedList rewards = RewardList.ParseList(&settings.RewardWeightFormula, A);
        std::vector<TempItem> chosen;
        const float rewardUsed = ChoosePositions(rewards, rewardBudget, rewardPositionsMax, settings, chosen);
        for (TempItem& position : chosen) {
            const WeightedItems* group = position.Source.SourceList;
            const Expression::Arguments extra{{"PF", priceBudget},
                                              {"S", group ? group->Size : 1.0},
                                              {"SF", rewardUsed},
                                              {"P", position.CalculatedPriceReward}};
            double count = CalculateForItem(&settings.RewardItemCount, position.Source.Item, group, {A, &extra});
            // Tested before rounding, so a count of 0.8 is dropped or raised to 1 according to the
            // setting, although it would round to 1.
            if (count < 1) {
                if (settings.RewardRemoveZeroCountItem) continue;
                count = 1;
            }
            order->Rewards.emplace_back(QuestReward(position.Source.Item, RoundEven(count),
                                                    group ? group->Visibility : QuestRewardVisibility::Normal));
        }
    }

    // Separate tasks keep their order because the line at each position belongs to the reward
    // group at the same position.
    if (!separateTasks) ExList::Shuffle(order->Tasks);
    return order;
}

std::vector<QuestPtr> TaskData::GenerateMulti(const ItemData* target, const Expression::Arguments* custom) {
    std::vector<QuestPtr> split;
    const QuestPtr whole = Generate(target, true, custom);
    if (!whole) return split;
    size_t cursor = 0;
    for (const QuestTask& line : whole->Tasks) {
        auto order = std::make_shared<QuestInfo>();
        order->State(whole->State());
        order->Owner(this);
        order->Tasks.push_back(line);
        // The cursor carries on from line to line. Rewards a, null, b, c give a to the first line
        // and b and c to the second; a group without rewards leaves its line with none.
        for (; cursor < whole->Rewards.size(); ++cursor) {
            if (!whole->Rewards[cursor]) {
                // Steps over the separator, so the next line starts at its own group.
                ++cursor;
                break;
            }
            order->Rewards.push_back(whole->Rewards[cursor]);
        }
        split.push_back(std::move(order));
    }
    return split;
}

}  // namespace Dravik
