/*
 * Pins down how a `Storage` meets its capacity: what the process methods do with an add that does
 * not fit, how the level is raised to make room, how amounts are rounded and loaded, and what is
 * saved. The tests first fill a local storage with `NoCheck` and then try the operation in
 * question.
 */
#include "items/storage/Storage.h"

#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace Dravik {
namespace {

class StorageTest : public Testing::ItemsFixture {
protected:
    /// A storage of capacity 50 (linear) holding `load` wood.
    Storage Holding(double load) {
        Storage storage;
        storage.DefaultSize.valueBase = 50;
        storage.Add(Wood, load, ProcessMethod::NoCheck);
        return storage;
    }
};

// `CanAdd` refuses a 51st unit at capacity 50, but `Add` lets the load pass the capacity by one:
// 50 + 1 = 51 goes in, and the next unit is refused.
TEST_F(StorageTest, RejectAcceptsOneAboveWhatCanAddPromises) {
    Storage storage = Holding(50);
    EXPECT_FALSE(storage.CanAdd(Wood, 1, ProcessMethod::Reject));
    EXPECT_TRUE(storage.Add(Wood, 1, ProcessMethod::Reject));
    EXPECT_EQ(storage.CurrentAmount(), 51);
    EXPECT_FALSE(storage.Add(Wood, 1, ProcessMethod::Reject));
    EXPECT_EQ(storage.GetItem(Wood)->Count(), 51);
    EXPECT_TRUE(storage.IsFull());
}

TEST_F(StorageTest, TruncateTakesWhatFitsUpToMaxCapacity) {
    Storage storage = Holding(49);
    // Only 2 of the 5 units go in, 49 + 2 = 51. A partial add still returns true; false means that
    // nothing was taken.
    EXPECT_TRUE(storage.Add(Wood, 5, ProcessMethod::Truncate));
    EXPECT_EQ(storage.CurrentAmount(), 51);
    EXPECT_FALSE(storage.CanAdd(Wood, 1, ProcessMethod::Truncate));
    EXPECT_FALSE(storage.Add(Wood, 1, ProcessMethod::Truncate));
    // Weightless items never load it.
    EXPECT_TRUE(storage.Add(Coins, 1000, ProcessMethod::Reject));
    EXPECT_EQ(storage.CurrentAmount(), 51);
}

TEST_F(StorageTest, FreeUpgradeRaisesTheLevelUntilTheAddFits) {
    Storage storage;
    storage.DefaultSize.useExpression = true;  // 30 + LVL * 10
    storage.Add(Wood, 25, ProcessMethod::NoCheck);
    // The load becomes 45. Level 0 holds 30, level 1 holds 40 and level 2 holds 50, so the raise
    // stops at 2.
    EXPECT_TRUE(storage.Add(Wood, 20, ProcessMethod::FreeUpgrade));
    EXPECT_EQ(storage.StorageLevel(), 2);
    EXPECT_EQ(storage.CurrentAmount(), 45);
}

TEST_F(StorageTest, FreeUpgradeEndsWhenTheCapacityNeverGrows) {
    // With no growth at all the level stays 0 and the 45 units go in over a capacity of 30. With
    // the formula the search has to cross the flat levels: 1 to 49 give 30, level 50 gives 130.
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},                             // linear with increment 0
        {"30 + floor(LVL / 50) * 100", 50},  // flat for 49 levels, then it grows
    };
    for (const auto& [formula, level] : cases) {
        Storage storage;
        storage.DefaultSize.valueBase = 30;
        if (*formula) {
            storage.DefaultSize.useExpression = true;
            storage.DefaultSize.valueExpression.SetFormula(formula);
        }
        storage.Add(Wood, 25, ProcessMethod::NoCheck);
        EXPECT_TRUE(storage.Add(Wood, 20, ProcessMethod::FreeUpgrade)) << formula;
        EXPECT_EQ(storage.StorageLevel(), level) << formula;
        EXPECT_EQ(storage.CurrentAmount(), 45) << formula;

        // A size of 10 without an increment holds 45 at no level, so the level must stay where it
        // is.
        UpgradeableValue smaller;
        smaller.valueBase = 10;
        storage.Size(&smaller);
        EXPECT_EQ(storage.StorageLevel(), level) << formula;
    }
}

TEST_F(StorageTest, ASmallerSizeIsRaisedUntilTheLoadFits) {
    Storage storage = Holding(45);
    UpgradeableValue smaller;
    smaller.valueBase = 20;
    smaller.valueIncrement = 10;
    // 20 + 3 * 10 = 50 is the first size that holds 45; level 2 gives only 40.
    storage.Size(&smaller);
    EXPECT_EQ(storage.StorageLevel(), 3);
    EXPECT_EQ(storage.Size().Value(), 50);
    storage.Size(nullptr);
    EXPECT_EQ(storage.Size().Value(), 50);
}

TEST_F(StorageTest, CountsRoundHalvesToEvenAndSingleSlotsLoadOnce) {
    Storage storage = Holding(0);
    storage.Add(Wood, 2.5, ProcessMethod::NoCheck);
    // 2.5 goes to the even 2, and 3.5 more makes 6. Rounding halves up would give 3 and then 7.
    EXPECT_EQ(storage.GetItem(Wood)->Count(), 2);
    storage.Add(Wood, 3.5, ProcessMethod::NoCheck);
    EXPECT_EQ(storage.GetItem(Wood)->Count(), 6);
    EXPECT_EQ(storage.CurrentAmount(), 6);

    // Chests load 1 however many are held: 6 + 1 = 7. The count still runs, 5 + 3 - 2 = 6, and the
    // load is freed only when the last six go.
    storage.Add(Chest, 5, ProcessMethod::Reject);
    EXPECT_EQ(storage.CurrentAmount(), 7);
    storage.Add(Chest, 3, ProcessMethod::Reject);
    storage.Remove(Chest, 2);
    EXPECT_EQ(storage.CurrentAmount(), 7);
    EXPECT_TRUE(storage.Remove(Chest, 6));
    EXPECT_EQ(storage.CurrentAmount(), 6);
    EXPECT_FALSE(storage.Remove(Chest, 1));
    EXPECT_FALSE(storage.Remove(Stone, 1));
    EXPECT_TRUE(storage.CanRemove(Stone, 0));
}

TEST_F(StorageTest, SavesStacksWithACountAndItsLevel) {
    Storage storage = Holding(3);
    storage.StorageName = "barn";
    // This makes an empty stack, which the JSON below leaves out.
    storage.GetItemForced(Stone);
    storage.StorageLevel(2);
    EXPECT_EQ(storage.Serialize().ToJson(), R"({"i":[{"n":4,"c":"3"}],"lv":{"l":2},"n":"barn"})");

    Storage loaded;
    loaded.BeforeDeserialize(JsonValue::Parse(R"({"i":[{"n":4,"c":"3"},{"n":77,"c":"1"}],"lv":{"l":2}})")->TryObject());
    loaded.DeserializeStorage();
    EXPECT_EQ(loaded.StorageLevel(), 2);
    EXPECT_EQ(loaded.DefaultSize.Level(), 2);
    const auto items = loaded.DeserializeItems();
    ASSERT_EQ(items.size(), 1u);  // the unknown id is dropped
    EXPECT_EQ(items[0].Count(), 3);
}

}  // namespace
}  // namespace Dravik
