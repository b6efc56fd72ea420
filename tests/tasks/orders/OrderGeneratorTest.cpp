// The shipped order generators on seeded random generators, and the weighted lists they draw from.
#include <gtest/gtest.h>

#include <cmath>

#include "OrdersFixture.h"
#include "base/Random.h"
#include "items/pricing/GamePricing.h"

namespace Dravik {
namespace {

using TasksTesting::OrdersFixture;

// Runs the shipped generators on the shared random generator, seeded anew for each run, so a
// failing seed named in the trace can be replayed. Generated orders are checked against the
// generator's own request list, reward list and currency formulas. Two cases build a parsed
// weighted list by hand instead, to pin down how an entry is found and how a draw is consumed.
class OrderGeneratorTest : public OrdersFixture {
protected:
    // The game's prices, which the currency formulas read.
    void SetUp() override {
        // The base set-up points the assets at the content folders, so the economy prefab is
        // looked up after it.
        OrdersFixture::SetUp();
        Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("economy"), nullptr);
        Frame();
    }
    /// What a currency pays for the order's lines under its own formula.
    static double CurrencyDue(TaskCurrencyReward& currency, const std::vector<QuestTask>& lines) {
        // The sum is rounded once at the end, not per line: two lines worth 1.3 each give 2.6 and
        // pay 3, where rounding each line first would give 2.
        double due = 0;
        for (const QuestTask& line : lines)
            due += TaskData::CalculateForItem(&currency.PriceFormula, line.Item(), nullptr, {});
        return std::nearbyint(due);
    }
};

TEST_F(OrderGeneratorTest, GeneratedOrdersAskForPricedItemsAndPayWhatTheFormulasGive) {
    int orders = 0, paid = 0;
    for (const char* name : {"daily_targets", "delivery_pot", "trader"}) {
        TaskData& generator = Generator(name);
        TaskCategorySettings& settings = generator.CategorySettings();
        // Collected before the level loop because the reward check below asks only for membership
        // in the list, not for a group open at the current level.
        const std::vector<ItemData*> payable = generator.RewardList.GetItems();
        for (int32_t level : {1, 3, 8}) {
            owner->level(level);
            // Parsed lists are kept for a while, so the clock has to move on after the level
            // changes. Otherwise the first orders could still be drawn from the list parsed for
            // the previous level.
            RunFor(4);
            std::vector<const ItemData*> open;
            // The items open at this level are worked out here, independently of the generator's
            // parsed list. A group with minLevel 3 adds nothing at level 1 and everything it holds
            // at levels 3 and 8.
            for (const auto& group : generator.RequestList.SourceList)
                if (group.minLevel <= level)
                    for (const ItemData* item : group.GetItems()) open.push_back(item);
            for (uint64_t seed = 1; seed <= 400; ++seed, ++orders) {
                SCOPED_TRACE(testing::Message() << name << " level " << level << " seed " << seed);
                // Seeding before each order makes its draws independent of how many numbers the
                // orders before it used up.
                Engine::Random::Shared().Seed(seed);
                // A new second now and then, so the lists are parsed again with fresh arguments.
                if (seed % 50 == 0) RunFor(4);
                const QuestPtr order = generator.Generate();
                ASSERT_NE(order, nullptr);
                ASSERT_FALSE(order->Tasks.empty());
                EXPECT_LE(order->Tasks.size(), 3u);
                for (const QuestTask& line : order->Tasks) {
                    ASSERT_NE(line.Data(), nullptr);
                    EXPECT_GT(line.Data()->BasicPrice, 0) << line.Name();
                    EXPECT_GE(line.Count(), 1) << line.Name();
                    // Counts can hold fractions, so 2.5 would pass the check above but fail here,
                    // where floor gives 2.
                    EXPECT_EQ(line.Count(), std::floor(line.Count())) << line.Name();
                    EXPECT_LE(line.Data()->Level, level) << line.Name();
                    EXPECT_NE(std::find(open.begin(), open.end(), line.Data()), open.end()) << line.Name();
                }
                size_t itemRewards = 0;
                for (const auto& reward : order->Rewards) {
                    // Rewards are optional entries. An order generated without splitting must hold
                    // no empty one, and the reads below depend on that.
                    ASSERT_TRUE(reward);
                    // A reward whose item is one of the category's currencies must match its
                    // formula; any other must come from the reward list and have a count of 1.
                    auto currency = std::find_if(settings.CurrencyRewards.begin(), settings.CurrencyRewards.end(),
                                                 [&](const auto& c) { return c.Type == reward->Data(); });
                    if (currency != settings.CurrencyRewards.end()) {
                        EXPECT_EQ(reward->Count(), CurrencyDue(*currency, order->Tasks)) << reward->Name();
                        paid += reward->Count() > 0 ? 1 : 0;
                        continue;
                    }
                    ++itemRewards;
                    EXPECT_NE(std::find(payable.begin(), payable.end(), reward->Data()), payable.end())
                        << reward->Name();
                    EXPECT_EQ(reward->Count(), 1) << reward->Name();
                }
                EXPECT_LE(itemRewards, 1u);
                // Currencies left the loop early through continue, so itemRewards counts only list
                // rewards: one at most, and none when the generator has no reward list.
                if (generator.RewardList.SourceList.empty()) {
                    EXPECT_EQ(itemRewards, 0u);
                }
            }
        }
    }
    // Three generators, three levels and 400 seeds make 3600 orders. The paid counter goes up per
    // currency reward above zero, not per order, so an order paying two currencies counts twice.
    EXPECT_GE(orders, 3000);
    EXPECT_GT(paid, orders / 2);
}

TEST_F(OrderGeneratorTest, SplittingGivesEachLineItsOwnOrderWithItsOwnRewards) {
    TaskData& generator = Generator("delivery_pot");
    owner->level(3);
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::Shared().Seed(seed);
        const QuestPtr whole = generator.Generate(nullptr, true, nullptr);
        // Without the second seeding, GenerateMulti would continue where Generate left the random
        // sequence and draw other lines. The comparison by index also relies on both calls drawing
        // in the same order.
        Engine::Random::Shared().Seed(seed);
        const std::vector<QuestPtr> split = generator.GenerateMulti(nullptr, nullptr);
        ASSERT_EQ(split.size(), whole->Tasks.size());
        size_t separators = 0;
        // In the whole order an empty entry stands between the rewards of one line and the next,
        // so three lines have two separators.
        for (const auto& reward : whole->Rewards) separators += reward ? 0 : 1;
        EXPECT_EQ(separators + 1, whole->Tasks.size());
        size_t rewards = 0;
        for (size_t i = 0; i < split.size(); ++i) {
            ASSERT_EQ(split[i]->Tasks.size(), 1u);
            EXPECT_EQ(split[i]->Tasks[0].id(), whole->Tasks[i].id());
            EXPECT_EQ(split[i]->OwnerID, generator.ID());
            EXPECT_EQ(split[i]->State(), QuestState::Active);
            for (const auto& reward : split[i]->Rewards) EXPECT_TRUE(reward);
            rewards += split[i]->Rewards.size();
        }
        // Separators do not reach the split orders, but every real reward does: five entries with
        // two separators leave three rewards spread over the split orders.
        EXPECT_EQ(rewards + separators, whole->Rewards.size());
    }
}

