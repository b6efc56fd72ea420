/*
 * Checks how an item cell follows a bound record: what it shows with no item, with a real one, and
 * when filled by hand under a mask. Build assembles an owner with a Reward record and a child cell
 * from JSON; the binding finds the record by key through FindBinding, and Reward().Set pushes a
 * new item into the cell. The helpers read the label and the look back from the built tree, so
 * Build has to come first.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "engine/scene/SceneLoader.h"
#include "windows/items/BindItem.h"

namespace Dravik {

/// Publishes one item record for a bound cell.
class ItemCellOwner : public Engine::Component, public IBindingOwner {
    DESCRIBED(ItemCellOwner, Engine::Component)

public:
    IBindingDataType* FindBinding(std::string_view name) override { return name == "Reward" ? &reward : nullptr; }
    // Starts without an item, so a freshly built cell first goes through the binding's null mode.
    BindingDataComponents::BDItem reward{nullptr};
};

DESCRIBE(ItemCellOwner)
void ItemCellOwner::Describe(Engine::Type<ItemCellOwner>&) {}

namespace {

/// A cell with a plain and a "locked" look, bound to the owner's record.
class ItemCellTest : public ItemsTesting::PlayerItemsFixture {
protected:
    // The mask goes to the cell and nullMode to the binding. Both are pasted into the JSON
    // unescaped, so neither may contain a quote.
    Engine::Node* Build(const std::string& nullMode, const std::string& mask = "") {
        const std::string json = R"({ "name": "Root", "ItemCellOwner": {}, "children": [
            { "name": "Cell", "RectTransform": {},
              "ModeSwitcher": { "ModeObjects": [ { "ModeName": "plain" }, { "ModeName": "locked" } ] },
              "ItemPrefabCustom": { "Image": "@Icon", "modeSwitcher": "@", "Text": "@Count", "itemName": "@Name",
                                    "mask": ")" +
                                 mask + R"(" },
              "BindItem": { "owner": "@/Root:ItemCellOwner", "key": "Reward", "target": "@", "nullMode": ")" +
                                 nullMode + R"(" },
              "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                            { "name": "Count", "RectTransform": {}, "Text": {} },
                            { "name": "Name", "RectTransform": {}, "Text": {} } ] } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        root = Engine::World::Main().Instantiate(*made);
        cell = root->Find("Cell")->GetComponent<ItemPrefabCustom>();
        return root;
    }
    std::string Count() const { return root->Find("Cell/Count")->GetComponent<Engine::Text>()->GetText(); }
    int Mode() const { return root->Find("Cell")->GetComponent<ModeSwitcher>()->Mode(); }
    BindingDataComponents::BDItem& Reward() { return root->GetComponent<ItemCellOwner>()->reward; }

    Engine::Node* root = nullptr;
    ItemPrefabCustom* cell = nullptr;
};

TEST_F(ItemCellTest, WithoutAnItemTheCellShowsNoCoinsInTheNullMode) {
    Build("locked");
    ASSERT_NE(cell->ItemData(), nullptr);
    EXPECT_EQ(cell->ItemData()->ID(), Coins);
    EXPECT_EQ(Count(), "0");
    // Modes count from zero in the order of ModeObjects: plain is 0, locked is 1.
    EXPECT_EQ(Mode(), 1);
    Reward().Set(std::make_shared<Item>(Gems, 5));
    EXPECT_EQ(cell->ItemData()->ID(), Gems);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ItemCellTest, ABlankNullModeLeavesTheCellAsItWas) {
    Build(" ");
    EXPECT_EQ(cell->ItemData(), nullptr);
    Reward().Set(std::make_shared<Item>(Gems, 5));
    // Id 4242 is treated like a missing item, and with a blank null mode the cell keeps the 5
    // gems.
    Reward().Set(std::make_shared<Item>(4242, 1));
    EXPECT_EQ(cell->ItemData()->ID(), Gems);
    EXPECT_EQ(Count(), "5");
}

TEST_F(ItemCellTest, TheMaskShowsTheCountAgainstWhatThePlayerOwns) {
    Build("", "{0} of {1}");
    const double owned = items->ItemCount(Coins);
    // A look name that matches no mode ends on mode 0.
    cell->Init(Item(Coins, 30), "no such look");
    EXPECT_EQ(Count(), "30 of " + ItemPrefab::PlainNumber(owned));
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(cell->Item().Count().Get(), 30);
}

}  // namespace
}  // namespace Dravik
