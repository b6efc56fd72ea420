/*
 * Drives the VIP boosters from end to end: a bank good is bought by its shop tag, the purchase
 * raises the booster types that list the good, and the levels switch on and size the bonuses
 * attached to those types. Levels, end times and bonus state then travel through the save, which a
 * test can rewrite during a restart to stand for an older game or for time away. The bonuses under
 * test are built while the fixture prepares a run, so a test first sets its builder and then
 * restarts to get them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../billing/BillingFixture.h"
#include "core/clock/Clocks.h"
#include "core/config/CurrentBundle.h"
#include "economy/vip/VIP.h"
#include "economy/vip/VIPBonuses.h"
#include "economy/vip/VirtualGood.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "player/SaveDictionary.h"

namespace EconomyTesting {
namespace {

using Dravik::BankBundles;
using Dravik::VIP;
using Dravik::VirtualGood;
using Type = Dravik::VIP::BoosterType;
using StoneRefill = Dravik::SDK::VIPBonus::BonusItem;

/// The shipped VIP asset with bonuses of the test's own on its booster types, and a scene list of bank goods; a
/// restart builds both anew, as a new process would.
class VIPTest : public BillingTesting::BillingFixture {
protected:
    // The statics are dropped before Instance() is asked for, so that a run starts without the
    // boosters, refill timers and goods of the run before. Init comes last, once the goods, the
    // booster settings and the test's own bonuses are in place.
    void BeforePlayer() override {
        BillingFixture::BeforePlayer();
        VIP::ResetStatics();
        StoneRefill::bonusTimers.clear();
        Dravik::BankBundles::ResetStatics();
        VIP* vip = VIP::Instance();
        ASSERT_NE(vip, nullptr);
        // Settings is indexed by the booster type's number here and in AddBonus, so it must have a
        // slot for each type.
        ASSERT_EQ(vip->Settings.size(), VIP::TypeCount);
        // A good of three stones, one of a wood bundle, and one that needs a finished quest.
        auto* goods = scene->CreateRoot("Bank goods")->AddComponent<BankBundles>();
        // Counts are formulas kept as text, so a plain "3" and an expression such as "C" take the
        // same path.
        goods->savedList.push_back(Good("stones", {{Stone, "3"}}));
        goods->savedList.push_back(Good("vip_pack", {{Wood, "C"}}));
        goods->savedList.push_back(Good("five", {{Stone, "1"}, {Wood, "2"}, {Candy, "3"}, {Gems, "4"}, {Coins, "5"}}));
        goods->savedList.back().price = 2.99;
        vip->Settings[static_cast<size_t>(Type::Multitool)].cappedLevel = true;
        // The capped Multitool lists three goods, so it can reach level 3. A purchase of vip_pack
        // raises both this booster and Fertilizer below.
        vip->Settings[static_cast<size_t>(Type::Multitool)].containedInBundles = {"stones", "vip_pack", "five"};
        vip->Settings[static_cast<size_t>(Type::Fertilizer)].containedInBundles = {"vip_pack"};
        if (setUpBonuses) setUpBonuses(*vip);
        VIP::Init();
    }
    // The boosters, timers and goods list are static and would outlive the test, so they are
    // cleared here before the base fixture goes down.
    void TearDown() override {
        VIP::ResetStatics();
        StoneRefill::bonusTimers.clear();
        BankBundles::ResetStatics();
        BillingFixture::TearDown();
    }

    // Takes pairs of item id and count formula. The second part of a content entry starts empty;
    // the test that needs a quest condition sets QuestsRequired afterwards. The price also stays
    // at its default unless the caller sets it.
    static VirtualGood Good(std::string tag, std::vector<std::pair<int32_t, std::string>> contents) {
        VirtualGood good;
        good.Tag = std::move(tag);
        for (auto& [id, formula] : contents) good.BundleContent.push_back({Dravik::ItemDynamic(id, formula), {}});
        return good;
    }
    /// A bonus asset of the booster type, also on the activation list unless told otherwise.
    template <typename T>
    static T* AddBonus(VIP& vip, const std::string& path, std::vector<Type> types, bool activated = true) {
        // The plain pointer is taken before the move, because the unique_ptr is empty once the
        // asset store has taken the bonus over. The path is the name by which Bonus() finds it and
        // under which the save keeps its state.
        auto made = std::make_unique<T>();
        T* bonus = made.get();
        Engine::Assets::Main().Adopt(path, std::move(made));
        bonus->Owner = &vip;
        for (Type type : types) vip.Settings[static_cast<size_t>(type)].Bonuses.emplace_back(bonus);
        if (activated) vip.Bonuses.emplace_back(bonus);
        return bonus;
    }
    // The cast's result is dereferenced unchecked, so the path must have been added in this run
    // with a type that casts to T. A restart builds a new bonus under the same path, so fetch it
    // again after a restart and keep no reference across one.
    template <typename T>
    static T& Bonus(const std::string& path) {
        return *dynamic_cast<T*>(Engine::Assets::Main().Find(path));
    }
    // Goes by the shop tag, which is the good's tag, a dot and the bundle identifier, as a store
    // purchase would. The tag must be on the goods list, since the lookup is dereferenced.
    static void Buy(const std::string& tag) { VirtualGood::Purchase(BankBundles::getByTag(tag)->ShopTag()); }
    /// Replaces the stored VIP section (and drops the bonus registry's, as in a save from before it).
    static void OldSave(Dravik::SaveDictionary& save, const std::string& section) {
        // The value under "cdt" is JSON text with one member per section: "bstr" takes the given
        // VIP section and "bns" is the bonus registry's. The other sections stay as they were
        // saved.
        auto custom = Engine::JsonObject::FromJson(*save.Find("cdt"));
        ASSERT_TRUE(custom);
        auto vip = Engine::JsonObject::FromJson(section);
        ASSERT_TRUE(vip);
        custom->Remove("bns");
        custom->Set("bstr", *vip);
        save.Set("cdt", custom->ToJson());
    }

    // Runs in BeforePlayer, before VIP::Init, at the start and at each restart. It is still empty
    // when the first run is prepared, so a test that sets it has to call Restart before its
    // bonuses exist.
    std::function<void(VIP&)> setUpBonuses;
};

TEST_F(VIPTest, AGoodGrantsItsAvailableContentsRecordsTheDeviceAndRaisesItsBoosters) {
    VirtualGood& five = *BankBundles::getByTag("five");
    EXPECT_EQ(five.PriceText(), "2.99 $");
    EXPECT_EQ(five.ShopTag(), "five." + Dravik::CurrentBundle::identifier());
    std::vector<int32_t> granted;
    // All five entries are available, yet four are granted: the list is cut at four, in the order
    // of the contents.
    for (const Dravik::Item& item : five.GetItems()) granted.push_back(item.id());
    EXPECT_EQ(granted, (std::vector<int32_t>{Stone, Wood, Candy, Gems}));
    // A content entry behind an unfinished quest gives its place to the next one.
    five.BundleContent[1].QuestsRequired = {1};
    granted.clear();
    for (const Dravik::Item& item : five.GetItems()) granted.push_back(item.id());
    EXPECT_EQ(granted, (std::vector<int32_t>{Stone, Candy, Gems, Coins}));

    ASSERT_TRUE(items->AddItem(Wood, 7));
    Buy("vip_pack");
    EXPECT_EQ(Held(Wood), 14) << "the count formula C is the count already held";
    Buy("stones");
    // The record joins the shop tags with a space, in the order of purchase.
    EXPECT_EQ(BankBundles::Buyed(),
              BankBundles::getByTag("vip_pack")->ShopTag() + " " + BankBundles::getByTag("stones")->ShopTag());
    EXPECT_EQ(BankBundles::BuyCount(), 2);
    // No bundle answers to a good's shop tag, so the purchase total stays 0.
    EXPECT_EQ(BankBundles::BuySum(), 0);

    // A capped booster counts the held goods it lists; buying one again leaves it as it is.
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Multitool), 2);
    Buy("five");
    Buy("five");
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Multitool), 3);
    // An uncapped one grows with each purchase, and one lowering takes one level and says it lapsed.
    Buy("vip_pack");
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Fertilizer), 2);
    std::vector<std::pair<int32_t, bool>> changes;
    VIP::OnVIPBoosterActiveChanged.Add(Engine::Key("changes"),
                                       [&](int32_t type, bool active) { changes.emplace_back(type, active); });
    VIP::RemoveSubscribtionBonuses(Type::Fertilizer);
    VIP::OnVIPBoosterActiveChanged.RemoveAll(Engine::Key("changes"));
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Fertilizer), 1);
    // The 1 is Fertilizer's number. The signal says false although a level is left, so a listener
    // can't take it to mean that the booster is at 0.
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, bool>>{{1, false}}));

    // The record is the device's: it outlives the run.
    Restart(10);
    // Repeats count too: vip_pack and five twice each and stones once make 5.
    EXPECT_EQ(BankBundles::BuyCount(), 5);
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Fertilizer), 1);
    // The device report ends with the record's total and count.
    std::string report;
    Dravik::CurrentBundle::InfoCollector.Raise(report);
    EXPECT_TRUE(report.ends_with("\r\nIAP: amo: 0 pcs: 5")) << report;

    // An unknown shop tag logs one error and changes neither the items nor the record. The
    // expected error is taken off the list at the end.
    const size_t before = errors.size();
    const double stones = Held(Stone);
    VirtualGood::Purchase("nothing.at.all");
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back(), "Not found good for nothing.at.all");
    EXPECT_EQ(Held(Stone), stones);
    EXPECT_EQ(BankBundles::BuyCount(), 5);
    errors.resize(before);
}

TEST_F(VIPTest, ABonusTakesTheSumOfItsBoostersLevels) {
    setUpBonuses = [](VIP& vip) {
        AddBonus<Dravik::BonusUnlimitedStorage>(vip, "vip/open_barn", {Type::Multitool, Type::Fertilizer})->StorageTag =
            "barn";
    };
    Restart(0);
    auto& open = Bonus<Dravik::BonusUnlimitedStorage>("vip/open_barn");
    // Multitool is capped and counts the two different goods, so it stands at 2; Fertilizer counts
    // both purchases of vip_pack, also 2. The bonus gets 2 + 2 = 4.
    Buy("stones");
    Buy("vip_pack");
    Buy("vip_pack");
    EXPECT_EQ(open.Level, 4);
    EXPECT_TRUE(Barn().Unlimited);
    // Two lowerings bring Fertilizer to 0, and Multitool's 2 alone keep the bonus active.
    VIP::RemoveSubscribtionBonuses(Type::Fertilizer);
    VIP::RemoveSubscribtionBonuses(Type::Fertilizer);
    EXPECT_EQ(open.Level, 2);
    EXPECT_TRUE(Barn().Unlimited) << "a level change is no deactivation";
}

TEST_F(VIPTest, TheSectionReadsWhatItCanAndEveryBoosterTypeHasOneSlot) {
    struct Case {
        const char* section;
        std::vector<int32_t> levels;
        bool lockedTimeIsZero;
        bool shortFunds;
    };
    // Ten stored levels leave the last four of fourteen slots at 0, and a longer list is cut at
    // fourteen. The "x" reads as 0 without shifting its neighbours, so Fertilizer, slot 1, is
    // locked and shows no time left despite its stored 9e12. In the last case "l" is no list, and
    // all levels read 0.
    const Case cases[] = {
        {R"({"l": [1,1,1,1,1,1,1,1,1,1], "t": [9e12], "uf": 10})",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
         false,
         false},
        {R"({"l": [2,"x",2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2], "t": [0, 9e12], "uf": 9e12})",
         {2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         true,
         true},
        {R"({"l": 5, "s": [3], "bd": [{"n": 1}]})", std::vector<int32_t>(VIP::TypeCount, 0), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        Restart(0, [&](Dravik::SaveDictionary& save) { OldSave(save, c.section); });
        std::vector<int32_t> levels;
        for (size_t t = 0; t < VIP::TypeCount; ++t) levels.push_back(VIP::BoosterGetLevel(static_cast<Type>(t)));
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(VIP::BoosterGetLevel(Type::None), 0);
        // A locked booster has no time left, whatever end it keeps.
        EXPECT_EQ(VIP::GetLeftTime(Type::Fertilizer) == 0, c.lockedTimeIsZero);
        EXPECT_EQ(VIP::UnsufficientFunds(), c.shortFunds);
    }
}

TEST_F(VIPTest, ARefillCatchesUpOnTheTimeAwayAndWaitsAtLeastASecond) {
    struct Case {
        const char* name;
        const char* maxCount;
        const char* cooldown;
        // How many cooldowns ago the saved refill fell due; a negative value puts it ahead.
        // Exactly -1 is the mark for no saved state, so a case can't place the refill one whole
        // cooldown ahead.
        double savedPeriodsAgo;  // none: no saved state
        double added;
        bool waiting;
    };
    // With 2.5 periods of 3600 s the refill was due 9000 s ago, then 5400 s and 1800 s ago, which
    // makes three units: a limit of 3 is reached, a limit of 5 still waits. At -0.5 the refill is
    // 1800 s ahead and nothing is added.
    const Case cases[] = {
        {"first activation fills up", "3", "3600", -1, 3, false},
        {"two and a half periods away, full again", "3", "3600", 2.5, 3, false},
        {"two and a half periods away, three of five", "5", "3600", 2.5, 3, true},
        {"the next refill is still ahead", "3", "3600", -0.5, 0, true},
        {"a cooldown of nothing", "3", "0", 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpBonuses = [&](VIP& vip) {
            auto* refill = AddBonus<StoneRefill>(vip, "vip/stones", {Type::FreeSeeds});
            refill->Item = Dravik::Item::Get(Stone);
            refill->maxCountExp.SetFormula(c.maxCount);
            refill->cooldownExp.SetFormula(c.cooldown);
        };
        // The state an earlier run saved for the bonus, read with the rest of the section at the load.
        Restart(0, [&](Dravik::SaveDictionary& save) {
            if (c.savedPeriodsAgo == -1) return;
            // Uses the same least cooldown of one second that the bonus keeps, so the case with a
            // cooldown of 0 still gets a due time in the past, 2 s ago.
            const double cooldown = std::max(1.0, std::atof(c.cooldown));
            const auto next =
                static_cast<int64_t>(static_cast<double>(Dravik::Clocks::time()) - c.savedPeriodsAgo * cooldown);
            OldSave(save, R"({"bd": [{"n": "vip/stones", "d": {"t": )" + std::to_string(next) + "}}]}");
        });
        // The stones go before the booster is raised, because raising it activates the bonus and
        // grants the units at once; what is held afterwards is then exactly what the refill added.
        ASSERT_TRUE(items->RemoveItem(Stone, Held(Stone)));
        VIP::BoosterAddLevel(Type::FreeSeeds);
        auto& refill = Bonus<StoneRefill>("vip/stones");
        EXPECT_EQ(Held(Stone), c.added);
        int64_t timer = 0, cooldown = 0;
        ASSERT_TRUE(StoneRefill::GetTimerInfo(Stone, timer, cooldown));
        // A full stock reports a negative timer, while a running wait reports zero or more.
        EXPECT_EQ(timer >= 0, c.waiting);
        EXPECT_GE(cooldown, 1);
        // The half period beyond the third unit is not carried over: the next unit comes a full
        // 3600 s from now, not 1800 s.
        if (c.waiting && c.savedPeriodsAgo > 0) {
            EXPECT_EQ(refill.NextTimer, Dravik::Clocks::time() + refill.Cooldown) << "progress restarts now";
        }
        // Spent while full, the next unit comes one cooldown later and not before.
        const double full = std::atof(c.maxCount);
        if (Held(Stone) == full) {
            // Three frames take 0.3 s, which stays below even the least cooldown of one second, so
            // a unit that shows up here came too early.
            ASSERT_TRUE(items->RemoveItem(Stone, 1));
            Frames(3);
            EXPECT_EQ(Held(Stone), full - 1) << "no unit before its cooldown";
            clock.Skip(static_cast<double>(refill.Cooldown));
            Frames(3);
            EXPECT_EQ(Held(Stone), full);
        }
        // Losing its last level deactivates the bonus, which takes its timer away; the query then
        // fails and sets both outputs to -1.
        VIP::RemoveSubscribtionBonuses(Type::FreeSeeds);
        EXPECT_FALSE(StoneRefill::GetTimerInfo(Stone, timer, cooldown));
        EXPECT_EQ(timer, -1);
        EXPECT_EQ(cooldown, -1);
    }
}

TEST_F(VIPTest, ABoosterRaisedByABonusIsNotRaisedAgainByEachLoad) {
    setUpBonuses = [](VIP& vip) {
        auto* speedUp = AddBonus<Dravik::BonusAbilitySpeedUp>(vip, "vip/speed_up", {Type::Fertilizer});
        speedUp->boosters = {Type::FreeSpeedUp};
        // A bonus that raises its own booster is refused.
        AddBonus<Dravik::BonusBooster>(vip, "vip/loop", {Type::Subscribtion})->boosters = {Type::Subscribtion};
    };
    Restart(0);
    Buy("vip_pack");
    EXPECT_EQ(VIP::BoosterGetLevel(Type::FreeSpeedUp), 1);
    EXPECT_TRUE(Dravik::BonusAbilitySpeedUp::Available());
    Dravik::BonusAbilitySpeedUp::Available(false);
    // The bonus becomes active again at each load. If that raised FreeSpeedUp anew, its level
    // would read 2 after the first load and 3 after the second.
    for (int load = 0; load < 2; ++load) {
        Restart(60);
        EXPECT_EQ(VIP::BoosterGetLevel(Type::Fertilizer), 1);
        EXPECT_EQ(VIP::BoosterGetLevel(Type::FreeSpeedUp), 1) << "load " << load;
        EXPECT_FALSE(Dravik::BonusAbilitySpeedUp::Available()) << "the day's speed-up is used";
    }
    // The level that the bonus lent to FreeSpeedUp goes when the booster behind the bonus drops to
    // 0.
    VIP::RemoveSubscribtionBonuses(Type::Fertilizer);
    EXPECT_EQ(VIP::BoosterGetLevel(Type::FreeSpeedUp), 0);

    const size_t before = errors.size();
    // The booster keeps the one level given here, and the refusal shows as a single error.
    VIP::BoosterAddLevel(Type::Subscribtion);
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Subscribtion), 1);
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back(), "Booster Subscribtion tries to activate itself!");
    errors.resize(before);
}

TEST_F(VIPTest, AnOldSaveLoadsAndItsBoostersAct) {
    setUpBonuses = [](VIP& vip) {
        auto* bigBarn = AddBonus<Dravik::BonusStorage>(vip, "vip/big_barn", {Type::UnlimitedStorage});
        bigBarn->StorageTag = "barn";
        // The first level gives the base alone, 80; the increment has no part in it.
        bigBarn->Size.valueBase = 80;
        bigBarn->Size.valueIncrement = 10;
        // The 4 is the storage booster's slot, the fifth place in the "l" and "t" lists of the
        // save below.
        Dravik::BonusManager::Instance()->legacyConnectionLinks.push_back({"pass", 4});
    };
    Restart(0);
    // Stored by an older game: the storage booster holds for another hour.
    const int64_t end = Dravik::Clocks::time() + 3600;
    Restart(0, [&](Dravik::SaveDictionary& save) {
        OldSave(save, R"({"l": [0,0,0,0,1,0,0,0,0,0,0,0,0,0], "s": ["old_pack"], "t": [0,0,0,0,)" +
                          std::to_string(end) + R"(,0,0,0,0,0,0,0,0,0], "uf": 0})");
    });
    // The bonus registry restores after the load's last signal.
    Frames(2);
    EXPECT_EQ(Barn().Size().Value(), 80) << "the booster's size is in place before the items are read";
    EXPECT_TRUE(Bundle("pass").IsActive()) << "the linked bundle takes over the booster's time";
    EXPECT_EQ(Bundle("pass").timer, end);
    // Without the booster the barn falls back to its own size of 50.
    VIP::RemoveSubscribtionBonuses(Type::UnlimitedStorage);
    EXPECT_EQ(Barn().Size().Value(), 50);
}

TEST_F(VIPTest, AnEntityBonusThatWaitsForALoadPlacesItsEntityOnlyThen) {
    setUpBonuses = [](VIP& vip) {
        auto* bench = AddBonus<Dravik::BonusEntity>(vip, "vip/bench", {Type::Multitool});
        bench->entityData = (*Dravik::EntityDatabase::Instance())["bench"];
        // Without autoSpawn a bonus that becomes active during play places nothing until the next
        // load; destroyAfterDeactivation lets the entity go again with the bonus.
        bench->autoSpawn = false;
        bench->destroyAfterDeactivation = true;
    };
    Restart(0);
    // Looked up by name: each restart loads the tables anew.
    const auto benches = [] {
        return Dravik::PlayerEntities::Current()->GetEntity(std::string_view("bench")) != nullptr;
    };
    ASSERT_FALSE(benches());
    Buy("stones");
    EXPECT_EQ(VIP::BoosterGetLevel(Type::Multitool), 1);
    EXPECT_FALSE(benches()) << "not during play";
    Restart(0);
    Frames(2);
    EXPECT_TRUE(benches()) << "at the load";
    VIP::RemoveSubscribtionBonuses(Type::Multitool);
    EXPECT_FALSE(benches()) << "gone with the bonus";
}

}  // namespace
}  // namespace EconomyTesting
