/*
 * Checks the value types built on item definitions: plain, formula-based and light items,
 * upgradeable values and tag filters. They run against the fixture's small table, where wood has
 * tag mask 3, stone 7, and the currencies have none. Much of what is pinned down concerns edge
 * cases, such as unknown ids, halves in rounding, empty filters and results that are shared.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "items/values/ItemDynamic.h"
#include "items/values/ItemLight.h"
#include "items/values/UpgradeableValue.h"
#include "items/values/ValueByTag.h"

namespace Dravik {
namespace {

using ItemValuesTest = Testing::ItemsFixture;

TEST_F(ItemValuesTest, ArithmeticChangesTheLeftItemOnlyForTheSameItem) {
    Item a(Wood, 2), b(Wood, 3), c(Stone, 1);
    // Subtracting another kind of item is reported in the log and leaves the count alone, so the
    // sink has to be in place first.
    Testing::LoggedErrors errors;
    Item& sum = (a += b);
    EXPECT_EQ(&sum, &a);
    EXPECT_EQ(a.Count(), 5);
    EXPECT_EQ(b.Count(), 3);
    a -= c;
    EXPECT_EQ(a.Count(), 5);
    EXPECT_NE(errors.text.find("Can't remove stone from wood"), std::string::npos) << errors.text;
    // Equality is by entry: two unknown ids are both "no item".
    EXPECT_TRUE(Item(77, 1) == Item(78, 5));
    EXPECT_FALSE(Item(Wood, 1) == Item(Stone, 1));
    // A clone of an unknown id does not keep 77; it takes the "no item" id -1.
    EXPECT_EQ(Item(77, 4).Clone().id(), -1);
    // Compares the objects themselves: sum refers to a, while b is wood too but a separate object.
    EXPECT_TRUE(Item::IsIdentical(&a, &sum));
    EXPECT_FALSE(Item::IsIdentical(&a, &b));
}

TEST_F(ItemValuesTest, ItemJsonRoundTripAndDefaults) {
    // In JSON "n" is the id and "c" the count written as a string, which keeps fractions such as
    // 2.5. Missing keys read as id -1 and count 0.
    Item item(*JsonValue::Parse(R"({"n": 5, "c": "12"})")->TryObject());
    EXPECT_EQ(item.id(), Stone);
    EXPECT_EQ(item.Count(), 12);
    Item empty(JsonObject{});
    EXPECT_EQ(empty.id(), -1);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(Item(Wood, 2.5).Serialize()->ToJson(), R"({"n":4,"c":"2.5"})");
    EXPECT_EQ(Item(Wood, 3).ToString(), "wood x3");
    EXPECT_EQ(Item(42, 1).Name(), "NULL (42)");
}

TEST_F(ItemValuesTest, DynamicCountsRoundHalvesToEven) {
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. The last formula takes L
    // from the parameters, 5 * 1.4 = 7.
    const std::pair<const char*, double> cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"L * 1.4", 7}};
    for (const auto& [formula, expected] : cases) {
        ItemDynamic item(Wood, std::string(formula));
        EXPECT_EQ(item.GetCount({{"L", 5}}), expected) << formula;
    }
    // A fixed number is turned into a formula too, so it needs no parameters to be evaluated.
    ItemDynamic fixed(Wood, 2.0);
    EXPECT_EQ(fixed.CountFormula(), "2");
    EXPECT_EQ(fixed.AsItem({}).Count(), 2);
}

TEST_F(ItemValuesTest, LightItemsShareTheirConvertedItem) {
    ItemLight light(Wood, 3);
    auto first = light.AsItem();
    // The item was already converted by AsItem(), so this later change does not reach it and its
    // count stays at 3.
    light.count = 9;
    EXPECT_EQ(first, light.AsItem());
    EXPECT_EQ(light.AsItem()->Count(), 3);
}

TEST_F(ItemValuesTest, MergingListsSumsTheSameItem) {
    std::vector<Item> list{Item(Wood, 1)};
    // A known item is added to its entry, a new one goes to the end, so positions hold: wood 1 + 2
    // = 3 at index 0, later stone 1 + 4 = 5 at index 1.
    Item::AddItemsToListWithoutDuplicates(Item(Wood, 2), list);
    Item::AddItemsToListWithoutDuplicates(Item(Stone, 1), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Count(), 3);
    std::vector<Item> more{Item(Stone, 4), Item(Coins, 5)};
    Item::AddItemsToListWithoutDuplicates(more, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].Count(), 5);
    EXPECT_EQ(list[2].id(), Coins);
}

TEST_F(ItemValuesTest, UpgradePriceCountsEveryLevelOfItsBrackets) {
    UpgradeableValue value;
    EXPECT_EQ(value.Level(), 0);
    EXPECT_EQ(value.MaxLevel(), 100);
    EXPECT_EQ(value.Value(), 0);
    EXPECT_FALSE(value.UpgradePrice().has_value());
    value.useExpression = true;
    EXPECT_EQ(value.SizeAtLevel(2), 50);

    // Each bracket has a starting level, the inherited flag and a price per level. The price at
    // level 3 covers levels 0 to 3, 4 * 100 coins.
    value.UpgradeItems = {{0, true, {ItemLight(Coins, 100)}}, {5, true, {ItemLight(Gems, 1)}}};
    auto price = value.UpgradePrice(3);
    ASSERT_TRUE(price);
    ASSERT_EQ(price->size(), 1u);
    EXPECT_EQ((*price)[0].Count(), 400);
    // Levels 5, 6 and 7 cost 1 gem each, and the lower bracket adds its levels 0 to 4, 5 * 100
    // coins. The level's own bracket is listed first.
    price = value.UpgradePrice(7);
    ASSERT_EQ(price->size(), 2u);
    EXPECT_EQ((*price)[0].id(), Gems);
    EXPECT_EQ((*price)[0].Count(), 3);
    EXPECT_EQ((*price)[1].Count(), 500);
    // A bracket that is not inherited stops counting once a higher one applies, leaving just the 3
    // gems.
    value.UpgradeItems[0].Inherited = false;
    price = value.UpgradePrice(7);
    ASSERT_EQ(price->size(), 1u);
    EXPECT_EQ((*price)[0].Count(), 3);

    value.Level(4);
    EXPECT_EQ(value.Serialize().ToJson(), R"({"l":4})");
    // Null data puts the level back to 0 instead of keeping the 4.
    value.Deserialize(nullptr);
    EXPECT_EQ(value.Level(), 0);
}

TEST_F(ItemValuesTest, FiltersMatchByCategoryAndTags) {
    // A filter without settings accepts tagged items; untagged ones need IncludeUntagged.
    ValueByTag::Filter any;
    EXPECT_TRUE(any.CheckFilter(&Data(Wood)));
    EXPECT_FALSE(any.CheckFilter(&Data(Coins)));  // untagged
    any.IncludeUntagged = true;
    EXPECT_TRUE(any.CheckFilter(&Data(Coins)));

    ValueByTag::Filter commonNotRare;
    // Bit 1 is common and bit 2 is rare. Exclusion wins: stone has both bits and is refused.
    commonNotRare.TagInclude = 0b010;
    commonNotRare.TagExclude = 0b100;
    EXPECT_TRUE(commonNotRare.CheckFilter(&Data(Wood)));
    EXPECT_FALSE(commonNotRare.CheckFilter(&Data(Stone)));

    ValueByTag::Filter currencies;
    currencies.CategoryFilter = {"Currency"};
    // Needed because the currencies carry no tags and would be refused despite the right category.
    currencies.IncludeUntagged = true;
    EXPECT_TRUE(currencies.CheckFilter(&Data(Gems)));
    EXPECT_FALSE(currencies.CheckFilter(&Data(Wood)));

    // With true one matching filter is enough, with false all of them must match. An empty list
    // therefore gives false and true in turn, and gems, which match just the second filter, do the
    // same in reverse.
    EXPECT_FALSE(ExValueByTag::CheckFilter({}, &Data(Wood), true));
    EXPECT_TRUE(ExValueByTag::CheckFilter({}, &Data(Wood), false));
    EXPECT_TRUE(ExValueByTag::CheckFilter({commonNotRare, currencies}, &Data(Gems), true));
    EXPECT_FALSE(ExValueByTag::CheckFilter({commonNotRare, currencies}, &Data(Gems), false));

    CountByTag counts;
    // The second entry keeps a default filter. Wood matches both and takes the first value, 7;
    // stone falls through to 9; untagged coins match neither and get the fallback.
    counts.Values.resize(2);
    counts.Values[0].Value = 7;
    counts.Values[0].filter = commonNotRare;
    counts.Values[1].Value = 9;
    EXPECT_EQ(counts.GetByItem(&Data(Wood), -1), 7);
    EXPECT_EQ(counts.GetByItem(&Data(Stone), -1), 9);
    EXPECT_EQ(counts.GetByItem(&Data(Coins), -1), -1);
    EXPECT_EQ(counts.GetByItem(nullptr, -1), -1);
}

}  // namespace
}  // namespace Dravik
