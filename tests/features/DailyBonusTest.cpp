#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../billing/BillingFixture.h"
#include "../effects/FlightsFixture.h"
#include "billing/bonuses/BonusDailyReward.h"
#include "core/clock/Clocks.h"
#include "core/conditions/ICondition.h"
#include "core/json/JSONHelper.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneLoader.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponentsController.h"
#include "features/daily_bonus/EntityDaily.h"
#include "features/daily_bonus/ui/UIDailyBonus.h"
#include "features/daily_bonus/ui/UIDailyRewardBox.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/RepairQuests.h"
#include "gui/GUIManager.h"
#include "player/conditions/ConditionPlayer.h"

namespace Dravik {
namespace {

constexpr int32_t Coins = 0, Gems = 1, Energy = 9;

/// The shipped daily gift stall in the current player's town (a profile of its own that survives restarts), with
/// the shipped bonus registry plus a daily reward bonus of its own, sold as a subscription.
class DailyBonusTest : public BillingTesting::BillingFixture {
protected:
    void BeforePlayer() override {
        BillingFixture::BeforePlayer();
        auto extra = std::make_shared<BonusDailyReward>();
        extra->id = "daily_plus";
        extra->bonusTimeType = Bonus::BonusTimeType::Timed;
        extra->guaranteedList = {ItemDynamic(Coins, "7")};
        // First in the registry, so that it is the kind's bonus that the stall reads, before the shipped pass's.
        auto& bonuses = BonusManager::Instance()->bonusList;
        bonuses.insert(bonuses.begin(), extra);
        BonusBundle* pass = AddBundle(BonusManager::Instance(), "daily_pass", {"daily_plus"});
        pass->isSubscribe = true;
        pass->subscribeTime = 30 * 86400;
        BonusManagerController::Init();
        CustomComponentsController::Init();
        CCRepairable::RunInit();
        CCRepairableController::Init();
    }
    void TearDown() override {
        CustomComponentsController::DeInit();
        CustomComponentsController::OnDeserializeComponent.Clear();
        BillingFixture::TearDown();
    }
    /// The stall of the current town, made once; the later runs load it from the save.
    EntityDaily& Stall() {
        PlayerEntities* registry = PlayerEntities::Current();
        for (EntityBase* entity : registry->GetEntities())
            if (auto* daily = dynamic_cast<EntityDaily*>(entity)) return *daily;
        made.push_back(EntityBase::Create((*EntityDatabase::Instance())["daily_bonus"], {}, *registry));
        return dynamic_cast<EntityDaily&>(*made.back());
    }
    static std::vector<std::pair<int32_t, double>> Listed(const std::vector<Item>& items) {
        std::vector<std::pair<int32_t, double>> listed;
        for (const Item& item : items) listed.emplace_back(item.id(), item.Count());
        return listed;
    }
    /// Quits and starts again `away` seconds later. The fixture's profile keeps no town, so the stall's record is
    /// carried over by hand, written by the quit's save as the game writes it.
    void Reopen(double away) {
        const Engine::JsonObject record = Stall().Serialize();
        owner->Save(false);
        made.clear();
        Restart(away);
        Stall().Deserialize(record);
    }
    /// Moves the wall clock to the next local `hour`:`minute` and starts again there.
    void ReopenAt(int hour, int minute = 0) {
        const DateTime now = Clocks::DateTimeNow();
        DateTime at(now.Year(), now.Month(), now.Day(), hour, minute, 0);
        if (at.Ticks() <= now.Ticks()) at = at.AddSeconds(86400);
        Reopen(static_cast<double>((at.Ticks() - now.Ticks()) / 10'000'000));
    }
    /// Lets the game day turn during the run: the clock moves on and the player saves, the stall with it.
    void SaveAt(double seconds) {
        clock.Skip(seconds);
        Frame();
        Stall().Serialize();
        owner->Save(false);
    }

