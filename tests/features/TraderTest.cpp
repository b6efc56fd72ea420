// The town's trader on the shipped player and the shipped stall: its stock and prices, buying, restocks, the sale
// slots, hire, search and requests, the save, and the shop panel over a restock.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "engine/scene/World.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "features/trader/EntityTrader.h"
#include "features/trader/ui/UIMergeShop.h"
#include "gui/lists/GUIList.h"
#include "items/payment/Payment.h"
#include "services/notifications/PushNotifications.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"
#include "town/units/Vehicle.h"

namespace Dravik {
namespace {

// Runs the town's trader under a clock that the tests move by hand. Each test makes a stall with
// Trader(), sets its formulas, slots or prices directly, and checks stock, held items and raised
// events. After a time skip at least one frame runs, which is when the trader reacts. Save tests
// write a stall to JSON and build a new one from it, where the player's last save time and new-day
// flag influence what is kept. Payment dialogs are caught, so a test can answer them itself.
constexpr int32_t Daisy = 102, Sunflower = 105;

/// The shipped player's registry and the stall of the shipped table, repaired unless a test says otherwise; the
/// buy-for-gems dialogs are caught instead of shown.
class TraderTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        // Task data and the record of repaired entities are static, so they are cleared before the
        // stall is looked up and do not carry over from an earlier test.
        TaskData::ResetStatics();
        ComponentRepairableData::ClearRepaired();
        registry = &PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        stall = (*EntityDatabase::Instance())["trader"];
        ASSERT_NE(stall, nullptr);
        // Stores the missing items and both callbacks instead of showing a dialog. A test answers
        // later by calling acceptShortage or declineShortage, which are empty until a dialog was
        // asked for.
        Payment::OnConfirmationRequested.Add(
            kCatcher, [this](const std::vector<Item>& missing, Payment::Callback accept, Payment::Callback decline,
                             const Item&, const PaymentTag&) {
                shortage = missing;
                ++dialogs;
                acceptShortage = accept;
                declineShortage = decline;
            });
        Payment::OnBankWindowRequested.Add(kCatcher, [this](int32_t id) { bankAskedFor = id; });
    }
    void TearDown() override {
        Payment::OnConfirmationRequested.RemoveAll(kCatcher);
        Payment::OnBankWindowRequested.RemoveAll(kCatcher);
        // One test subscribes here with a reference to its own local counter. The handler has to
        // be gone before the entity and the registry are taken down, as the local no longer exists
        // by then.
        Tasks::OnGlobalQuestComplete.RemoveAll(kCatcher);
        if (made) made->Destroy(false, true);
        made.reset();
        if (registry) registry->Unload();
        PlayerItemsFixture::TearDown();
        TaskData::ResetStatics();
    }

    /// A new stall, repaired as a repair completes it, or loaded from `record`.
    EntityTrader& Trader(bool repaired = true, const Engine::JsonObject* record = nullptr) {
        // Only one stall lives at a time. Each call destroys the previous one, so a reference from
        // an earlier call must not be used again and its save has to be taken first.
        if (made) made->Destroy(false, true);
        made = EntityBase::Create(stall, {}, *registry);
        auto& trader = static_cast<EntityTrader&>(*made);
        if (record) {
            // A record wins over the repaired argument: the loaded stall has whatever repair state
            // the record holds.
            trader.Deserialize(*record);
        } else if (repaired) {
            // Setting the flag alone does not start the trade. The signal raised next is what
            // makes the trader stock up, as it would after a repair in the game.
            trader.GetData<ComponentRepairableData>()->IsRepaired(true);
            ComponentRepairable::OnRepaired.Raise(&trader);
        }
        return trader;
    }
    /// Moves the clock to the local time of the day `hh:mm` on the test's first day plus `days`.
    void At(int hour, int minute, int days = 0) {
        const DateTime target(2027, 3, 1 + days, hour, minute);
        // Skip takes a length of time, so the target is turned into the distance from now. At(5,
        // 1, 1) leads to one minute past five on 2 March.
        clock.Skip(static_cast<double>(Clocks::ToTime(target) - Clocks::time()));
        Frame();
    }
    // Takes the day of the month, while At counts days from the first: Moment(1, 17) is the same
    // instant as At(17, 0).
    static int64_t Moment(int day, int hour) { return Clocks::ToTime(DateTime(2027, 3, day, hour, 0)); }
    double Held(int32_t id) { return items->ItemCount(id); }
    ItemFlaggedPtr EntryWith(EntityTrader& trader, bool advert) {
        for (const ItemFlaggedPtr& entry : trader.Items())
            if (entry->IsAdsMode == advert) return entry;
        return nullptr;
    }