TEST_F(OrderGeneratorTest, AnOrderForOneItemOnlyWhenTheListHoldsItNow) {
    TaskData& generator = Generator("daily_targets");
    const ItemData* rose = Item::Get(104);
    const ItemData* saw = Item::Get(126);
    const QuestPtr order = generator.Generate(rose, nullptr);
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->Tasks.size(), 1u);
    EXPECT_EQ(order->Tasks[0].Data(), rose);
    // The tools' group opens at level 3.
    EXPECT_EQ(generator.Generate(saw, nullptr), nullptr);
    owner->level(3);
    // The calls above ran at the starting level, so time must pass before the list is parsed again
    // with the tools' group open.
    RunFor(4);
    EXPECT_NE(generator.Generate(saw, nullptr), nullptr);
}

TEST_F(OrderGeneratorTest, ADrawOfExactlyOneLandsOnTheLastEntry) {
    TaskData::WeightedList::ParsedList list;
    for (int i = 0; i < 3; ++i) {
        TaskData::WeightedItem& entry = list.List.emplace_back();
        entry.Item = Item::Get(100 + i);
        entry.Weight = 1;
        // The entries tile the weight line without gaps: item 100 covers 0 to 1, 101 covers 1 to 2
        // and 102 covers 2 to 3. MaxWeight must equal the last right edge.
        entry.WeightLeft = i;
        entry.WeightRight = i + 1;
    }
    list.MaxWeight = 3;
    // The first draw after this seed is exactly 1, so the target is the end of the weight line.
    Engine::Random::Shared().Seed(19333426);
    // The target is 1 * 3 = 3, which no entry covers if right edges are excluded, so the search
    // has to give the last entry instead of null.
    const TaskData::WeightedItem* drawn = TaskData::WeightedList::FindRandom(list);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Item, Item::Get(102));
}

