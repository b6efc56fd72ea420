/*
 * Checks the rules that item definitions and their table apply to weights, tags, rarity,
 * descriptions and production. The fixture writes a small JSON table and loads it before each
 * test, so the expected numbers come from kItemTable and not from shipped content. Two tests hang
 * handlers on static hooks of ItemDescription and ItemData; these outlive a test, so each test
 * takes its handler off again.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "core_ext/localization/Language.h"
#include "items/definitions/Rarity.h"

namespace Dravik {
namespace {

using ItemDefinitionsTest = Testing::ItemsFixture;

TEST_F(ItemDefinitionsTest, WeightsFollowTheWeightMode) {
    // Add and remove give the change in weight, not the new weight. Wood weighs its count, so 3
    // more add 3. A chest stack weighs 1 at any positive count: taking 3 of 5 changes nothing,
    // taking 3 of 3 gives -1. Coins are weightless and stay at 0.
    struct Case {
        int32_t id;
        double current, amount, get, add, remove;
    };
    // get: WeightGet(current); add: WeightAdd(current, amount); remove: WeightRemove(current, amount).
    const Case cases[] = {
        {Wood, 5, 3, 5, 3, -3},  {Chest, 5, 3, 1, 0, 0},  // a single slot stays one slot while not empty
        {Chest, 3, 3, 1, 0, -1},                          // removing the rest frees the slot
        {Chest, 0, 1, 0, 1, 0},                           // the first one takes a slot
        {Coins, 5, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ItemData* item = &Data(c.id);
        EXPECT_EQ(ItemData::WeightGet(item, c.current), c.get) << item->Name() << " " << c.current;
        EXPECT_EQ(ItemData::WeightAdd(item, c.current, c.amount), c.add) << item->Name() << " " << c.current;
        EXPECT_EQ(ItemData::WeightRemove(item, c.current, c.amount), c.remove) << item->Name() << " " << c.current;
    }
    EXPECT_EQ(ItemData::WeightGet(nullptr, 4), 0);
}

TEST_F(ItemDefinitionsTest, TableNamesItsSpecialItemsAndNarrowsTags) {
    EXPECT_EQ(Table().basicCurrencyId(), Coins);
    EXPECT_EQ(Table().bankCurrencyId(), Gems);
    EXPECT_EQ(Table().expId(), Exp);
    EXPECT_EQ(Table().HardToSoft(), 50);
    // The price in gems is 60 / 50 = 1.2, rounded up to 2.
    EXPECT_EQ(Data(Stone).HardPrice(), 2);  // 60 coins, rounded up to gems
    EXPECT_EQ(Table().eraser, 0b111);
    // All bits set are narrowed to the three tags the table lists, giving bits 0 to 2.
    EXPECT_EQ(Table().ValidateTagMask(-1), 0b111);
    EXPECT_TRUE(Data(Stone).GotTag("rare"));
    EXPECT_FALSE(Data(Wood).GotTag("rare"));
    EXPECT_FALSE(Data(Wood).GotTag("missing"));
    // The list follows the order of the table's tags, from bit 0 up.
    EXPECT_EQ(Data(Stone).TagList(), (std::vector<std::string>{"resource", "common", "rare"}));
}

TEST_F(ItemDefinitionsTest, TagQueriesAreCachedAndShared) {
    // An include mask of 0 matches no item, whatever is excluded, and both such queries return the
    // same empty list.
    const auto& empty = Table().GetByTag(0, 5);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(&empty, &Table().GetByTag(0, 1));
    // Includes resource and excludes rare: wood (mask 3) and chest (mask 1) pass, stone (mask 7)
    // has the rare bit. The result keeps table order, and asking again returns the same object.
    const auto& resources = Table().GetByTag(0b001, 0b100);
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0]->ID(), Wood);
    EXPECT_EQ(resources[1]->ID(), Chest);
    EXPECT_EQ(&resources, &Table().GetByTag(0b001, 0b100));
    EXPECT_EQ(Table().GetByTag(std::string_view("common")).size(), 2u);
    EXPECT_TRUE(Table().GetByTag(std::string_view("missing")).empty());
    EXPECT_TRUE(Table().GetByTag(static_cast<const std::string*>(nullptr)).empty());
}

TEST_F(ItemDefinitionsTest, RarityIsTheFirstListedRarityTag) {
    // The value is an index into RarityTags [2, 1], so 0 is rare and 1 is common. Coins have no
    // tags, and "resource" is a tag but no rarity; both end up as 0.
    EXPECT_EQ(Data(Stone).Rarity(), 0);  // common and rare: rare is listed first
    EXPECT_EQ(Data(Wood).Rarity(), 1);
    EXPECT_EQ(Data(Coins).Rarity(), 0);
    EXPECT_EQ(Rarity("common").value, 1);
    EXPECT_EQ(Rarity("resource").value, 0);
    EXPECT_EQ(Rarity(1).ToString(), "common");
    EXPECT_EQ(Rarity(7).ToString(), "common");  // clamped into the list
    EXPECT_LT(Rarity(0), Rarity(1));
}

TEST_F(ItemDefinitionsTest, DescriptionsFallBackToTheCategoryDefault) {
    EXPECT_EQ(ExItemDescription::GetDescriptionTag(Data(Wood), ItemDescription::Type::info), "wood_info");
    EXPECT_EQ(ExItemDescription::GetDescriptionTag(Data(Wood), ItemDescription::Type::info_use), "wood_info_use");
    // The hook names the entry that makes an item. It captures this fixture, so it is reset below
    // before the fixture goes away.
    ItemDescription::GetParentEntry = [this](int32_t id) -> DatabaseEntry* {
        return id == Wood ? &Data(Stone) : nullptr;
    };
    // {0} stands for the item and {1} for its parent entry, which makes the tag
    // "stone_makes_wood". The translated names are passed to the text in the same order.
    ItemDescription own(ItemDescription::Type::info, "{1}_makes_{0}");
    std::string text;
    Engine::SpriteHandle icon;
    ItemDescription::GetDecription(Data(Wood), own, text, icon);
    ItemDescription::GetParentEntry = nullptr;
    EXPECT_EQ(own.cachedTag, "stone_makes_wood");
    EXPECT_TRUE(icon.Empty());  // the producer's icon; stone has none
    EXPECT_EQ(text, Language::Get("stone_makes_wood", {Language::Get("wood"), Language::Get("stone")}));
}

TEST_F(ItemDefinitionsTest, ProductionNeedsTheLevelAndNoLock) {
    EXPECT_FALSE(Data(Stone).CanBeProduced(2));
    EXPECT_TRUE(Data(Stone).CanBeProduced(3));
    // The handler ORs into the flag so that a lock set by an earlier listener survives. Only stone
    // is locked, at a level that was enough a moment before.
    ItemData::OnProductionLocked.Add(Engine::Key("test"),
                                     [](ItemData* item, bool& locked) { locked = locked || item->ID() == Stone; });
    EXPECT_FALSE(Data(Stone).CanBeProduced(3));
    EXPECT_TRUE(Data(Wood).CanBeProduced(3));
    ItemData::OnProductionLocked.RemoveAll(Engine::Key("test"));
}

TEST_F(ItemDefinitionsTest, AnUnknownSpecialItemIsAContentError) {
    Restart();
    Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["tables/Items"]})");
    Write("tables/Items.json", R"({"class": "ItemDatabase", "bankCurrency": "rubies",
                                   "entries": [ { "id": 0, "name": "coins" } ]})");
    // Must exist before Instance() is called, since only lines logged during its lifetime are
    // collected.
    Testing::LoggedErrors errors;
    ItemDatabase::Instance();
    EXPECT_NE(errors.text.find("tables/Items.json: bankCurrency: no item named \"rubies\""), std::string::npos)
        << errors.text;
}

}  // namespace
}  // namespace Dravik