    static inline const Engine::Key kCatcher{"TraderTest"};
    PlayerEntities* registry = nullptr;
    EntityData* stall = nullptr;
    // Owns the current stall; the references that Trader() returns point into it.
    std::shared_ptr<EntityBase> made;
    std::vector<Item> shortage;
    int dialogs = 0;
    Payment::Callback acceptShortage, declineShortage;
    int32_t bankAskedFor = -1;
};

TEST_F(TraderTest, TheStockHoldsTheLevelsCountPlusThePaidEntriesRoundedHalvesToEven) {
    struct Case {
        int level, paid, expected;
    };
    // With 2 + L * 0.25, level 6 gives 3.5 and rounds to 4, while level 10 gives 4.5 and also
    // rounds to 4, where rounding halves up would give 5. Two paid entries raise the first to 6.
    // Level 1 gives 2.25, so 2.
    for (const Case& c : {Case{6, 0, 4}, Case{10, 0, 4}, Case{6, 2, 6}, Case{1, 0, 2}}) {
        EntityTrader& trader = Trader();
        trader.buyItems.SetFormula("2 + L * 0.25");
        // The level is set after the formula and the stall exist, so the count has to be worked
        // out when it is asked for.
        owner->level(c.level);
        trader.BuyPaidSlotCount = c.paid;
        EXPECT_EQ(trader.BuyItems(), c.expected) << "level " << c.level << ", paid " << c.paid;
        trader.GenerateItems(true);
        EXPECT_EQ(static_cast<int>(trader.Items().size()), c.expected) << "level " << c.level;
    }
}

TEST_F(TraderTest, TheNextRestockIsTheNextListedHourToday_OrTheFirstOneTomorrow) {
    struct Case {
        int day, hour, minute, expectedDay, expectedHour;
    };
    // Days count from the test's first day, 2027-03-01.
    for (const Case& c : {Case{0, 17, 0, 2, 5}, Case{0, 23, 30, 2, 5}, Case{1, 3, 0, 2, 5}, Case{1, 10, 20, 2, 17},
                          Case{1, 16, 59, 2, 17}}) {
        // The clock is moved before the stall is made, so its first restock time is worked out
        // from that moment. At exactly 17:00 the next restock is already 5:00 of the following
        // day: an hour that has just struck does not count.
        At(c.hour, c.minute, c.day);
        EntityTrader& trader = Trader();
        EXPECT_EQ(trader.GetClosestRestockHourInSeconds(), Moment(c.expectedDay, c.expectedHour))
            << "day " << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(trader.NextTimeGenerate(), Moment(c.expectedDay, c.expectedHour));
    }
}

