// The town's delivery pot on the shipped player: filling at the repair, deliveries, drops, renewals and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "features/delivery_pot/EntityQueuedInstantDelivery.h"
#include "features/repair/ComponentRepairable.h"
#include "tasks/orders/TaskData.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {
namespace {

using Pot = EntityQueuedInstantDelivery;

/// The shipped player's registry and order store, and pots of the town's own definition made here.
class DeliveryPotTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        TaskData::ResetStatics();
        registry = &PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        tasks = Tasks::Current();
        ASSERT_NE(tasks, nullptr);
        definition = (*EntityDatabase::Instance())["delivery_pot"];
        ASSERT_NE(definition, nullptr);
        Tasks::OnGlobalQuestComplete.Add(kCatcher, [this](Tasks*, const QuestPtr&) { ++completions; });
    }
    void TearDown() override {
        Tasks::OnGlobalQuestComplete.RemoveAll(kCatcher);
        for (const auto& pot : made) pot->Destroy(false, true);
        made.clear();
        PlayerItemsFixture::TearDown();
        TaskData::ResetStatics();
    }

    /// A new pot, loaded from `record` when given.
    Pot& MakePot(const Engine::JsonObject* record = nullptr) {
        made.push_back(EntityBase::Create(definition, {}, *registry));
        auto& pot = static_cast<Pot&>(*made.back());
        pot.OnRegenerateTask.Add(kCatcher, [this] { ++regenerated; });
        if (record) pot.Deserialize(*record);
        return pot;
    }
    /// A pot whose building is repaired now.
    Pot& RepairedPot() {
        Pot& pot = MakePot();
        pot.GetData<ComponentRepairableData>()->IsRepaired(true);
        ComponentRepairable::CallRepairEvent(&pot);
        return pot;
    }
    /// Gives the player what the order asks for and delivers it.
    void Deliver(Pot& pot, size_t slot, bool doubled = false) {
        const QuestPtr order = pot.Requests().at(slot);
        for (const QuestTask& line : order->Tasks)
            ASSERT_TRUE(items->AddItem(line.id(), line.Count(), nullptr, ProcessMethod::NoCheck));
        pot.TryCompleteTask(order, doubled);
        ASSERT_TRUE(order->IsComplete());
    }
    /// Moves the clock on and lets the queue run its due checks.
    void Pass(int64_t seconds) {
        clock.Skip(static_cast<double>(seconds));
        RunFor(0.3);
    }
    size_t Active() const { return tasks->ActiveQuests.size(); }
    /// The repair data's saved keys, under the name its entity saves it by.
    Engine::JsonObject RepairRecord(bool repaired) const {
        const ComponentRepairableData& repair = *definition->GetData<ComponentRepairableData>();
        Engine::JsonObject components;
        components.Set(repair.NameShort(),
                       *Engine::JsonObject::FromJson(repaired ? R"({"isr": "1"})" : R"({"isr": "0"})"));
        return components;
    }
    /// A saved pot of a repaired building with six orders (each asking for one wood) and the given keys.
    Engine::JsonObject SavedPot(const std::string& keys, const std::string& states = "AAAAAA") const {
        std::string orders;
        for (const char state : states) {
            if (!orders.empty()) orders += ", ";
            orders += std::string(R"({"st": ")") + (state == 'C' ? "Complete" : "Active") +
                      R"(", "task": [{"n": 4, "c": "1"}], "rew": [{"n": 0, "c": "10"}]})";
        }
        std::string text = R"({"cur": [)" + orders + "]";
        if (!keys.empty()) text += ", " + keys;
        Engine::JsonObject record = *Engine::JsonObject::FromJson(text + "}");
        record.Set("cm", RepairRecord(true));
        return record;
    }

    static inline const Engine::Key kCatcher{"DeliveryPotTest"};
    PlayerEntities* registry = nullptr;
    Tasks* tasks = nullptr;
    EntityData* definition = nullptr;
    std::vector<std::shared_ptr<EntityBase>> made;
    int completions = 0, regenerated = 0;
};

