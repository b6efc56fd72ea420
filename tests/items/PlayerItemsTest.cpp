/*
 * Checks the player's items as a whole: how they are spread over storages, which events a change
 * raises, and how they are saved, batched and upgraded. The fixture provides an unlimited wallet
 * and a barn of 50 for resources, with 100 coins and 10 gems at the start. GivingBoard plays a
 * storage outside the player's own, joined through ExternalStorageManager, and counts towards what
 * is held. Lists are judged as a whole, and a refused change must leave every count as it was and
 * raise no event.
 */
#include "items/PlayerItems.h"

#include "PlayerItemsFixture.h"
#include "items/payment/Payment.h"

namespace Dravik {
namespace {

using ItemsTesting::PlayerItemsFixture;
using PlayerItemsTest = PlayerItemsFixture;

/// A board that only gives elements up, unless `locked`.
class GivingBoard : public Engine::Object, public IExternalStorage {
public:
    Engine::Event<const Item&>& OnElementAdded() override { return added; }
    Engine::Event<const Item&>& OnElementRemoved() override { return removed; }
    bool CanAdd(const Item&) override { return false; }
    // Asks for the full count, so a partial removal is refused. Callers have to check this first,
    // because Remove() relies on finding each element.
    bool CanRemove(const Item& item) override { return !locked && Held(item.id()) >= item.Count(); }
    bool Add(const Item&) override { return false; }
    bool Remove(const Item& item) override {
        // All elements are erased before the first event is raised, so a listener sees the final
        // state. One event is then raised for each element, with a count of 1.
        for (int i = 0; i < item.Count(); ++i) elements.erase(std::find(elements.begin(), elements.end(), item.id()));
        for (int i = 0; i < item.Count(); ++i) removed.Raise(Item(item.id(), 1));
        return true;
    }
    void Clear() override { elements.clear(); }
    // Gives one entry per element without summing them, so the same id can appear several times.
    std::vector<Item> Items() const override {
        std::vector<Item> out;
        for (int32_t id : elements) out.emplace_back(id, 1);
        return out;
    }
    double Held(int32_t id) const { return static_cast<double>(std::count(elements.begin(), elements.end(), id)); }

