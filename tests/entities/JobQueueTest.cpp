/*
 * Tests the production queue of an entity: adding jobs, letting time pass, claiming drops, paying
 * for speed-ups and slots, and saving. Bakery builds a definition with two recipes and returns the
 * queue of a fresh entity. Time moves by skipping the clock, and most tests then call UpdateSecond
 * themselves to let the queue notice it. Job endings are compared relative to start, which a test
 * must set before it uses Endings.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"

namespace Dravik {
namespace {

using ItemsTesting::PlayerItemsFixture;

class JobQueueTest : public PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        controller.Init();
        registry = scene->CreateRoot("Town")->AddComponent<PlayerEntities>();
        definition.ID(1);
        definition.SerializedBahaviour = std::make_shared<EntityBase>();
    }
    void TearDown() override {
        // TearDown also runs when SetUp was cut short, so the registry may still be null.
        if (registry) registry->Unload();
        PlayerItemsFixture::TearDown();
    }
    /// A bakery that bakes wood in 60 s (stone in 30 s), with the given slots.
    ComponentJobQueueData& Bakery(uint8_t basic, uint8_t max, bool bonus = false) {
        auto queue = std::make_shared<ComponentJobQueueData>();
        queue->Create(definition, controller);
        ItemCraftData wood;
        wood.Item = Item(Wood, 1);
        wood.Time = 60;
        ItemCraftData stone;
        stone.Item = Item(Stone, 2);
        stone.Time = 30;
        queue->RecipeList = {wood, stone};
        queue->queueSlotsBasic = basic;
        queue->queueSlotsMax = max;
        queue->UseBonusTime = bonus;
        queue->BonusTime = 30;
        queue->Bonus = Item(Candy, 2);
        definition.dataList = {queue};
        entity = EntityBase::Create(&definition, {}, *registry);
        return *entity->GetData<ComponentJobQueueData>();
    }
    // Skips the clock and runs one frame; a single large step stands for time spent away from the
    // game.
    void Pass(double seconds) {
        clock.Skip(seconds);
        Frame();
    }
    // Gives the endings as seconds after start, in queue order. With start left at 0 they would be
    // absolute clock times.
    std::vector<int64_t> Endings(const ComponentJobQueueData& queue) const {
        std::vector<int64_t> out;
        for (const auto& job : queue.GetJobs()) out.push_back(job->endingTime - start);
        return out;
    }
    const ItemData* Data(int32_t id) const { return (*ItemDatabase::Instance())[id]; }

    ComponentJobQueue controller;
    EntityData definition;
    PlayerEntities* registry = nullptr;
    std::shared_ptr<EntityBase> entity;
    int64_t start = 0;
};

TEST_F(JobQueueTest, AQueueHoldsTheRunningJobAndOnePerSlot) {
    // One slot means one waiting job beside the running one, so the first two jobs fit and the
    // third is refused with null and an error.
    ComponentJobQueueData& queue = Bakery(1, 3);
    EXPECT_EQ(queue.GetQueueSlots(), 1);
    int begun = 0;
    queue.OnProduceBegin.Add(host, [&](ComponentJobQueueData*, EntityJob*, bool) { ++begun; });
    EXPECT_NE(queue.AddJob(Data(Wood)), nullptr);
    EXPECT_NE(queue.AddJob(Data(Wood)), nullptr);
    EXPECT_EQ(queue.AddJob(Data(Wood)), nullptr);
    EXPECT_EQ(errors.back(), "Jobs queue for Job Queue is full!");
    EXPECT_EQ(queue.AddJob(Data(Coins)), nullptr);
    EXPECT_EQ(errors.back(), "Failed to add task: receipe for item \"coins\" not found for entity ");
    // The second job merely waits, so one beginning is reported.
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(entity->CurrentEntityState(), EntityState::PRODUCE);

    // Just the next slot has a price. With one slot owned, slot 3 gives -1 and slot 2 costs 10;
    // after AddSlot, slot 3 costs 20, and slot 4 lies beyond the maximum of 3.
    EXPECT_EQ(queue.SlotPrice(3), -1);
    EXPECT_EQ(queue.SlotPrice(2), 10);
    queue.AddSlot();
    EXPECT_EQ(queue.SlotPrice(3), 20);
    EXPECT_EQ(queue.SlotPrice(4), -1);
}

TEST_F(JobQueueTest, JobsEndedWhileAwayAllFinishInOrder) {
    ComponentJobQueueData& queue = Bakery(2, 3);
    start = Clocks::time();
    for (int i = 0; i < 3; ++i) queue.AddJob(Data(Wood));
    // Each waiting job starts when the one before it ends, so three jobs of 60 s end at 60, 120
    // and 180.
    EXPECT_EQ(Endings(queue), (std::vector<int64_t>{60, 120, 180}));
    int finished = 0;
    queue.OnProduceFinish.Add(host, [&](ComponentJobQueueData*, EntityJob*) { ++finished; });
    Pass(200);
    // At 200 s all three endings have passed, and one update has to finish them all instead of one
    // job per call.
    queue.UpdateSecond(1);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(queue.GetDrop().size(), 3u);
    EXPECT_FALSE(queue.GotJob());
    EXPECT_EQ(entity->CurrentEntityState(), EntityState::NONE);
}

TEST_F(JobQueueTest, FinishingNowAndSkippingMoveTheWaitingJobs) {
    ComponentJobQueueData& queue = Bakery(2, 3);
    start = Clocks::time();
    for (int i = 0; i < 3; ++i) queue.AddJob(Data(Wood));
    Pass(20);
    queue.DoCurrentJob();
    // The first job is finished at 20 s instead of 60, so the others move 40 s forward: 120
    // becomes 80 and 180 becomes 140.
    EXPECT_EQ(Endings(queue), (std::vector<int64_t>{80, 140}));
    EXPECT_EQ(queue.GetDrop().size(), 1u);
    Pass(20);  // 40 s left on the running job
    EXPECT_TRUE(queue.SpeedUpSeconds(100));
    // The skip ends the running job at 40 s and the next one starts there, ending at 40 + 60 =
    // 100. The 60 s left over from the skip are not passed on to it.
    EXPECT_EQ(Endings(queue), (std::vector<int64_t>{100}));
    EXPECT_EQ(queue.GetDrop().size(), 2u);
}

TEST_F(JobQueueTest, EveryBonusIsWorthItsFullCountAndExpiresOnlyBesideAnotherDrop) {
    ComponentJobQueueData& queue = Bakery(2, 3, true);
    // The second round shows that claiming a bonus does not use up the configured amount: it is
    // again worth two candies.
    for (int round = 0; round < 2; ++round) {
        queue.AddJob(Data(Stone));
        Pass(30);
        queue.UpdateSecond(1);
        // A finished stone job leaves its product and, behind it, the bonus.
        ASSERT_EQ(queue.GetDrop().size(), 2u);
        EntityDrop* bonus = queue.GetDrop().back().get();
        EXPECT_TRUE(bonus->isBonus);
        const double candy = items->ItemCount(Candy);
        EXPECT_TRUE(queue.ClaimDrop(bonus, false, false, true, ProcessMethod::Truncate));
        EXPECT_EQ(items->ItemCount(Candy), candy + 2) << round;
        // Claims the product too, so that the next round starts without drops.
        EXPECT_TRUE(queue.ClaimDrop(false, ProcessMethod::Truncate));
    }
    queue.AddJob(Data(Stone));
    Pass(30);
    queue.UpdateSecond(1);
    // One second more than the bonus time of 30 s, so the bonus has expired by the next update.
    Pass(31);
    queue.UpdateSecond(1);
    ASSERT_EQ(queue.GetDrop().size(), 1u);  // the bonus went, the product stays
    EXPECT_FALSE(queue.GetDrop().front()->isBonus);
    EXPECT_FALSE(queue.BonusActive());
}

TEST_F(JobQueueTest, ADropOfAVanishedItemIsRemovedWithoutGivingAnything) {
    ComponentJobQueueData& queue = Bakery(1, 1);
    // Item 999 is not in the database, so the first drop has nothing to give; the stone behind it
    // is valid.
    std::vector<EntityDrop> drops{EntityDrop(*Engine::JsonObject::FromJson(R"({"i":999,"c":3})")),
                                  EntityDrop(const_cast<ItemData*>(Data(Stone)), 3)};
    queue.SetDrop(&drops);
    // Claiming succeeds although nothing is given: the dead drop is removed and the stone waits
    // for the next claim.
    EXPECT_TRUE(queue.ClaimDrop(false, ProcessMethod::Truncate));
    ASSERT_EQ(queue.GetDrop().size(), 1u);
    // The same list is set again, so SetDrop must leave the caller's drops intact.
    queue.SetDrop(&drops);
    const double stone = items->ItemCount(Stone);
    EXPECT_TRUE(queue.ClaimDropAll(true, nullptr, ProcessMethod::Reject));
    EXPECT_EQ(items->ItemCount(Stone), stone + 3);
    EXPECT_FALSE(queue.GotDrop());
}

TEST_F(JobQueueTest, SpeedUpsAndSlotsArePaidInGems) {
    ComponentJobQueueData& queue = Bakery(1, 2);
    // The handler overrides the computed price with a fixed 25, which keeps the sums below
    // independent of the time left.
    GamePricing::SubscribeTimePriceCalculate(Engine::Key("test"), [](double& price) { price = 25; });
    EXPECT_EQ(GamePricing::SpeedUpPrice(&queue), 25);
    EXPECT_FALSE(queue.SpeedUp());  // nothing running
    queue.AddJob(Data(Wood));
    // Without gems the speed-up is refused, and the job must survive the attempt.
    items->RemoveItem(Gems, items->ItemCount(Gems));
    EXPECT_FALSE(queue.SpeedUp());
    EXPECT_TRUE(queue.GotJob());
    items->AddItem(Gems, 1000);
    EXPECT_TRUE(queue.SpeedUp());
    EXPECT_FALSE(queue.GotJob());
    // The count was zero before the 1000 gems were added, so 1000 - 25 leaves 975.
    EXPECT_EQ(items->ItemCount(Gems), 975);
    GamePricing::UnsubscribeTimePriceCalculate(Engine::Key("test"));

    const double gems = items->ItemCount(Gems);
    EXPECT_TRUE(queue.SlotPurchase());
    EXPECT_EQ(queue.GetQueueSlots(), 2);
    EXPECT_EQ(items->ItemCount(Gems), gems - 10);
    // The purchase before this one brought the queue to its maximum of two slots.
    EXPECT_FALSE(queue.SlotPurchase());  // beyond the maximum
}

TEST_F(JobQueueTest, TheQueueIsSavedWithItsEntity) {
    ComponentJobQueueData& queue = Bakery(1, 4);
    // An idle queue that still has its basic slots needs no record.
    EXPECT_EQ(queue.Serialize(), std::nullopt);
    queue.AddJob(Data(Wood));
    queue.AddSlot();
    std::vector<EntityDrop> drops{EntityDrop(const_cast<ItemData*>(Data(Stone)), 2.5)};
    queue.SetDrop(&drops);
    const Engine::JsonObject saved = *queue.Serialize();
    EXPECT_EQ(saved.Find("s")->AsInt(), 2);

    auto copy = EntityBase::Create(&definition, {}, *registry);
    auto& loaded = *copy->GetData<ComponentJobQueueData>();
    // Loads into a second entity of the same definition, so the job, the drop and the bought slot
    // have to come from the record.
    loaded.Deserialize(saved);
    ASSERT_EQ(loaded.GetJobs().size(), 1u);
    EXPECT_EQ(loaded.GetCurrentJob()->endingTime, queue.GetCurrentJob()->endingTime);
    EXPECT_EQ(loaded.GetCurrentJob()->Length, 60);
    EXPECT_EQ(loaded.GetDrop().front()->Count, 2);  // a whole number, halves to even
    EXPECT_EQ(loaded.GetQueueSlots(), 2);
    // The loaded slot count is kept between the basic and the maximum number: 0 rises to 1 and 9
    // falls to 4.
    for (auto [slots, expected] : {std::pair{0, 1}, {9, 4}}) {
        loaded.Deserialize(Engine::JsonObject{{"s", slots}});
        EXPECT_EQ(loaded.GetQueueSlots(), expected) << slots;
    }
}

}  // namespace
}  // namespace Dravik