TEST_F(DeliveryPotTest, TheRepairFillsEverySlotOnce) {
    Pot& broken = MakePot();
    Pass(3600);
    EXPECT_TRUE(broken.Requests().empty());

    Pot& pot = RepairedPot();
    ASSERT_EQ(pot.Requests().size(), 6u);
    EXPECT_EQ(regenerated, 6);
    EXPECT_EQ(pot.StartTime(), -1);
    for (const QuestPtr& order : pot.Requests()) EXPECT_EQ(order->State(), QuestState::Active);
    // Another signal for the same building later changes nothing.
    ComponentRepairable::CallRepairEvent(&pot);
    EXPECT_EQ(regenerated, 6);
    EXPECT_EQ(Active(), 6u);
}

TEST_F(DeliveryPotTest, ADeliveryPaysOnceOrTwiceAndIsAnnouncedOnce) {
    Pot& pot = RepairedPot();
    // A generated order may pay nothing besides its currency, and that may round to nothing: the first two orders
    // that pay something are delivered, the first plainly and the second doubled.
    std::vector<int32_t> paying, other;
    for (int32_t slot = 0; slot < static_cast<int32_t>(pot.Requests().size()); ++slot)
        (pot.Requests()[slot]->Rewards.empty() || paying.size() == 2 ? other : paying).push_back(slot);
    ASSERT_EQ(paying.size(), 2u);
    ASSERT_FALSE(other.empty());
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "plain");
        const size_t slot = static_cast<size_t>(paying[doubled ? 1 : 0]);
        const QuestPtr order = pot.Requests()[slot];
        const QuestReward reward = *order->Rewards.front();
        const double before = items->ItemCount(reward.id());
        const int announced = completions;
        Deliver(pot, slot, doubled);
        double gained = 0;
        for (const auto& line : order->Rewards)
            if (line && line->id() == reward.id()) gained += line->Count();
        EXPECT_EQ(items->ItemCount(reward.id()) - before, gained * (doubled ? 2 : 1));
        EXPECT_EQ(completions - announced, 1);
        for (const QuestTask& line : order->Tasks) EXPECT_EQ(items->ItemCount(line.id()), 0) << line.id();
    }
    EXPECT_EQ(pot.Queue(), paying);

    // Without every item, or for an order that holds no slot, nothing changes hands.
    const QuestPtr order = pot.Requests()[static_cast<size_t>(other.front())];
    const QuestPtr stranger = order->Clone();
    const double coins = items->ItemCount(Coins);
    pot.TryCompleteTask(order, false);
    pot.TryCompleteTask(stranger, false);
    EXPECT_FALSE(order->IsComplete());
    EXPECT_EQ(items->ItemCount(Coins), coins);
    EXPECT_EQ(completions, 2);

    // A waiting slot's order is neither paid again nor dropped again.
    int rejections = 0;
    Tasks::OnGlobalQuestReject.Add(kCatcher, [&rejections](Tasks*, const QuestPtr&) { ++rejections; });
    const QuestPtr waiting = pot.Requests()[static_cast<size_t>(paying.front())];
    for (const QuestTask& line : waiting->Tasks)
        ASSERT_TRUE(items->AddItem(line.id(), line.Count(), nullptr, ProcessMethod::NoCheck));
    pot.TryCompleteTask(waiting, false);
    pot.TryDropTask(waiting);
    EXPECT_EQ(items->ItemCount(Coins), coins);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(rejections, 0);
    Tasks::OnGlobalQuestReject.RemoveAll(kCatcher);
}

