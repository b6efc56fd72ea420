/*
 * Checks a merge context as a whole: its board, its inventory shelf, its funnel and its bubble
 * spawner. A context is configured through its underscore fields, then Init() places the presets,
 * and from there the tests use the public accessors. Board and funnel also report to the shared
 * external storages, which count items and raise an event when one comes or goes. Handlers put on
 * that shared object have to be taken off again by the test that added them.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/elements/DecoratorElements.h"
#include "items/storage/ExternalStorageManager.h"

namespace Dravik::Testing {
namespace {

class MergeContextTest : public BoardFixture {
protected:
    /// A 3x2 board with a sprout at (0, 0) and a locked daisy at (1, 0), a shelf of two places holding a flour and
    /// a loaf (the daisy on the preset list is black-listed).
    std::shared_ptr<MergeContext> MakeContext() {
        auto context = std::make_shared<MergeContext>();
        context->_board->size = {3, 2};
        context->_board->_recipes = {"garden", "bakery"};
        // The last value tells whether the preset starts enabled; false gives the locked daisy.
        context->_board->presetElements = {{{0, 0}, Element("sprout"), nullptr, true},
                                           {{1, 0}, Element("daisy"), nullptr, false}};
        context->_inventory->size.valueBase = 2;
        context->_inventory->blackList = {"daisy"};
        // Four names for two places: the daisy is barred, flour and loaf fill the shelf, and the
        // bouquet finds no room.
        context->_inventory->presetElements = {"daisy", "flour", "loaf", "bouquet"};
        // Init() must come last, because it builds the presets from the fields set above.
        context->Init();
        return context;
    }
    // Puts a space after every name, the last one too, so expected strings end in a space. The
    // order is that of the list passed in.
    static std::string Names(const std::vector<ElementPtr>& elements) {
        std::string out;
        for (const ElementPtr& element : elements) out += element->Data()->Name() + " ";
        return out;
    }
};

TEST_F(MergeContextTest, ANewContextHoldsItsPresetsAndSavesAndLoadsAllThree) {
    auto context = MakeContext();
    EXPECT_EQ(Names(context->Board()->Elements()), "sprout daisy ");
    EXPECT_EQ(Names(context->Inventory()->Elements()), "flour loaf ");
    EXPECT_TRUE(context->Inventory()->IsFull());
    // Two different elements, so that the Peek() after loading shows whether their order survived.
    context->Funnel()->Add(Make("loaf"));
    context->Funnel()->Add(Make("sprout"));
    // Moves the sprout off its preset cell. Otherwise the board in the record would match what
    // Init() makes, and loading could do nothing to it unnoticed.
    context->Board()->Move(context->Board()->GetItem({0, 0}).get(), {2, 1});
    const Engine::JsonObject saved = context->Serialize();

    auto again = MakeContext();
    // The context already holds its presets here, so loading has to replace them and not add to
    // them.
    again->Deserialize(saved);
    EXPECT_EQ(again->Serialize().ToJson(), saved.ToJson());
    EXPECT_EQ(again->Board()->GetItem({2, 1})->Data(), Element("sprout"));
    EXPECT_EQ(again->Funnel()->Peek()->Data(), Element("loaf"));

    // A part missing from the record keeps what set-up made; an empty list empties it.
    auto partial = MakeContext();
    std::optional<JsonObject> record = JsonObject::FromJson(R"({"eId": 1, "fnl": {"ie": []}, "inv": {"ie": []}})");
    partial->Deserialize(*record);
    EXPECT_EQ(Names(partial->Board()->Elements()), "sprout daisy ");
    EXPECT_EQ(partial->Inventory()->Count(), 0);

    // Three elements for a shelf of two places: loading keeps all three, but the shelf then counts
    // as full and the flour added below is turned away.
    std::optional<JsonObject> crowded =
        JsonObject::FromJson(R"({"inv": {"ie": [{"id": 1}, {"id": 2}, {"id": 3}], "s": {"l": 0}}})");
    partial->Deserialize(*crowded);
    EXPECT_EQ(partial->Inventory()->Count(), 3);
    partial->Inventory()->Add(Make("flour"));
    EXPECT_EQ(partial->Inventory()->Count(), 3);
}

TEST_F(MergeContextTest, TheBoardCountsOnlyMovableElementsAsItemsAndGivesThemUpInColumnOrder) {
    auto context = MakeContext();
    std::vector<std::string> changes;
    auto& storages = ExternalStorageManager::Instance();
    // Writes each event as a sign and a name, so the tests can compare both the kind of change and
    // its order.
    storages.OnElementAdded().Add(Engine::Key("test"), [&](const Item& item) { changes.push_back("+" + item.Name()); });
    storages.OnElementRemoved().Add(Engine::Key("test"),
                                    [&](const Item& item) { changes.push_back("-" + item.Name()); });
    const int32_t daisy = Element("daisy")->Item()->ID();
    EXPECT_EQ(storages.GetCountItemInStorages(daisy), 0);  // locked: no item yet

    context->Board()->Add(Make("daisy"), {2, 0});
    context->Board()->Add(Make("daisy"), {0, 1});
    // Three daisies lie on the board, but the locked one does not count, so a request for 3 is
    // refused.
    EXPECT_FALSE(storages.CanRemove(Item(daisy, 3)));
    // Unlocking turns the daisy into an item, which raises the third "+daisy" without anything
    // being added to the board.
    context->Board()->EnableElement(context->Board()->GetItem({1, 0}).get());
    EXPECT_EQ(storages.GetCountItemInStorages(daisy), 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"+daisy", "+daisy", "+daisy"}));

    changes.clear();
    // The two merged daisies leave before the bouquet arrives, and the two dropped sprouts come
    // last. With the preset that makes three sprouts, so removing two leaves one.
    context->Board()->GetItem({0, 1})->OnDrop(context->Board()->GetItem({2, 0}).get());
    EXPECT_EQ(changes, (std::vector<std::string>{"-daisy", "-daisy", "+bouquet", "+sprout", "+sprout"}));
    EXPECT_TRUE(storages.Remove(Item(Element("sprout")->Item()->ID(), 2)));
    // The first sprouts in column order went: the preset at (0, 0) and the drop below the bouquet.
    EXPECT_EQ(Names(context->Board()->Elements()), "bouquet daisy sprout ");

    context->Funnel()->Add(Make("loaf"));
    EXPECT_FALSE(storages.CanRemove(Item(Element("flour")->Item()->ID(), 1)));  // the shelf is no item
    EXPECT_TRUE(storages.CanRemove(Item(Element("loaf")->Item()->ID(), 1)));    // the funnel is
    // The handlers hold a reference to the local list of changes. Left on the shared storages,
    // they would write to a dead object at the next event.
    storages.OnElementAdded().RemoveAll(Engine::Key("test"));
    storages.OnElementRemoved().RemoveAll(Engine::Key("test"));
}

TEST_F(MergeContextTest, TheFunnelTakesOneElementPerUnitAndGivesThemBackFrontFirst) {
    Funnel funnel;
    MergeFunnelExternalStorageProvider storage(funnel, nullptr);
    int added = 0;
    // Adds up the counts, so the total is checked without fixing how many events carry it.
    storage.OnElementAdded().Add(Engine::Key("test"),
                                 [&](const Item& item) { added += static_cast<int>(item.Count()); });
    const int32_t sprout = Element("sprout")->Item()->ID();
    // Currency is no board element, so the funnel cannot hold it.
    EXPECT_FALSE(storage.Add(Item(ItemDatabase::Instance()->basicCurrencyId(), 3)));
    // A part of a unit takes a whole element: 2.5 sprouts become 3 elements, and the events add up
    // to 3 as well.
    EXPECT_TRUE(storage.Add(Item(sprout, 2.5)));
    EXPECT_EQ(funnel.Count(), 3);
    EXPECT_EQ(added, 3);
    EXPECT_FALSE(storage.CanAdd(Item(sprout, 1)));  // it belongs to no player's board
    // Removal is all or nothing. Asking for 4 of 3 takes none, which is why the next call can
    // still take 2 and leave 1.
    EXPECT_FALSE(storage.Remove(Item(sprout, 4)));
    EXPECT_TRUE(storage.Remove(Item(sprout, 2)));
    EXPECT_EQ(funnel.Count(), 1);
    EXPECT_EQ(funnel.Dequeue()->Data(), Element("sprout"));
    EXPECT_EQ(funnel.Dequeue(), nullptr);
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

// Deriving from MergeContextTest shares its helpers; GoogleTest does not run the tests of the base
// fixture again for this one.
class BubbleSpawnerTest : public MergeContextTest {
protected:
    std::shared_ptr<MergeContext> MakeSpawningContext(int32_t maxBubbles) {
        auto context = std::make_shared<MergeContext>();
        // No presets are set, so the cells around (1, 1) are free for a bubble.
        context->_board->size = {4, 4};
        context->_board->_recipes = {"garden"};
        context->_bubbleSpawner->bubbleData = "bubble";
        context->_bubbleSpawner->spawnerEnable = true;
        context->_bubbleSpawner->maxBubbleCount = maxBubbles;
        context->_bubbleSpawner->bubbleSettings.emplace_back();
        context->Init();
        return context;
    }
};

TEST_F(BubbleSpawnerTest, ABubbleWrapsACopyOfTheResultBesideItAndRulesCoverChainLevels) {
    auto context = MakeSpawningContext(-1);
    Board& board = *context->Board();
    ElementPtr daisy = Make("daisy");
    board.Add(daisy, {1, 1});
    BubbleSpawnerSettings rule;
    // A range from level 2 to level 2, which in the garden chain is the daisy alone.
    rule.recipeLevelBubble = IntPair(2, 2);
    EXPECT_TRUE(rule.IsInclude(daisy.get()));
    EXPECT_FALSE(rule.IsInclude(Make("daisy").get()));  // no chain until placed
    EXPECT_FALSE(rule.CanSpawn(daisy.get()));           // no player to be of a level

    context->BubbleSpawner()->SpawnBubble(daisy.get());
    // The daisy stands at (1, 1), and its bubble is expected in the neighbouring cell (1, 2).
    auto* bubble = dynamic_cast<BubbleElement*>(board.GetItem({1, 2}).get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsBubble());
    ASSERT_NE(bubble->ParentElement(), nullptr);
    // Compares the objects: the bubble holds an element of its own, which shares just the
    // definition with the daisy on the board.
    EXPECT_NE(bubble->ParentElement(), daisy);
    EXPECT_EQ(bubble->ParentElement()->Data(), Element("daisy"));
    EXPECT_TRUE(bubble->DelayTimer().IsWork());
}

}  // namespace
}  // namespace Dravik::Testing