TEST_F(TraderTest, APricesCoinsFollowTheLeftCountAndAFormulaTheBoughtCount) {
    ItemData* daisy = Item::Get(Daisy);
    // The item data is shared by every user of the item table, so the changed price is put back
    // once the cases are done.
    const double basic = daisy->BasicPrice;
    struct Case {
        double count, price;
        float koef;
        double bought, expected;
    };
    // The coins are left pieces times price times coefficient: 3 x 10 x 1.1 = 33, and with two of
    // three bought 1 x 10 = 10. A price of 0.1 counts as 1 per piece, hence 3 for three. With
    // nothing left the result is still 1.
    for (const Case& c :
         {Case{3, 10, 1.1f, 0, 33}, Case{3, 0.1, 1, 0, 3}, Case{3, 10, 1, 2, 10}, Case{1, 0.1, 1, 1, 1}}) {
        daisy->BasicPrice = c.price;
        ItemFlagged entry(Daisy, c.count);
        entry.PriceKoef = c.koef;
        entry.BuyCount = c.bought;
        const Item price = entry.PriceItem();
        EXPECT_EQ(price.id(), Item::CoinID());
        EXPECT_DOUBLE_EQ(price.Count(), c.expected) << c.count << " at " << c.price << " x" << c.koef;
    }
    daisy->BasicPrice = basic;
    ItemFlagged fixed(Daisy, 3);
    // A formula replaces the coin price, item included. C is the number bought, so 2 + 2 = 4 gems,
    // and the pieces left do not multiply it.
    fixed.FormulaPrice = ItemDynamic(Item::GemID(), std::string("2 + C"));
    fixed.BuyCount = 2;
    EXPECT_EQ(fixed.PriceItem().id(), Item::GemID());
    EXPECT_DOUBLE_EQ(fixed.PriceItem().Count(), 4);
}