    std::vector<std::shared_ptr<EntityBase>> made;
};

TEST_F(DailyBonusTest, TheCycleWrapsEverySevenDaysAndOneTimeGiftsComeOnTheirExactDays) {
    struct Case {
        int32_t number, max, clamped;
    };
    for (const Case& c : {Case{0, 7, 1}, Case{1, 7, 1}, Case{6, 7, 6}, Case{7, 7, 7}, Case{8, 7, 1}, Case{14, 7, 7},
                          Case{15, 7, 1}, Case{5, 0, 5}})
        EXPECT_EQ(DailyRewardUtils::ClampNumber(c.number, c.max), c.clamped) << c.number << " of " << c.max;

    EntityDaily& stall = Stall();
    ASSERT_EQ(stall.DailyRewards().size(), 7u);
    const std::pair<int32_t, double> everyday{Energy, 10};
    stall.currentDay = 7;
    EXPECT_EQ(Listed(stall.TodayRewards()),
              (std::vector<std::pair<int32_t, double>>{everyday, {Gems, 5}, {Energy, 30}, {Gems, 10}}));
    stall.currentDay = 14;
    EXPECT_EQ(Listed(stall.TodayRewards()),
              (std::vector<std::pair<int32_t, double>>{everyday, {Gems, 5}, {Energy, 30}, {Gems, 20}, {Coins, 500}}));
    stall.currentDay = 21;
    EXPECT_EQ(Listed(stall.TodayRewards()),
              (std::vector<std::pair<int32_t, double>>{everyday, {Gems, 5}, {Energy, 30}}));

    // A running daily reward bonus adds its items after the everyday ones.
    GoodBundleController::Purchase("daily_pass");
    stall.currentDay = 2;
    EXPECT_EQ(Listed(stall.TodayRewards()),
              (std::vector<std::pair<int32_t, double>>{everyday, {Coins, 7}, {Energy, 20}}));
}

TEST_F(DailyBonusTest, CollectingGivesTodaysGiftsOnce) {
    EntityDaily& stall = Stall();
    const double energy = Held(Energy), coins = Held(Coins);
    int before = 0, after = 0;
    stall.OnBeforeCollected.Add(Engine::Key("test"), [&before] { ++before; });
    stall.OnCollected.Add(Engine::Key("test"), [&after] { ++after; });
    stall.CollectReward();
    stall.CollectReward();
    EXPECT_TRUE(stall.IsCollected());
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Held(Energy), energy + 10);
    EXPECT_EQ(Held(Coins), coins + 60);  // 50 + 10 at level 1
}

TEST_F(DailyBonusTest, TheDayTurnsOnceAtFiveInTheMorningWhateverTheClockDoes) {
    EntityDaily& stall = Stall();
    EXPECT_EQ(stall.CurrentDay(), 1);
    stall.CollectReward();
    // The test clock starts at 12:00 UTC in a zone without an offset. Midnight is no new game day; 05:00 is, even
    // when the clocks went forward an hour in the night.
    ReopenAt(23, 50);
    EXPECT_EQ(Stall().CurrentDay(), 1);
    SaveAt(20 * 60);           // 00:10
    SaveAt(140 * 60);          // 02:30
    clock.SetZone({0, true});  // 03:30
    SaveAt(0);
    EXPECT_EQ(Stall().CurrentDay(), 1);
    EXPECT_TRUE(Stall().IsCollected());
    SaveAt(100 * 60);  // 05:10
    EXPECT_EQ(Stall().CurrentDay(), 2);
    EXPECT_FALSE(Stall().IsCollected());
    SaveAt(60);
    Reopen(60);
    EXPECT_EQ(Stall().CurrentDay(), 2);

    // The next night the clocks go back an hour: 05:00 still comes once.
    ReopenAt(2, 30);
    EXPECT_EQ(Stall().CurrentDay(), 2);
    clock.SetZone({0, false});  // 01:30
    SaveAt(0);
    SaveAt(220 * 60);  // 05:10
    EXPECT_EQ(Stall().CurrentDay(), 3);
    SaveAt(3600);
    Reopen(60);
    EXPECT_EQ(Stall().CurrentDay(), 3);

    // Three days away move the counter on by one.
    Reopen(3 * 86400);
    EXPECT_EQ(Stall().CurrentDay(), 4);
    const Engine::JsonObject saved = Stall().Serialize();
    EXPECT_EQ(JSONHelper::GetLevel(&saved, "dr_cd", -1), 4);
    EXPECT_EQ(JSONHelper::Get<bool>(saved, "dr_ic", true), false);
}

TEST_F(DailyBonusTest, AnUncollectedDayWaitsWhenTheGiftMustBeTakenAndAnOldSaveStartsOnDayOne) {
    EntityDaily& kept = Stall();
    kept.needToCollectReward = true;
    SaveAt(86400);
    EXPECT_EQ(kept.CurrentDay(), 1);
    kept.CollectReward();
    SaveAt(86400);
    EXPECT_EQ(kept.CurrentDay(), 2);

    // A record without the day counts as day 0, which is the cycle's first day.
    Engine::JsonObject record = kept.Serialize();
    record.Remove("dr_cd");
    kept.Deserialize(record);
    EXPECT_EQ(kept.CurrentDay(), 0);
    EXPECT_EQ(kept.CurrentDayClamped(), 1);
}

TEST_F(DailyBonusTest, TheWindowWaitsForTheRepairBeforeItOpensByItself) {
    EntityDaily& stall = Stall();
    ASSERT_EQ(CCRepairableController::GetRepairState(&stall), CCRepairable::State::Broken);
    auto* window = scene->CreateRoot("DailyBonus")->AddComponent<UIDailyBonus>();
    window->autoOpen = true;
    window->autoOpenDelay = 3;
    auto condition = std::make_shared<ConditionLevel>();
    condition->Level = 1;
    window->autoShowCondition = condition;
    window->Initialize();

    window->AutoOpeningWindow();
    ASSERT_TRUE(condition->IsTrue());
    EXPECT_TRUE(delay->Entries().empty());
    condition->OnChanged.Raise(condition.get());
    EXPECT_TRUE(delay->Entries().empty());

    // Mended, the opening follows, under the window's token, so that opening by hand withdraws it.
    CCRepairableController::RepairComplete(&stall);
    EXPECT_EQ(delay->Entries().size(), 1u);
    window->RemoveQueue();
    EXPECT_TRUE(delay->Entries().empty());
}

TEST_F(DailyBonusTest, TheGiftBoxDoesNotWaitForAnItemThatFliesNoParticle) {
    Engine::LoadContext context("test");
    auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(R"({ "name": "Box", "active": false,
        "RectTransform": {}, "UIDailyRewardBox": { "items": "@Cells", "particles": "@Flight" },
        "children": [
          { "name": "Cells", "RectTransform": {}, "GUIList": { "prefab": "@Cell" }, "children": [
            { "name": "Cell", "active": false, "RectTransform": {}, "UIRewardBoxItem": { "Text": "@Count", "mask": "x{0}" },
              "children": [ { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] },
          { "name": "Flight", "active": false,
            "ParticleSystem": { "loop": false, "playOnEnable": false, "duration": 0.05, "rate": 0, "speed": 0,
                                "lifetime": 0.05, "space": "World" },
            "AttractedParticles": { "emissionDelayCurve": [[0, 1], [1, 1]] } } ] })")
                                                        ->TryObject(),
                                                   context);
    context.ThrowIfErrors();
    Engine::Node* node = Engine::World::Main().Instantiate(*made, scene->CreateRoot("Window"));
    auto* box = node->GetComponent<UIDailyRewardBox>();
    bool taken = false;
    box->Init({Item(Gems, 10), Item(Energy, 0.4)}, [&taken] { taken = true; });
    Frames(3);
    Engine::PointerEventData tap;
    EXPECT_EQ(box->State(), UIDailyRewardBox::WindowState::Idle);
    box->OnPointerClick(tap);
    for (int i = 0; i < 60 && box->State() != UIDailyRewardBox::WindowState::Open; ++i) Frame();
    ASSERT_EQ(box->State(), UIDailyRewardBox::WindowState::Open);
    EXPECT_FALSE(taken);
    box->OnPointerClick(tap);
    Frames(3);
    EXPECT_TRUE(taken);
}

TEST_F(DailyBonusTest, TheRepairErrandTakesTheStallsAddOnRepair) {
    QuestLogicRepairEntitySecond errand;
    errand.Target = (*EntityDatabase::Instance())["daily_bonus"];
    EXPECT_EQ(errand.GetObjectivesCorrect(), std::nullopt);
    errand.Target = (*EntityDatabase::Instance())["bakery"];
    EXPECT_NE(errand.GetObjectivesCorrect(), std::nullopt);
}

}  // namespace
}  // namespace Dravik