    std::vector<int32_t> elements;
    bool locked = false;

private:
    Engine::Event<const Item&> added, removed;
};

class WithBoards : public PlayerItemsFixture {
protected:
    // The manager keeps pointers to the two boards, which are members of this fixture, so they are
    // removed before it is destroyed. The item listener goes before the base class clears the
    // world and the items with it.
    void TearDown() override {
        items->ItemsUpdatedEvent.RemoveAll(Engine::Key("t"));
        ExternalStorageManager::Instance().RemoveStorage(&board);
        ExternalStorageManager::Instance().RemoveStorage(&funnel);
        PlayerItemsFixture::TearDown();
    }
    GivingBoard board, funnel;
};

TEST_F(PlayerItemsTest, ANewProfileStartsWithTheDefaultItemsInTheirStorages) {
    EXPECT_EQ(items->ItemCount(Coins), 100);
    EXPECT_EQ(items->ItemCount(Gems), 10);
    EXPECT_EQ(items->GetStorage(Coins)->StorageName, "wallet");
    EXPECT_EQ(items->GetStorage(Wood)->StorageName, "barn");
    // An unknown id matches no filter of the barn and falls to the wallet.
    EXPECT_EQ(items->GetStorage(12345)->StorageName, "wallet");
    // An item that was never held gives no value at all, not an item with count 0.
    EXPECT_FALSE(items->GetItem(Wood).has_value());
}

TEST_F(PlayerItemsTest, AChangeRaisesItsEventsInOrderAndTheFirstGainIsMarked) {
    // Records all three events in one list, so the comparison also fixes their order: global, then
    // the items' own, then the closing one. Counts are changes, negative for a removal, and the
    // last flag is true just for the first gain of an item.
    std::vector<std::string> seen;
    PlayerItems::OnGlobalItemsUpdate.Add(Engine::Key("t"), [&](int32_t id, double count, Engine::Node*) {
        seen.push_back(fmt::format("global {} {}", id, count));
    });
    items->ItemsUpdatedEvent.Add(
        Engine::Key("t"), [&](int32_t id, double count) { seen.push_back(fmt::format("items {} {}", id, count)); });
    items->ItemUpdatedEventEnd.Add(Engine::Key("t"),
                                   [&](int32_t id, double count, Engine::Node*, DisplayType, bool first) {
                                       seen.push_back(fmt::format("end {} {} {}", id, count, first));
                                   });
    EXPECT_TRUE(items->AddItem(Wood, 3));
    EXPECT_TRUE(items->AddItem(Wood, 2));
    EXPECT_TRUE(items->RemoveItem(Wood, 4));
    // The global event is static and would keep a reference to the local list.
    PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key("t"));
    EXPECT_EQ(seen, (std::vector<std::string>{"global 4 3", "items 4 3", "end 4 3 true", "global 4 2", "items 4 2",
                                              "end 4 2 false", "global 4 -4", "items 4 -4", "end 4 -4 false"}));
}

// The events carry what was stored: a capped add into the barn (50, filled up to 51) and rounded ones.
TEST_F(PlayerItemsTest, AnAddRaisesTheCountItStored) {
    // NoCheck skips the capacity test and brings the barn to 49, one below its size.
    ASSERT_TRUE(items->AddItem(Wood, 49, nullptr, ProcessMethod::NoCheck));
    std::vector<double> raised;
    items->ItemsUpdatedEvent.Add(Engine::Key("t"), [&](int32_t, double count) { raised.push_back(count); });
    const struct {
        int32_t id;
        double count;
        std::vector<double> raised;
        double held;
    } cases[] = {{Wood, 5, {2}, 51}, {Wood, 5, {}, 51}, {Coins, 2.5, {2}, 102}, {Coins, 3.5, {4}, 106}};
    for (const auto& c : cases) {
        raised.clear();
        EXPECT_EQ(items->AddItem(c.id, c.count), !c.raised.empty()) << c.id << " " << c.count;
        EXPECT_EQ(raised, c.raised) << c.id << " " << c.count;
        EXPECT_EQ(items->ItemCount(c.id), c.held) << c.id << " " << c.count;
    }
    items->ItemsUpdatedEvent.RemoveAll(Engine::Key("t"));
}

TEST_F(PlayerItemsTest, RepeatedIdsAreSummedBeforeComparing) {
    // 100 coins held: two entries of 60 are 120 wanted.
    const std::vector<Item> price{Item(Coins, 60), Item(Gems, 1), Item(Coins, 60)};
    // Judged one by one, both entries of 60 would pass against the 100 held.
    EXPECT_FALSE(items->CanRemoveItems(&price));
    EXPECT_FALSE(items->RemoveItems(&price));
    EXPECT_EQ(items->ItemCount(Coins), 100);
    // Lists what is short and by how much: 120 - 100 = 20 coins. The gem is held and left out.
    // When nothing is short the result is empty, as in the last check.
    const auto missing = items->NotEnought(price);
    ASSERT_TRUE(missing);
    ASSERT_EQ(missing->size(), 1u);
    EXPECT_EQ((*missing)[0].id(), Coins);
    EXPECT_EQ((*missing)[0].Count(), 20);
    EXPECT_FALSE(items->NotEnought(std::vector<Item>{Item(Coins, 50), Item(Gems, 10)}));
}

TEST_F(PlayerItemsTest, ARejectedListIsJudgedAsAWhole) {
    // 30 and 25 fit the barn of 50 one by one, not together.
    const std::vector<Item> both{Item(Wood, 30), Item(Stone, 25)};
    // Together they are 55, so neither is stored, not even the 30 wood that would fit.
    EXPECT_FALSE(items->AddItems(&both, nullptr, ProcessMethod::Reject));
    EXPECT_EQ(items->ItemCount(Wood), 0);
    EXPECT_EQ(items->ItemCount(Stone), 0);
    // The sum is exactly 50, which is still allowed, and an entry of 0 does not spoil the list.
    const std::vector<Item> fits{Item(Wood, 30), Item(Coins, 0), Item(Stone, 20)};
    EXPECT_TRUE(items->AddItems(&fits, nullptr, ProcessMethod::Reject));
    EXPECT_EQ(Barn().CurrentAmount(), 50);
    // Returns the storage that has no room for the list. With NoCheck capacity does not matter, so
    // there is none.
    EXPECT_EQ(items->GetStorageTight(&both, ProcessMethod::Reject), &Barn());
    EXPECT_EQ(items->GetStorageTight(&both, ProcessMethod::NoCheck), nullptr);
}

TEST_F(PlayerItemsTest, AnIdOutsideTheTableIsLoggedAndReportedAsAdded) {
    // Nothing can be stored under this id, yet the call returns true; the log is the place where
    // the problem shows.
    EXPECT_TRUE(items->AddItem(5000, 1));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Item with ID 5000 is out of bounds");
    errors.clear();
}

TEST_F(WithBoards, RemovalTakesTheRestFromTheExternalStoragesInOrder) {
    items->AddItem(Wood, 2, nullptr, ProcessMethod::NoCheck);
    board.elements = {Wood, Wood, Wood};
    funnel.elements = {Wood, Wood};
    // The order of adding decides the order of taking: the board is emptied before the funnel is
    // touched.
    ExternalStorageManager::Instance().AddStorage(&board);
    ExternalStorageManager::Instance().AddStorage(&funnel);
    // Own items and both boards are counted together, 2 + 3 + 2.
    EXPECT_EQ(items->ItemCount(Wood), 7);

    std::vector<double> changes;
    // The boards raise one event per element, but the player's items report the removal once, as
    // -6.
    items->ItemsUpdatedEvent.Add(Engine::Key("t"), [&](int32_t, double count) { changes.push_back(count); });
    EXPECT_TRUE(items->RemoveItem(Wood, 6));  // 2 own, 3 from the board, 1 from the funnel
    EXPECT_EQ(changes, std::vector<double>{-6});
    EXPECT_EQ(items->ItemCountInStorage(Wood), 0);
    EXPECT_EQ(board.Held(Wood), 0);
    EXPECT_EQ(funnel.Held(Wood), 1);

    // Elements that count but cannot leave: nothing is taken.
    items->AddItem(Wood, 2, nullptr, ProcessMethod::NoCheck);
    // Now 2 are the player's own and 1 lies in the locked funnel. Three are counted but only two
    // can leave, so a request for 3 must fail before the first is taken.
    board.elements = {};
    funnel.locked = true;
    changes.clear();
    EXPECT_FALSE(items->RemoveItem(Wood, 3));
    const std::vector<Item> price{Item(Wood, 1), Item(Wood, 2)};
    EXPECT_FALSE(items->RemoveItems(&price));
    EXPECT_EQ(items->ItemCountInStorage(Wood), 2);
    EXPECT_EQ(funnel.Held(Wood), 1);
    EXPECT_TRUE(changes.empty());

    // A price held in full but not takeable is declined, and neither it nor any gems are taken.
    int accepted = 0, declined = 0;
    Payment::Pay(
        price, [&] { ++accepted; }, [&] { ++declined; });
    EXPECT_EQ(declined, 1);
    // Asks for 4 while 3 are counted, so one is truly missing. Gems could cover that one, but the
    // element in the funnel still can't be taken, and the payment is declined with all 10 gems
    // left.
    Payment::Pay(
        std::vector<Item>{Item(Wood, 4)}, [&] { ++accepted; }, [&] { ++declined; }, nullptr, false, DisplayType::Normal,
        std::nullopt);
    EXPECT_EQ(declined, 2);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(items->ItemCount(Gems), 10);
    EXPECT_EQ(items->ItemCountInStorage(Wood), 2);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PlayerItemsTest, TheSectionSavesAndLoadsWhatIsHeld) {
    items->AddItem(Wood, 7);
    Barn().StorageLevel(2);
    // Copied before the loads below change the items. Storages are written in their own order,
    // with items under "i", the level under "lv" and the name under "n".
    const JsonObject section = *items->Serialize();
    EXPECT_EQ(section.ToJson(), R"({"st":[{"i":[{"n":0,"c":"100"},{"n":1,"c":"10"}],"lv":{"l":0},"n":"wallet"},)"
                                R"({"i":[{"n":4,"c":"7"}],"lv":{"l":2},"n":"barn"}],"s":[4,2,1,0]})");

    // Saved under an old name: the items find their storages and the renamed barn keeps its level.
    auto saved = JsonValue::Parse(R"({"st":[{"i":[{"n":0,"c":"5"}],"n":"wallet"},
                                             {"i":[{"n":4,"c":"2.5"},{"n":9077,"c":"1"}],"lv":{"l":3},"n":"shed"}]})");
    // Loading takes two steps in this order. The saved content replaces what is held: coins go
    // from 100 to 5, and 2.5 wood is rounded to 2 although 7 were held before.
    items->BeforeDeserialize(saved->TryObject());
    items->Deserialize(saved->TryObject());
    EXPECT_EQ(items->ItemCount(Coins), 5);
    EXPECT_EQ(items->ItemCount(Wood), 2);
    EXPECT_EQ(Barn().StorageLevel(), 3);
    // The unknown id 9077 of the orphaned shed reaches the add and is reported there.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Storage with tag shed not found", "Item with ID 9077 is out of bounds"}));
    errors.clear();

    auto empty = JsonValue::Parse(R"({"st":[]})");
    // A section without storages empties the items; the default 100 coins are not handed out
    // again.
    items->Deserialize(empty->TryObject());
    EXPECT_EQ(items->ItemCount(Coins), 0);
}