TEST_F(OrderGeneratorTest, ConsumingADrawRemovesWhatMayNoLongerBeDrawn) {
    TaskData::WeightedItems pairs, single, other;
    pairs.MaxCount = 2;
    pairs.AllowDuplicates = true;
    TaskData::WeightedList::ParsedList list;
    auto add = [&](const TaskData::WeightedItems& group, int32_t id) {
        TaskData::WeightedItem& entry = list.List.emplace_back();
        // The entry keeps the address of its group, so the groups must stay alive and in place as
        // long as the list is used.
        entry.SourceList = &group;
        entry.Item = Item::Get(id);
        entry.Weight = 2;
        entry.MaxCount = group.MaxCount;
        // The left edge has to be read before the next line raises MaxWeight. Four calls give the
        // spans 0-2, 2-4, 4-6 and 6-8.
        entry.WeightLeft = list.MaxWeight;
        entry.WeightRight = list.MaxWeight += 2;
    };
    add(pairs, 100);
    add(pairs, 101);
    add(single, 102);
    add(other, 103);
    // One position from 102 and 103 together.
    list.Limitations.push_back({nullptr, {Item::Get(102), Item::Get(103)}, 1});

    // A group of two with duplicates keeps the drawn item for its second position.
    list.Use(TaskData::WeightedItem(list.List[0]));
    // Use gets a copy of the entry because it can erase the original from the vector. The count
    // belongs to the group, so both entries of pairs fall from 2 to 1 although only item 100 was
    // drawn.
    ASSERT_EQ(list.List.size(), 4u);
    EXPECT_EQ(list.List[0].MaxCount, 1);
    EXPECT_EQ(list.List[1].MaxCount, 1);
    // Its second draw ends the group; what follows moves down so the weight line stays contiguous.
    list.Use(TaskData::WeightedItem(list.List[0]));
    // Items 102 and 103 remain, shifted from 4-6 and 6-8 to 0-2 and 2-4.
    ASSERT_EQ(list.List.size(), 2u);
    EXPECT_EQ(list.MaxWeight, 4);
    EXPECT_EQ(list.List[0].WeightLeft, 0);
    EXPECT_EQ(list.List[1].WeightLeft, 2);
    EXPECT_EQ(list.List[1].WeightRight, 4);
    // The limitation's one position is taken: the other group's item goes with it, and so does the cap.
    list.Use(TaskData::WeightedItem(list.List[0]));
    EXPECT_TRUE(list.List.empty());
    EXPECT_EQ(list.MaxWeight, 0);
    EXPECT_TRUE(list.Limitations.empty());
}

TEST_F(OrderGeneratorTest, TheContentCheckNamesRequestableItemsWithoutAPriceAndBrokenHandMadeOrders) {
    TaskDatabase& table = *TaskDatabase::Instance();
    Engine::LoadContext shipped("tables/Tasks.json");
    // The untouched table is checked first, so that the three errors expected later can come only
    // from the damage done in between.
    table.CheckReferences(shipped);
    EXPECT_EQ(shipped.Errors(), std::vector<std::string>{});

    TaskData& daily = Generator("daily_targets");
    daily.RequestList.SourceList[0].Items.push_back({Item::Get(161), -1, 0});
    daily.PremadeQuests[1].Tasks.emplace_back(9999, 1);
    daily.PremadeQuests[1].Tasks.emplace_back(102, 0);
    Engine::LoadContext damaged("tables/Tasks.json");
    table.CheckReferences(damaged);
    // PrintToString escapes quotes inside strings, which is why the patterns below have a
    // backslash before each quote.
    const std::string errors = testing::PrintToString(damaged.Errors());
    EXPECT_NE(errors.find(R"(RequestList: \"gift\" may be requested but has no BasicPrice above 0)"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("no item has the id 9999"), std::string::npos) << errors;
    EXPECT_NE(errors.find(R"(\"daisy\" is asked for 0 times)"), std::string::npos) << errors;
    // The exact count also catches a problem reported twice or an extra one the searches above
    // would not notice.
    EXPECT_EQ(damaged.Errors().size(), 3u) << errors;
}

}  // namespace
}  // namespace Dravik