TEST_F(DeliveryPotTest, WaitingSlotsAreRefilledOnePerPeriodInTheOrderTheyEmptied) {
    Pot& pot = RepairedPot();
    const int64_t first = Clocks::time();
    Deliver(pot, 3);
    const QuestPtr three = pot.Requests()[3];
    Pass(120);
    Deliver(pot, 1);
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{3, 1}));
    Pass(480);  // ten minutes after the first emptying: its slot is refilled and the start moves on by a period
    EXPECT_NE(pot.Requests()[3], three);
    EXPECT_FALSE(pot.Requests()[3]->IsComplete());
    EXPECT_EQ(pot.StartTime(), first + 600);
    EXPECT_TRUE(pot.IsNewPot());
    Pass(300);  // 15 minutes
    EXPECT_FALSE(pot.IsNewPot());
    Deliver(pot, 4);
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{1, 4}));
    Pass(300);  // 20 minutes
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{4}));
    EXPECT_EQ(pot.StartTime(), first + 1200);
    Pass(590);
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{4}));
    Pass(10);  // 30 minutes
    EXPECT_TRUE(pot.Queue().empty());
    EXPECT_EQ(pot.StartTime(), 0);
    EXPECT_EQ(Active(), 6u);

    // A slot emptied after the queue ran out counts its own period.
    Pass(1000);
    Deliver(pot, 5);
    EXPECT_EQ(pot.StartTime(), Clocks::time());
}

TEST_F(DeliveryPotTest, DropsAndPaidRefills) {
    Pot& pot = RepairedPot();
    // A drop costs coins by the level; without them the bank is asked for and nothing is dropped.
    const double coins = items->ItemCount(Coins);
    pot.TryDropTask(pot.Requests()[0]);
    EXPECT_TRUE(pot.Requests()[0]->IsComplete());
    EXPECT_LT(items->ItemCount(Coins), coins);
    ASSERT_TRUE(items->RemoveItem(Coins, items->ItemCount(Coins)));
    pot.TryDropTask(pot.Requests()[1]);
    EXPECT_FALSE(pot.Requests()[1]->IsComplete());
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{0}));

    // A non-skippable order stays active after its drop, waits like the others and leaves the store at its refill.
    const QuestPtr kept = pot.Requests()[2];
    kept->IsSkipable = false;
    Pass(100);
    pot.DropTask(kept);
    EXPECT_FALSE(kept->IsComplete());
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{0, 2}));

    // A paid refill takes only a waiting slot, and the period runs on for the rest.
    const int64_t start = pot.StartTime();
    const double gems = items->ItemCount(Gems);
    pot.TrySpeedUp(pot.Requests()[3]);  // not waiting
    EXPECT_EQ(items->ItemCount(Gems), gems);
    pot.TrySpeedUp(pot.Requests()[0]);
    EXPECT_EQ(items->ItemCount(Gems), gems - pot.RegeneratePrice().Count());
    EXPECT_FALSE(pot.Requests()[0]->IsComplete());
    EXPECT_EQ(pot.Queue(), (std::vector<int32_t>{2}));
    EXPECT_EQ(pot.StartTime(), start);
    Pass(500);
    EXPECT_NE(pot.Requests()[2], kept);
    EXPECT_EQ(std::count(tasks->ActiveQuests.begin(), tasks->ActiveQuests.end(), kept), 0);
    EXPECT_EQ(Active(), 6u);
}

TEST_F(DeliveryPotTest, TheSaveRoundTripsEveryKey) {
    Pot& pot = RepairedPot();
    Deliver(pot, 4);
    Pass(30);
    pot.TryDropTask(pot.Requests()[1]);
    const Engine::JsonObject record = pot.Serialize();
    EXPECT_EQ(JSONHelper::Get<std::string>(record, "queue", ""), "4;1;");
    EXPECT_EQ(JSONHelper::Get<int64_t>(record, "sta", 0), pot.StartTime());
    ASSERT_NE(record.Find("cur"), nullptr);
    EXPECT_EQ(record.Find("cur")->TryArray()->Count(), 6u);

    // A new run: the store is empty, the repaired building announces itself while the pot loads.
    tasks->ActiveQuests.clear();
    regenerated = 0;
    Pot& again = MakePot(&record);
    ASSERT_EQ(again.Requests().size(), 6u);
    EXPECT_EQ(regenerated, 0);
    EXPECT_EQ(again.Queue(), pot.Queue());
    EXPECT_EQ(again.StartTime(), pot.StartTime());
    EXPECT_EQ(Active(), 4u);  // the four waiting slots' orders, and no orders of a second filling
    for (size_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(again.Requests()[slot]->Tasks.size(), pot.Requests()[slot]->Tasks.size());
        EXPECT_EQ(again.Requests()[slot]->IsComplete(), pot.Requests()[slot]->IsComplete());
    }
    const Engine::JsonObject twice = again.Serialize();
    for (const char* key : {"cou", "sta", "cur", "queue"})
        EXPECT_EQ(twice.Find(key)->ToJson(), record.Find(key)->ToJson()) << key;
}