TEST_F(PlayerItemsTest, BatchesHoldTheVisualEventUntilPlayed) {
    std::vector<double> shown;
    items->ItemUpdatedEventEnd.Add(
        Engine::Key("t"), [&](int32_t, double count, Engine::Node*, DisplayType, bool) { shown.push_back(count); });
    // From here on the closing event is held back. EffectDelayEnd() returns what was gathered, and
    // EffectDelayExecute() plays it, here without delay and in the order of the adds.
    PlayerItems::EffectDelayBegin();
    items->AddItem(Coins, 1);
    items->AddItem(Coins, 2);
    EXPECT_TRUE(shown.empty());
    PlayerItems::EffectDelayExecute(PlayerItems::EffectDelayEnd(), 0);
    EXPECT_EQ(shown, (std::vector<double>{1, 2}));

    // A batch that is never ended plays by itself after three seconds.
    shown.clear();
    PlayerItems::EffectDelayBegin();
    items->AddItem(Coins, 4);
    // Still under the three seconds; the next second brings the total to 3.5 and plays the batch.
    RunFor(2.5);
    EXPECT_TRUE(shown.empty());
    RunFor(1);
    EXPECT_EQ(shown, std::vector<double>{4});
}

TEST_F(PlayerItemsTest, AFreeUpgradeAndAPaidOneRaiseTheBarn) {
    // The barn holds 50 and gains 10 a level, so 70 wood need level 2. FreeUpgrade raises it that
    // far without taking coins, of which the player still has 100.
    EXPECT_TRUE(items->AddItem(Wood, 70, nullptr, ProcessMethod::FreeUpgrade));
    EXPECT_EQ(Barn().StorageLevel(), 2);
    // The step from level 2 costs 3 x 100 coins.
    EXPECT_FALSE(items->TryUpgrade(Barn(), nullptr, nullptr));
    // Brings the coins to exactly 300, the price refused just before. The upgrade takes all of
    // them and calls back once.
    items->AddItem(Coins, 200);
    int upgraded = 0;
    EXPECT_TRUE(items->TryUpgrade(Barn(), nullptr, [&] { ++upgraded; }));
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(Barn().StorageLevel(), 3);
    // The storage and the value that gives its size must agree on the level, or the capacity would
    // lag behind.
    EXPECT_EQ(Barn().DefaultSize.Level(), 3);
    EXPECT_EQ(items->ItemCount(Coins), 0);
}

}  // namespace
}  // namespace Dravik
