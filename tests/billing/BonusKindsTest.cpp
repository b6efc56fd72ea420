/*
 * Buys bundles through GoodBundleController and checks what each kind of bonus then does to items,
 * storages, uses or the ad block. The registry is filled before the player loads, so a saved
 * purchase can find its bonus again. Most tests then spend items, move the clock, restart the game
 * or end the bundle, and compare the player's state after each step. A restart builds the registry
 * anew, so bonuses are looked up again by id after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BillingFixture.h"
#include "billing/bonuses/BonusAccelerate.h"
#include "billing/bonuses/BonusAutoAdBlock.h"
#include "billing/bonuses/BonusDailyReward.h"
#include "billing/bonuses/BonusItemPacks.h"
#include "billing/bonuses/BonusItemRegenerate.h"
#include "billing/bonuses/BonusStorage.h"

namespace BillingTesting {
namespace {

using Dravik::GoodBundleController;

/// The shipped registry plus one bonus of each kind, each granted by a day-long subscription of its own name
/// (or a one-shot bundle "once_<id>"), over the test player's wallet and barn of 50.
class BonusKindsTest : public BillingFixture {
protected:
    void BeforePlayer() override {
        BillingFixture::BeforePlayer();
        Dravik::BonusManager* manager = Dravik::BonusManager::Instance();

        // Tops wood up to 5, 2 at a time, once every 600 seconds. The stone refill below has the
        // same amounts with a period of 0.
        auto refill = Add<Dravik::BonusItemRegenerate>(manager, "wood_refill");
        refill->item = Wood;
        refill->targetCount.SetFormula("5");
        refill->itemCount.SetFormula("2");
        refill->_timeoutUpkeep.SetFormula("600");
        auto instant = Add<Dravik::BonusItemRegenerate>(manager, "stone_refill");
        instant->item = Stone;
        instant->targetCount.SetFormula("5");
        instant->itemCount.SetFormula(instantAmount);
        instant->_timeoutUpkeep.SetFormula("0");

        auto speed = Add<Dravik::BonusAccelerate>(manager, "speed");
        speed->_countUse.SetFormula("3");
        // A percentage: an accelerate bonus takes 25% off a value, 100 becoming 75, while the
        // addition bonus below adds 25% and makes it 125.
        speed->kMod = 25;
        auto quick = Add<Dravik::BonusAccelerate>(manager, "quick");
        quick->_countUse.SetFormula("1");
        quick->_timeoutUpkeep.SetFormula("0");
        quick->kMod = 50;
        // No use count is set here, which leaves the bonus without a limit on its uses.
        Add<Dravik::BonusAccelerate>(manager, "endless")->kMod = 25;
        Add<Dravik::BonusAddition>(manager, "extra")->kMod = 25;

        auto single = Add<Dravik::BonusAddItem>(manager, "gift");
        single->item = Candy;
        // The same formula as in the pack below, so that a test can tell the two kinds apart by
        // when they count the activation in AB.
        single->itemCount.SetFormula("AB * 10");
        auto pack = Add<Dravik::BonusAddItemsPack>(manager, "pack");
        pack->list.push_back({{}, Candy, Dravik::Expression("AB * 10")});
        auto chest = Add<Dravik::BonusMayContainItemsPack>(manager, "chest");
        chest->list.push_back({{}, Wood, Dravik::Expression("1"), Dravik::Expression("3")});
        chest->list.push_back({{}, Stone, Dravik::Expression("2"), Dravik::Expression("2")});

        auto bigBarn = Add<Dravik::BonusStorageSize>(manager, "big_barn");
        bigBarn->storageTag = "barn";
        bigBarn->_size.valueBase = 80;
        bigBarn->_size.valueIncrement = 10;
        Add<Dravik::BonusStorageSize>(manager, "big_wallet")->storageTag = "wallet";
        Add<Dravik::BonusStorageUnlimited>(manager, "open_barn")->StorageTag = "barn";

        Add<Dravik::BonusAutoAdBlock>(manager, "no_ads");
        Add<Dravik::BonusAutoAdBlock>(manager, "no_ads_vip");
        Add<Dravik::BonusDailyReward>(manager, "daily_plus");
        Add<Dravik::BonusDailyReward>(manager, "daily_other");
        // The base class has already called Init for its own bonuses. It is called again so that
        // those added since are taken in too.
        Dravik::BonusManagerController::Init();
        Dravik::BonusAutoAdBlock::SetInterstitialBlock = [this](bool value) { blocked = value; };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to be cleared before the fixture
        // is destroyed.
        Dravik::BonusAutoAdBlock::SetInterstitialBlock = nullptr;
        BillingFixture::TearDown();
    }

    // Registers a bonus with two ways to buy it: a subscription under the bonus's own id and a
    // one-shot bundle with "once_" before it. The manager's list owns the bonus, so the returned
    // pointer is good only while the registry keeps it.
    template <typename T>
    static T* Add(Dravik::BonusManager* manager, const std::string& id) {
        auto bonus = std::make_shared<T>();
        bonus->id = id;
        bonus->bonusTimeType = Dravik::Bonus::BonusTimeType::Timed;
        manager->bonusList.push_back(bonus);
        Dravik::BonusBundle* subscription = AddBundle(manager, id, {id});
        subscription->isSubscribe = true;
        subscription->subscribeTime = 24 * 3600;
        AddBundle(manager, "once_" + id, {id});
        return bonus.get();
    }
    // Looks the bonus up on each call, so it also gives the new object after a restart. An id of
    // another kind throws std::bad_cast.
    template <typename T>
    static T& Kind(const std::string& id) {
        return dynamic_cast<T&>(Bonus(id));
    }
    void Take(int32_t id, double count) { ASSERT_TRUE(items->RemoveItem(id, count)); }
    void Give(int32_t id, double count) { ASSERT_TRUE(items->AddItem(id, count)); }
    // The clock jumps in one step, and the frames after it give timers and item changes time to be
    // handled.
    void Pass(double seconds) {
        clock.Skip(seconds);
        Frames(5);
    }

    // Read once, when the registry is built. A test that wants another amount later sets the
    // formula on the bonus itself.
    std::string instantAmount = "2";
    // The last value handed to the interstitial hook.
    bool blocked = false;
};

TEST_F(BonusKindsTest, ARefillTopsUpEachPeriodUntilTheTargetAndSurvivesARestart) {
    auto& refill = Kind<Dravik::BonusItemRegenerate>("wood_refill");
    // Wood goes from 1 to 3 after one period and to 5 after the next, where the target is met and
    // the timer stops.
    Give(Wood, 1);
    GoodBundleController::Purchase("wood_refill");
    Frames(2);
    ASSERT_TRUE(refill.IsTimerRun());
    EXPECT_EQ(refill.SecondsTill(), 600);
    Pass(600);
    EXPECT_EQ(Held(Wood), 3);
    EXPECT_TRUE(refill.IsTimerRun());

    // A period that ends while the game is closed gives one refill, and the next period counts from the load.
    Restart(5000);
    EXPECT_EQ(Held(Wood), 5);
    EXPECT_FALSE(Kind<Dravik::BonusItemRegenerate>("wood_refill").IsTimerRun());

    // Falling below the target starts a full new period; holding one short of it, a refill adds one only.
    Take(Wood, 1);
    Frames(2);
    EXPECT_EQ(Kind<Dravik::BonusItemRegenerate>("wood_refill").SecondsTill(), 600);
    Pass(300);
    EXPECT_EQ(Held(Wood), 4);
    Pass(300);
    EXPECT_EQ(Held(Wood), 5);

    // The bundle's end stops the timer, and later item changes start none.
    Take(Wood, 3);
    // These frames let the drop to 2 start a timer, so the deactivation has a running one to stop.
    Frames(2);
    GoodBundleController::Deactivate(Bundle("wood_refill"));
    EXPECT_FALSE(Kind<Dravik::BonusItemRegenerate>("wood_refill").IsTimerRun());
    Take(Wood, 1);
    // Six periods' worth of time, in which the one wood left must stay as it is.
    Pass(3600);
    EXPECT_EQ(Held(Wood), 1);
    EXPECT_FALSE(Kind<Dravik::BonusItemRegenerate>("wood_refill").IsTimerRun());
}

TEST_F(BonusKindsTest, APeriodOfNoLengthRefillsAtOnceAndNeverLoopsOnNothing) {
    // Refills follow one another until the target; an amount of 0 stops after one look.
    GoodBundleController::Purchase("stone_refill");
    Frames(2);
    EXPECT_EQ(Held(Stone), 5);
    EXPECT_FALSE(Kind<Dravik::BonusItemRegenerate>("stone_refill").IsTimerRun());

    // With 1 stone left and nothing added per refill the target cannot be reached, so a loop that
    // ran until the target would never end.
    Kind<Dravik::BonusItemRegenerate>("stone_refill").itemCount.SetFormula("0");
    Take(Stone, 4);
    Frames(2);
    EXPECT_EQ(Held(Stone), 1);
    EXPECT_FALSE(Kind<Dravik::BonusItemRegenerate>("stone_refill").IsTimerRun());

    // A spent use of an accelerate bonus whose period has no length: one period ends, no next one starts.
    int finished = 0;
    Dravik::BonusAccelerateController::OnTimerFinished.Add(Engine::Key("test"),
                                                           [&finished](Dravik::BonusAccelerate*) { ++finished; });
    auto& quick = Kind<Dravik::BonusAccelerate>("quick");
    GoodBundleController::Purchase("quick");
    EXPECT_EQ(Dravik::BonusAccelerateController::Use(quick, 10, true), 5);
    Dravik::BonusAccelerateController::StartTimer(quick);
    // The handler was added before the purchase, so this is the total over the purchase, the use
    // and the explicit start. A chain of periods with no length would go on counting.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(quick.IsTimerRun());
    // The event is static and its handler refers to the local counter, so it must not outlive this
    // test.
    Dravik::BonusAccelerateController::OnTimerFinished.RemoveAll(Engine::Key("test"));
}

TEST_F(BonusKindsTest, AccelerateUsesRunOutAndAdditionsGrow) {
    struct Case {
        const char* id;
        int32_t value;
        bool use;
        int32_t result;
        int32_t usesLeft;
    };
    GoodBundleController::Purchase("speed");
    GoodBundleController::Purchase("endless");
    GoodBundleController::Purchase("extra");
    // The first row only asks for the value and spends nothing. The next three spend the three
    // uses, and the fifth gets its 100 back unchanged. Fractions are dropped: 7 less 25% is 5.25
    // and gives 5.
    for (const Case& c :
         {Case{"speed", 100, false, 75, 3}, Case{"speed", 100, true, 75, 2}, Case{"speed", 100, true, 75, 1},
          Case{"speed", 100, true, 75, 0}, Case{"speed", 100, true, 100, 0}, Case{"endless", 100, true, 75, 0},
          Case{"endless", 7, true, 5, 0}, Case{"extra", 100, true, 125, 0}}) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.value));
        auto& bonus = Kind<Dravik::BonusAccelerate>(c.id);
        EXPECT_EQ(Dravik::BonusAccelerateController::Use(bonus, c.value, c.use), c.result);
        EXPECT_EQ(bonus.CurrentCount(), c.usesLeft);
    }
    // Both counts read 0 by now, so CanUse is what tells a spent bonus from an unlimited one.
    EXPECT_FALSE(Bonus("speed").CanUse());
    EXPECT_TRUE(Bonus("endless").CanUse());
    // Half of 7 is 3.5, again rounded down. Calculate needs no purchase.
    EXPECT_EQ(Kind<Dravik::BonusAccelerate>("quick").Calculate(7), 3);

    // Raising the level keeps what was spent: three more uses arrive, the three spent stay spent.
    Dravik::BonusAccelerateController::Activate(Kind<Dravik::BonusAccelerate>("speed"), 1);
    EXPECT_EQ(Kind<Dravik::BonusAccelerate>("speed").CurrentCount(), 0);
    Kind<Dravik::BonusAccelerate>("speed")._countUse.SetFormula("3 * LB");
    Dravik::BonusAccelerateController::Activate(Kind<Dravik::BonusAccelerate>("speed"), 1);
    EXPECT_EQ(Kind<Dravik::BonusAccelerate>("speed").CurrentCount(), 3);
}

TEST_F(BonusKindsTest, ARestoredSubscriptionKeepsTheUsesSpentBeforeTheRestart) {
    GoodBundleController::Purchase("speed");
    Dravik::BonusAccelerateController::Use(Kind<Dravik::BonusAccelerate>("speed"), 100, true);
    // The second restart shows that restored state is saved again correctly. Loading must not
    // count as another activation, or activationCount would rise and the spent use could come
    // back.
    for (int restart = 0; restart < 2; ++restart) {
        Restart(60);
        EXPECT_TRUE(Bonus("speed").IsActive());
        EXPECT_EQ(Bonus("speed").activationCount, 1);
        EXPECT_EQ(Kind<Dravik::BonusAccelerate>("speed").CurrentCount(), 2);
    }
}

TEST_F(BonusKindsTest, ItemBonusesCountTheirActivationBeforeOrAfterTheFormula) {
    const double candy = Held(Candy);
    // The single item counts this purchase before its formula runs, so AB is 1 and it gives 10.
    // The pack counts afterwards: its first purchase gives 0 * 10 and its second 1 * 10, which
    // makes 20 candy in all.
    GoodBundleController::Purchase("once_gift");
    EXPECT_EQ(Held(Candy), candy + 10);
    GoodBundleController::Purchase("once_pack");
    EXPECT_EQ(Held(Candy), candy + 10);
    GoodBundleController::Purchase("once_pack");
    EXPECT_EQ(Held(Candy), candy + 20);
    for (const char* id : {"gift", "pack", "chest"}) EXPECT_TRUE(Bonus(id).IsActive()) << id;

    // A may-contain maximum is exclusive; equal bounds give the bound.
    std::set<int32_t> drawn;
    auto& chest = Kind<Dravik::BonusMayContainItemsPack>("chest");
    // With bounds 1 and 3 a draw gives 1 or 2, and 200 draws make it all but certain that both
    // turn up.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(chest.list[0].ItemCount());
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2}));
    const double wood = Held(Wood), stone = Held(Stone);
    GoodBundleController::Purchase("once_chest");
    EXPECT_GE(Held(Wood), wood + 1);
    EXPECT_LE(Held(Wood), wood + 2);
    EXPECT_EQ(Held(Stone), stone + 2);

    // Restoring the profile adds nothing again.
    const double total = Held(Candy);
    Restart(60);
    EXPECT_EQ(Held(Candy), total);
}

TEST_F(BonusKindsTest, StorageBonusesChangeTheBarnWhileTheyRunAndLeaveUnlimitedStoragesAlone) {
    EXPECT_EQ(Barn().Size().Value(), 50);
    EXPECT_EQ(Kind<Dravik::BonusStorageSize>("big_barn").SizePreview(), 80);
    GoodBundleController::Purchase("big_barn");
    EXPECT_EQ(Barn().Size().Value(), 80);
    // A second purchase running beside the first keeps the size when one of them ends.
    Bonus("big_barn").Activate(1);
    Bonus("big_barn").DeActivate(1);
    EXPECT_EQ(Barn().Size().Value(), 80);
    // The size has to be put in place again after the load, since the bonus is still running.
    Restart(60);
    EXPECT_EQ(Barn().Size().Value(), 80);
    GoodBundleController::Deactivate(Bundle("big_barn"));
    EXPECT_EQ(Barn().Size().Value(), 50);

    // The wallet is unlimited: its size is never replaced.
    Dravik::Storage& wallet = *items->GetStorage("wallet");
    const double walletSize = wallet.Size().Value();
    GoodBundleController::Purchase("big_wallet");
    EXPECT_EQ(wallet.Size().Value(), walletSize);
    // Swaps in big_barn's size by hand, with the limit on only for that moment. If the end of
    // big_wallet put back a size of its own, the 80 checked below would be gone.
    wallet.Unlimited = false;
    wallet.Size(&Kind<Dravik::BonusStorageSize>("big_barn")._size);
    wallet.Unlimited = true;
    GoodBundleController::Deactivate(Bundle("big_wallet"));
    EXPECT_EQ(wallet.Size().Value(), 80);

    GoodBundleController::Purchase("open_barn");
    EXPECT_TRUE(Barn().Unlimited);
    Restart(60);
    EXPECT_TRUE(Barn().Unlimited);
    GoodBundleController::Deactivate(Bundle("open_barn"));
    EXPECT_FALSE(Barn().Unlimited);
}

TEST_F(BonusKindsTest, InterstitialsStayBlockedWhileAnyAdBlockRuns) {
    GoodBundleController::Purchase("no_ads");
    GoodBundleController::Purchase("no_ads_vip");
    EXPECT_TRUE(blocked);
    GoodBundleController::Deactivate(Bundle("no_ads"));
    // The block must follow whether any such bonus still runs, not the latest change: ending one
    // of two may not lift it.
    EXPECT_TRUE(blocked);
    GoodBundleController::Deactivate(Bundle("no_ads_vip"));
    EXPECT_FALSE(blocked);
}

TEST_F(BonusKindsTest, TheDailyRewardBonusIsTheFirstOfItsKindAndActiveWhileBought) {
    // The shipped pass's daily gems come before the test's own bonuses of the kind.
    ASSERT_EQ(Dravik::BonusDailyReward::First(), &Bonus("pass_daily_gems"));
    EXPECT_FALSE(Bonus("daily_plus").IsActive());
    GoodBundleController::Purchase("daily_plus");
    // Being active does not depend on being first. The hour that passes in the restart is well
    // within the day-long subscription.
    EXPECT_TRUE(Bonus("daily_plus").IsActive());
    Restart(3600);
    EXPECT_TRUE(Bonus("daily_plus").IsActive());
}

}  // namespace
}  // namespace BillingTesting