TEST_F(TraderTest, TheShippedStallSellsOnePieceAtATimeAtItsTablePrice_AndAnAdvertOnlyWithAVideo) {
    EntityTrader& trader = Trader();
    ASSERT_FALSE(trader.Items().empty());
    // Every piece the generator can draw has its row: an advert or a formula, never a coefficient.
    for (const ItemFlaggedPtr& entry : trader.Items())
        EXPECT_TRUE(entry->IsAdsMode || entry->FormulaPrice) << entry->Name();
    // The drawn entry is replaced by a known one so the prices can be worked out: 30, 40 and 50
    // coins for the first, second and third piece.
    trader.Items().front() = std::make_shared<ItemFlagged>(Sunflower, 3);
    trader.Items().front()->FormulaPrice = ItemDynamic(Item::CoinID(), std::string("30 + 10 * C"));
    const ItemFlaggedPtr entry = trader.Items().front();
    int bought = 0;
    trader.OnBought.Add(kCatcher, [&bought](const ItemFlaggedPtr&) { ++bought; });
    // Brings the balance to exactly 100 whatever the player started with, so the sums below can be
    // absolute: 100 - 30 = 70, then 70 - 40 = 30.
    items->AddItem(Item::CoinID(), 100 - Held(Item::CoinID()) + 0, nullptr, ProcessMethod::NoCheck,
                   DisplayType::Hidden);
    const double sunflowers = Held(Sunflower);
    EXPECT_TRUE(trader.Buy(entry, false, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(Held(Item::CoinID()), 70);
    EXPECT_DOUBLE_EQ(Held(Sunflower), sunflowers + 1);
    // The entry stays in the stock and only its left count falls, from 3 to 2.
    EXPECT_DOUBLE_EQ(entry->LeftCount(), 2);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(trader.Buy(entry, false, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(Held(Item::CoinID()), 30);
    // The third costs 50 and 30 coins are left: the bank is asked for coins and nothing changes.
    EXPECT_FALSE(trader.Buy(entry, false, nullptr, nullptr));
    EXPECT_EQ(bankAskedFor, Item::CoinID());
    EXPECT_DOUBLE_EQ(Held(Sunflower), sunflowers + 2);
    EXPECT_EQ(bought, 2);

    auto advert = std::make_shared<ItemFlagged>(Sunflower, 1);
    advert->IsAdsMode = true;
    advert->AdTag = trader.adTag;
    trader.Items().push_back(advert);
    // No video can be shown here, so the advert is refused although it is in the list and carries
    // the trader's own tag.
    EXPECT_EQ(trader.CanBuy(advert), EntityTrader::Result::AdUnavailiable);
    EXPECT_FALSE(trader.Buy(advert, false, nullptr, nullptr));
    // The entry is for an item the stall does sell, but this object was never put in Items(), and
    // that alone refuses it.
    EXPECT_EQ(trader.CanBuy(std::make_shared<ItemFlagged>(Sunflower, 1)), EntityTrader::Result::NotInTheList);
    trader.OnBought.RemoveAll(kCatcher);
}

TEST_F(TraderTest, TheStockTurnsOverOnceAtFiveAndAtSeventeen_AcrossMidnightAndDaylightSaving) {
    EntityTrader& trader = Trader();
    int restocks = 0;
    // Subscribed after the stall was made, so the first stock is not counted and the numbers are
    // restocks only.
    trader.OnGenerateItems.Add(kCatcher, [&restocks] { ++restocks; });
    struct Step {
        const char* what;
        int hour, minute, day;
        bool daylight;
        int expected;
    };
    // The test's clock starts at noon on the first day; a daylight-saving change moves local time by an hour.
    for (const Step& s :
         {Step{"before five in the afternoon", 16, 59, 0, false, 0},
          Step{"at five in the afternoon", 17, 0, 0, false, 1}, Step{"in the evening", 22, 0, 0, false, 1},
          Step{"past midnight", 0, 30, 1, false, 1}, Step{"before five in the morning", 4, 30, 1, false, 1}}) {
        // The steps run forward in time, and the counter adds up across them: the one restock at
        // 17:00 must still be the only one at 4:30 the next morning.
        At(s.hour, s.minute, s.day);
        EXPECT_EQ(restocks, s.expected) << s.what;
    }
    // Daylight saving begins at 4:30: local time jumps to 5:30, past the restock hour, which turns the stock once.
    clock.SetZone({0, true});
    Frames(2);
    EXPECT_EQ(restocks, 2) << "daylight saving begins";
    // It ends again: local time falls back to 4:30 and 5:00 comes round a second time, which turns nothing.
    clock.SetZone({0, false});
    Frames(2);
    // 45 minutes after 4:30 is 5:15, so the local clock passes five again. The restock already
    // made for that hour must not be repeated.
    clock.Skip(45 * 60);
    Frames(2);
    EXPECT_EQ(restocks, 2) << "the same five o'clock again";
    trader.OnGenerateItems.RemoveAll(kCatcher);
}

TEST_F(TraderTest, AnOpenShopShowsTheNewStockOfATimedRestockAndBuysFromIt) {
    EntityTrader& trader = Trader();
    Engine::Node* root = scene->CreateRoot("Shop root");
    // This local is the shop's node and hides the fixture's member of the same name, which goes on
    // holding the stall.
    Engine::Node* made = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/shop_window"), root);
    ASSERT_NE(made, nullptr);
    auto* shop = made->GetComponentInChildren<UIMergeShop>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->OpenForced());
    Frame();
    // Collects the entries of active cards only, in list order, as the list may also hold hidden
    // or other views. The comparison is by pointer, so it proves the shop shows the trader's own
    // entries and not equal copies.
    auto shown = [shop] {
        std::vector<ItemFlaggedPtr> entries;
        for (GUIItem* view : shop->items->Items())
            if (auto* card = dynamic_cast<UIMergeShopItem*>(view); card && card->GetNode().ActiveSelf())
                entries.push_back(card->Entry());
        return entries;
    };
    ASSERT_EQ(shown(), trader.Items());
    const ItemFlaggedPtr before = trader.Items().front();
    At(17, 0);
    // Makes sure the restock really replaced the stock; otherwise the check below would pass on an
    // unchanged shop.
    ASSERT_NE(trader.Items().front(), before);
    EXPECT_EQ(shown(), trader.Items()) << "the shop still shows the stock before the restock";
}

TEST_F(TraderTest, ASaleOfUnsoldSlotsOffersTheShortageOfTheirTotals_AndNoSlotToSellAsksNothing) {
    EntityTrader& trader = Trader();
    trader.SellAsPack = true;
    // The slots are rebuilt after the mode is set, before any of them is read or filled.
    trader.RefreshSellingSlots();
    ASSERT_GE(trader.SellingSlots().size(), 2u);
    EXPECT_FALSE(trader.Sell(false));
    EXPECT_EQ(dialogs, 0) << "nothing to sell must not ask for a purchase";

    // Four are held and two slots ask for three each: 6 - 4 = 2 missing. Checking the slots one by
    // one would find nothing short.
    items->AddItem(Daisy, 4, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    const Item three(Daisy, 3);
    trader.SellingLoad(0, &three);
    trader.SellingLoad(1, &three);
    ASSERT_TRUE(trader.SellingGetItem(1));
    // Each slot alone is held, their six together are not: two daisies are offered.
    EXPECT_FALSE(trader.Sell(false));
    ASSERT_EQ(dialogs, 1);
    ASSERT_EQ(shortage.size(), 1u);
    EXPECT_EQ(shortage[0].id(), Daisy);
    EXPECT_DOUBLE_EQ(shortage[0].Count(), 2);
    int sent = 0;
    trader.OnSend.Add(kCatcher, [&sent] { ++sent; });
    // Accepting carries on with the sale that was held up: the missing pieces are added, all six
    // leave the player and the sale is sent without a second dialog.
    acceptShortage();
    EXPECT_EQ(dialogs, 1) << "a bought shortage asks again";
    EXPECT_EQ(sent, 1);
    EXPECT_DOUBLE_EQ(Held(Daisy), 0);
    // Both slots of the pack end together.
    EXPECT_EQ(trader.SellingGetItem(0)->Time, trader.SellingGetItem(1)->Time);
    EXPECT_GT(trader.SellingGetItem(0)->Time, Clocks::time());
    trader.OnSend.RemoveAll(kCatcher);
}

TEST_F(TraderTest, SlotsSoldOneByOneEndWithTheRunningSale_AndTheirProceedsAreCollectedOnce) {
    EntityTrader& trader = Trader();
    // Outside pack mode, loading a slot starts its sale at once and Sell is not called.
    trader.SellAsPack = false;
    trader.RefreshSellingSlots();
    items->AddItem(Daisy, 8, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    const Item four(Daisy, 4);
    trader.SellingLoad(0, &four);
    const int64_t end = trader.SellingGetItem(0)->Time;
    ASSERT_GT(end, Clocks::time());
    // Five seconds pass so that a separate timer for the second slot would show as a later end.
    clock.Skip(5);
    Frame();
    trader.SellingLoad(1, &four);
    EXPECT_EQ(trader.SellingGetItem(1)->Time, end);
    int ready = 0;
    trader.OnRewardReady.Add(kCatcher, [&ready](const Item&) { ++ready; });
    clock.Skip(static_cast<double>(end - Clocks::time()));
    Frames(3);
    // The event comes once per slot, two in all, though both end at the same moment.
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(trader.IsPendingReward());
    const double coins = Held(Item::CoinID());
    EXPECT_TRUE(trader.GetReward());
    // One call pays for both slots, each at the price of its four daisies, and leaves nothing
    // pending.
    EXPECT_DOUBLE_EQ(Held(Item::CoinID()), coins + 2 * trader.GetSellPrice(four).Count());
    EXPECT_FALSE(trader.IsPendingReward());
    trader.OnRewardReady.RemoveAll(kCatcher);
}

TEST_F(TraderTest, HireContractsAddUpWhileHired_AndRequestsCostMoreEachTimeUntilTheDayTurns) {
    EntityTrader& trader = Trader();
    items->AddItem(Item::GemID(), 100, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    // Two hours for one gem. The second contract is added to the running one: 7200 + 7200 = 14400
    // seconds.
    const HirePrice contract{2, ItemLight(Item::GemID(), 1)};
    trader.Hire(contract);
    EXPECT_EQ(trader.ContractEndTime(), Clocks::time() + 7200);
    trader.Hire(contract);
    EXPECT_EQ(trader.ContractEndTime(), Clocks::time() + 14400);
    // Five hours outlast the four that were bought, so the contract has ended when the third is
    // signed.
    clock.Skip(5 * 3600);
    Frame();
    trader.Hire(contract);
    EXPECT_EQ(trader.ContractEndTime(), Clocks::time() + 7200) << "a contract after the last ended starts now";

    trader.RequestPrices = {ItemLight(Item::GemID(), 1), ItemLight(Item::GemID(), 3)};
    trader.RequestGetCount.Values.emplace_back().Value = 2;
    trader.RequestGetCount.Values.back().filter.IncludeUntagged = true;
    const ItemData* sunflower = Item::Get(Sunflower);
    // The price moves along the list with each request and stays on its last entry: 1, then 3,
    // then 3 again.
    for (int expected : {1, 3, 3}) {
        ASSERT_EQ(trader.GetRequestPrice()->Count(), expected);
        const double gems = Held(Item::GemID());
        EXPECT_TRUE(trader.Request(sunflower));
        EXPECT_DOUBLE_EQ(Held(Item::GemID()), gems - expected);
        trader.ItemRequested(nullptr);
    }
    EXPECT_EQ(trader.RequestsMade(), 3);
    // The trader's day turns at five in the morning, not at midnight. At 4:59 of the next date the
    // three requests still count.
    At(4, 59, 1);
    trader.Serialize();
    EXPECT_EQ(trader.RequestsMade(), 3) << "before five the day has not turned";
    At(5, 1, 1);
    // The save is what notices the new day: it resets the count and then leaves the key out, so
    // the price is back at the first entry.
    EXPECT_FALSE(trader.Serialize().Find("rqm"));
    EXPECT_EQ(trader.RequestsMade(), 0);
    EXPECT_EQ(trader.GetRequestPrice()->Count(), 1);
}

TEST_F(TraderTest, ASearchWhileHiredOffersLotsScaledByTheItemsValue) {
    EntityTrader& trader = Trader();
    // Both ends of each range are equal, so the lots have no random part: base counts of 2 and 4.
    trader.searchItemCount = {IntPair(2, 2), IntPair(4, 4)};
    ItemData* daisy = Item::Get(Daisy);
    const double basic = daisy->BasicPrice;
    EXPECT_FALSE(trader.Search(daisy)) << "not hired";
    items->AddItem(Item::GemID(), 10, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    // A contract of 24 hours covers the whole loop, which moves the clock by about an hour three
    // times.
    trader.Hire(HirePrice{24, ItemLight(Item::GemID(), 1)});
    struct Case {
        double price;
        double first, second;
    };
    // The cheaper the item, the larger the lots: at 11 the base counts are multiplied by 5, at 31
    // by 3 and at 51 by 1.
    for (const Case& c : {Case{11, 10, 20}, Case{31, 6, 12}, Case{51, 2, 4}}) {
        daisy->BasicPrice = c.price;
        const auto found = trader.Search(daisy);
        ASSERT_TRUE(found) << c.price;
        EXPECT_DOUBLE_EQ((*found)[0]->Count(), c.first) << c.price;
        EXPECT_DOUBLE_EQ((*found)[1]->Count(), c.second) << c.price;
        EXPECT_FALSE(trader.Search(daisy)) << "again before the timeout";
        // Gets past the search timeout, so the next price can be tried on the same stall.
        clock.Skip(3601);
        Frame();
    }
    daisy->BasicPrice = basic;
}

TEST_F(TraderTest, EverySaveKeyReadsBackAsItWasWritten) {
    EntityTrader& trader = Trader();
    items->AddItem(Item::GemID(), 100, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    items->AddItem(Daisy, 3, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    // The steps from here give the stall something to write for each key: a part bought stock,
    // paid slots, a running sale, a contract, a search and a request.
    trader.timeMode = EntityTrader::TimeMode::ByCooldown;
    trader.cooldown = 3600;
    trader.SellAsPack = true;
    trader.GenerateItems(true);
    trader.Items().front()->BuyCount = 1;
    trader.BuyStockSlot();
    trader.BuySellSlot();
    const Item three(Daisy, 3);
    trader.SellingLoad(0, &three);
    ASSERT_TRUE(trader.Sell(false));
    // The contract has to come before the search, which is refused while the trader is not hired.
    trader.Hire(HirePrice{24, ItemLight(Item::GemID(), 1)});
    trader.searchItemCount = {IntPair(1, 1)};
    ASSERT_TRUE(trader.Search(Item::Get(Daisy)));
    trader.RequestPrices = {ItemLight(Item::GemID(), 1)};
    trader.RequestGetCount.Values.emplace_back().Value = 1;
    trader.RequestGetCount.Values.back().filter.IncludeUntagged = true;
    ASSERT_TRUE(trader.Request(Item::Get(Sunflower)));
    Engine::JsonObject saved = trader.Serialize();
    for (const char* key : {"t", "tl", "st", "ntg", "g", "sl", "p", "sp", "c", "s", "f", "rq", "rqm"})
        EXPECT_TRUE(saved.Find(key)) << key;
    // No operation of the trader promotes a sale; an older save may hold promotions all the same.
    saved.Set("pr", int64_t{2});

    // Loaded on the day it was saved.
    owner->IsDateChanged = false;
    EntityTrader& loaded = Trader(false, &saved);
    // The time mode belongs to the entity and was still the shipped one during the first load. The
    // record is read a second time so that it is taken under the cooldown mode it was saved in.
    loaded.timeMode = EntityTrader::TimeMode::ByCooldown;
    loaded.Deserialize(saved);
    const Engine::JsonObject again = loaded.Serialize();
    // Values are compared as JSON text. A key the second save has dropped reads as "missing" and
    // is reported by name.
    for (const char* key : {"t", "tl", "st", "ntg", "g", "sl", "p", "sp", "c", "s", "f", "rq", "rqm", "pr"})
        EXPECT_EQ(again.Find(key) ? again.Find(key)->ToJson() : "missing", saved.Find(key)->ToJson()) << key;
}

TEST_F(TraderTest, ALoadKeepsTheStockOfItsRestockPeriodWithWhatWasBought_AndReplacesOneFromBeforeARestockHour) {
    EntityTrader& trader = Trader();
    trader.Items().front()->BuyCount = 1;
    const Engine::JsonObject saved = trader.Serialize();
    const std::string stock = saved.Find("g")->ToJson();
    // The load weighs the saved stock against the time of the last save, so that is set to the
    // present by hand.
    owner->LastSave = Clocks::DateTimeNow();
    EXPECT_EQ(Trader(false, &saved).Serialize().Find("g")->ToJson(), stock);
    // Saved at noon, loaded after five in the afternoon: the stock of the morning is gone.
    At(18, 0);
    // 17:00 lies between the save at noon and this load, so the saved stock is out of date and a
    // new one is drawn.
    EXPECT_NE(Trader(false, &saved).Serialize().Find("g")->ToJson(), stock);
}

TEST_F(TraderTest, ARepairedStallTakesNoOrdersFromTheStoreWhileItLoadsItsSavedStock) {
    EntityTrader& trader = Trader();
    Engine::JsonObject saved = trader.Serialize();
    owner->LastSave = Clocks::DateTimeNow();
    int completed = 0;
    // Subscribed before the load, because the signal in question would be raised while the record
    // is being read.
    Tasks::OnGlobalQuestComplete.Add(kCatcher, [&completed](Tasks*, const QuestPtr&) { ++completed; });
    EntityTrader& loaded = Trader(false, &saved);
    EXPECT_TRUE(loaded.IsRepaired());
    EXPECT_EQ(completed, 0) << "the repaired signal of the load made a stock that the saved one replaced";
    EXPECT_EQ(loaded.Serialize().Find("g")->ToJson(), saved.Find("g")->ToJson());
}

TEST_F(TraderTest, AStallNotYetRepairedSavesOnlyItsEntityAndStartsTradingWhenRepaired) {
    EntityTrader& trader = Trader(false);
    const Engine::JsonObject saved = trader.Serialize();
    // Stock, restock time and the other trading keys are absent until the stall is repaired, so a
    // load has none of them to read.
    for (const char* key : {"g", "ntg", "p", "rq"}) EXPECT_FALSE(saved.Find(key)) << key;
    auto announced = [&trader] { return trader.PushMessage(); };
    EXPECT_TRUE(announced().empty()) << "a broken stall announces no goods";
    int available = 0;
    trader.OnAvailable.Add(kCatcher, [&available] { ++available; });
    // The flag is set first and the signal follows, so handlers of the signal already find the
    // stall repaired.
    trader.GetData<ComponentRepairableData>()->IsRepaired(true);
    ComponentRepairable::OnRepaired.Raise(&trader);
    EXPECT_EQ(available, 1);
    EXPECT_FALSE(trader.Items().empty());
    EXPECT_TRUE(trader.Serialize().Find("g"));
    // Mended at noon, it announces the goods of five in the afternoon.
    const std::vector<PushNotifications::Message> planned = announced();
    ASSERT_EQ(planned.size(), 1u);
    // TimeLeft is a distance from now and not a moment: from noon to 17:00 is five hours, 18000
    // seconds.
    EXPECT_EQ(planned[0].TimeLeft, Moment(1, 17) - Clocks::time());
    EXPECT_EQ(planned[0].MessageTag, "trader_restocked");
    trader.OnAvailable.RemoveAll(kCatcher);
}

TEST_F(TraderTest, TheStallsCartLeavesWithASale_AndTheTraderIsBackOnceItHasDrivenIn) {
    EntityTrader& trader = Trader();
    trader.SellAsPack = true;
    trader.RefreshSellingSlots();
    items->AddItem(Daisy, 3, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    const Item three(Daisy, 3);
    trader.SellingLoad(0, &three);
    // The cart comes with the stall's view, so there is none to ask for before this call.
    trader.ViewObjectCreate();
    Frames(2);
    Vehicle* cart = trader.Cart();
    ASSERT_NE(cart, nullptr) << "the shipped stall has no cart";
    EXPECT_TRUE(cart->Available) << "an open stall's cart stands at it when the town appears";
    EXPECT_TRUE(trader.IsAvailable());
    int available = 0;
    trader.OnAvailable.Add(kCatcher, [&available] { ++available; });

    ASSERT_TRUE(trader.Sell(false));
    // Gives the cart time to set off. While it is away the trader is not available, and the goods
    // do not count as sold yet.
    Frames(40);
    EXPECT_FALSE(cart->Available);
    EXPECT_FALSE(trader.IsAvailable());
    EXPECT_FALSE(trader.IsSold());
    // One second past the end of the sale. The time is up, but the trader returns only when the
    // cart has driven in.
    clock.Skip(static_cast<double>(trader.SellingGetItem(0)->Time - Clocks::time()) + 1);
    Frames(3);
    EXPECT_EQ(available, 0) << "the trader is back only with the cart";
    // Waits for the cart for at most 2400 frames, so one that never arrives fails the checks below
    // instead of looping for ever.
    for (int i = 0; i < 60 * 40 && !cart->Available; ++i) Frame();
    EXPECT_TRUE(cart->Available);
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(trader.IsSold());
    trader.OnAvailable.RemoveAll(kCatcher);
}

TEST_F(TraderTest, TheStallsPicturesOfItsGoodsLeaveTheGamesDrawsAlone) {
    // Fixed seeds make the draws the same on each run, so comparing single numbers below gives a
    // steady result.
    Engine::Random::SeedAll(31);
    EntityTrader& trader = Trader();
    trader.RefreshSellingSlots();
    items->AddItem(Daisy, 3, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    const Item three(Daisy, 3);
    trader.SellingLoad(0, &three);
    // With no goods on sale the stall would have nothing to picture, and the test would prove
    // nothing.
    ASSERT_FALSE(trader.GetItemsBeeingSold().empty());
    // The stall shown in the town pictures the goods it is selling, drawn from a stream of its own.
    Engine::Random unseen = Engine::Random::Shared();
    // Both generators are copied before the view is made. Drawing from a copy does not advance the
    // original, so a later difference shows that the original was used in between.
    Engine::Random pictures = Engine::Random::Stream("stall");
    trader.ViewObjectCreate();
    // The stall's own stream must have moved on from its copy, which shows that pictures were
    // drawn; the shared one must still give the same next number as its copy.
    EXPECT_NE(Engine::Random::Stream("stall").NextU32(), pictures.NextU32()) << "the stall pictured no goods";
    EXPECT_EQ(Engine::Random::Shared().NextU32(), unseen.NextU32())
        << "the stall's pictures moved the draws of the board and the shops";
}

}  // namespace
}  // namespace Dravik
