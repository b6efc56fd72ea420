// Conditions that count the player's gains and spending of an item, and the script step that adds or takes items.
#include "items/conditions/ItemConditions.h"

#include "PlayerItemsFixture.h"
#include "core/numbers/DoubleShortened.h"

namespace Dravik {
namespace {

using ItemConditionsTest = ItemsTesting::PlayerItemsFixture;

TEST_F(ItemConditionsTest, CollectingCountsOnlyGainsMadeSinceItStarted_AndARestoredCountHoldsAtOnce) {
    // Gained before Init, so these three do not count towards the five.
    items->AddItem(Wood, 3);
    ConditionCollectItem collect;
    collect.collectingItem = Item(Wood, 5);
    collect.Init();
    EXPECT_FALSE(collect.IsTrue());
    items->AddItem(Wood, 4);
    items->RemoveItem(Wood, 2);  // a removal does not lower the count
    items->AddItem(Coins, 10);
    // Just the four wood gained after Init count; the two removed and the ten coins leave the
    // number alone, and 4 is still short of 5.
    EXPECT_DOUBLE_EQ(collect.collectedCount, 4);
    EXPECT_FALSE(collect.IsTrue());
    items->AddItem(Wood, 1);
    EXPECT_TRUE(collect.IsTrue());
    EXPECT_FLOAT_EQ(collect.CurrentValue(), 5);
    EXPECT_EQ(collect.Serialize(), (JsonObject{{"cc", 5.0}}));
    collect.DeInit();

    ConditionCollectItem restored;
    restored.collectingItem = Item(Wood, 5);
    const JsonObject saved{{"cc", 5}};
    restored.Deserialize(&saved);
    // Init must keep the count read just before it. Five of five are already collected, so the
    // condition holds without a further gain.
    restored.Init();
    EXPECT_TRUE(restored.IsTrue());
    restored.ResetCondition();
    EXPECT_DOUBLE_EQ(restored.collectedCount, 0);
    const JsonObject empty;
    // Saved data without the count is accepted and leaves it at zero.
    restored.Deserialize(&empty);
    EXPECT_DOUBLE_EQ(restored.collectedCount, 0);
}

TEST_F(ItemConditionsTest, SpendingCountsEveryRemoval_PastItsAmountToo_AndReadsBackAFraction) {
    ConditionSpendItem spend;
    spend.spendingItem = Item(Coins, 10);
    spend.Init();
    items->RemoveItem(Coins, 4);
    // A gain does not make up for spending: the count stays at 4, and the next removal brings it
    // to 4 + 7 = 11.
    items->AddItem(Coins, 50);
    EXPECT_FALSE(spend.IsTrue());
    items->RemoveItem(Coins, 7);
    EXPECT_DOUBLE_EQ(spend.lostCount, 11);
    EXPECT_TRUE(spend.IsTrue());
    // Counting goes on after the goal of 10 is met, so the count becomes 12 and is not capped.
    items->RemoveItem(Coins, 1);
    EXPECT_DOUBLE_EQ(spend.lostCount, 12);
    // The last text parameter is the required amount, not the 12 spent so far.
    EXPECT_EQ(spend.GetLocalizationParams().back(), "10");
    spend.DeInit();

    ConditionSpendItem restored;
    const JsonObject saved{{"lostCount", 2.5}};
    restored.Deserialize(&saved);
    // Read without Init, and kept as a fraction: rounding to 2 or 3 would lose progress on each
    // load.
    EXPECT_DOUBLE_EQ(restored.lostCount, 2.5);
    EXPECT_EQ(restored.Serialize(), (JsonObject{{"lostCount", 2.5}}));
}

TEST_F(ItemConditionsTest, TheItemStepAddsOrTakes_AndFailsWhenTooFewAreHeld) {
    Engine::Node* node = scene->CreateRoot("Script");
    auto* graph = node->AddComponent<Engine::ScriptGraph>();
    const std::string wood = Item(Wood, 0).Data()->Name();
    struct Case {
        double count;
        Engine::TaskStatus status;
        double woodAfter;
        std::string info;
    };
    const double held = items->ItemCount(Wood);
    // The cases share one inventory and depend on their order: 2 and then 1 are added, 3 are
    // taken, which returns to the starting amount, and the last asks for five more than are held.
    // A title leaves out the count when it is 1 and shows a negative count as a positive number
    // after "Remove".
    const Case cases[] = {
        {2, Engine::TaskStatus::Success, held + 2, "Add " + wood + " x 2"},
        {1, Engine::TaskStatus::Success, held + 3, "Add " + wood},
        {-3, Engine::TaskStatus::Success, held, "Remove " + wood + " x 3"},
        {-(held + 5), Engine::TaskStatus::Failure, held,
         "Remove " + wood + " x " + _DoubleShortenedHelper::ToStringShortened(held + 5)},
    };
    for (const Case& c : cases) {
        AddItem step;
        step.itemId = Wood;
        step.count = c.count;
        EXPECT_EQ(step.Info(), c.info);
        EXPECT_EQ(step.Execute(*graph), c.status) << c.info;
        // For the failing case this shows that nothing is taken when too few are held, not even
        // the part that was there.
        EXPECT_DOUBLE_EQ(items->ItemCount(Wood), c.woodAfter) << c.info;
    }
}

TEST_F(ItemConditionsTest, TheItemStepTakesItsItemFromAGraphValue_AndItsTitleSaysWhereFrom) {
    Engine::Node* node = scene->CreateRoot("Script");
    auto* graph = node->AddComponent<Engine::ScriptGraph>();
    const double wood = items->ItemCount(Wood), coins = items->ItemCount(Coins);
    AddItem step;
    // An id and a variable name are set together. The variable wins as long as it holds an id, and
    // the id written here is the fallback.
    step.itemId.Value = Coins;
    step.itemId.Variable = "item";
    step.count = 5;
    graph->SetVariable("item", Wood);
    EXPECT_EQ(step.Execute(*graph), Engine::TaskStatus::Success);
    EXPECT_DOUBLE_EQ(items->ItemCount(Wood), wood + 5);
    graph->SetVariable("item", "wood");  // not an id: the id written beside the binding counts
    EXPECT_EQ(step.Execute(*graph), Engine::TaskStatus::Success);
    // Unchanged since the first run, so the second one went to the coins instead.
    EXPECT_DOUBLE_EQ(items->ItemCount(Wood), wood + 5);
    EXPECT_DOUBLE_EQ(items->ItemCount(Coins), coins + 5);

    // Covers the sources a title can name: a known id gives the item's name, an unknown id its
    // number, a variable its name after a dollar sign, and a connected node a fixed word.
    const struct {
        const char* variable;
        const char* node;
        int32_t id;
        double count;
        std::string title;
    } titles[] = {
        {"", "", Wood, 1, "Add " + Item(Wood, 0).Data()->Name()},
        {"", "", 99999, -2, "Remove 99999 x 2"},
        {"item", "", -1, 1, "Add $item"},
        {"", "get", -1, 15, "Add [CONNECTED] x 15"},
    };
    for (const auto& t : titles) {
        AddItem titled;
        titled.itemId.Value = t.id;
        titled.itemId.Variable = t.variable;
        titled.itemId.NodeName = t.node;
        // Tests the first character, so the port is filled in just for the case that names a node.
        titled.itemId.Port = *t.node ? "Id" : "";
        titled.count = t.count;
        EXPECT_EQ(titled.Info(), t.title);
    }
}

}  // namespace
}  // namespace Dravik