TEST_F(DeliveryPotTest, LoadingReadsWhatItCanAndCatchesUpOnMissedPeriods) {
    const int64_t now = Clocks::time();
    struct Case {
        const char* name;
        std::string keys, states;
        std::vector<int32_t> queue;
        int64_t start;
    };
    const std::vector<Case> cases = {
        {"a start in the future is lowered to now", R"("sta": )" + std::to_string(now + 5000), "CAAAAA", {0}, now},
        {"queue entries that name no slot are dropped, other waiting slots join after",
         R"("sta": )" + std::to_string(now - 100) + R"(, "queue": "7;x;2;")",
         "CCCAAA",
         {2, 0, 1},
         now - 100},
        {"a waiting slot without a start counts from the last save", R"("queue": "1;")", "ACAAAA", {1}, -2},
        {"two hours away refill three waiting slots at once",
         R"("sta": )" + std::to_string(now - 7200) + R"(, "queue": "5;0;3;")",
         "CAACAC",
         {},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Engine::JsonObject record = SavedPot(test.keys, test.states);
        Pot& pot = MakePot(&record);
        EXPECT_EQ(pot.Queue(), test.queue);
        if (test.start == -2)
            EXPECT_EQ(pot.StartTime(), Clocks::ToTime(DateTime(owner->LastSave.Ticks() - 1)));
        else
            EXPECT_EQ(pot.StartTime(), test.start);
        EXPECT_EQ(pot.Requests().size(), 6u);
    }
}

TEST_F(DeliveryPotTest, ASlotWhoseOrderCannotBeRestoredGetsANewOne) {
    Engine::JsonObject record = SavedPot(R"("sta": -1)");
    // The second slot held a hand-made order that the content no longer has.
    auto& list = *record.Find("cur")->TryArray();
    list[1] = *Engine::JsonObject::FromJson(R"({"id": 77, "ow": 2, "st": "Active"})");
    Pot& pot = MakePot(&record);
    ASSERT_EQ(pot.Requests().size(), 6u);
    for (const QuestPtr& order : pot.Requests()) ASSERT_NE(order, nullptr);
    EXPECT_EQ(pot.Requests()[1]->Owner(), pot.generator);
    EXPECT_EQ(Active(), 6u);
    EXPECT_EQ(pot.Serialize().Find("cur")->TryArray()->Count(), 6u);
    errors.clear();  // the store names the order it could not find
}

TEST_F(DeliveryPotTest, APotRepairedButNeverFilledFillsAfterItsLoadOnly) {
    struct Case {
        const char* name;
        bool repaired;
        const char* keys;
        size_t slots;
    };
    const std::vector<Case> cases = {
        {"broken", false, R"({"sta": -1})", 0},
        {"repaired, filled before", true, R"({"sta": 0})", 0},
        {"repaired, never filled", true, R"({"sta": -1})", 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        tasks->ActiveQuests.clear();
        regenerated = 0;
        Engine::JsonObject record = *Engine::JsonObject::FromJson(test.keys);
        record.Set("cm", RepairRecord(test.repaired));
        Pot& pot = MakePot(&record);
        EXPECT_EQ(pot.Requests().size(), test.slots);
        EXPECT_EQ(Active(), test.slots);
        EXPECT_EQ(regenerated, static_cast<int>(test.slots));
    }

    // A record saved before the building was a pot holds none of its keys; mended later, it fills.
    tasks->ActiveQuests.clear();
    Engine::JsonObject old;
    old.Set("cm", RepairRecord(false));
    Pot& pot = MakePot(&old);
    EXPECT_EQ(pot.StartTime(), -1);
    pot.GetData<ComponentRepairableData>()->IsRepaired(true);
    ComponentRepairable::CallRepairEvent(&pot);
    EXPECT_EQ(pot.Requests().size(), 6u);
}

}  // namespace
}  // namespace Dravik
