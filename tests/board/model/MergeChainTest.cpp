/*
 * Checks how elements merge along a recipe chain, how an item leads back to its element and its
 * price, and how an element's lock and bubble flags survive saving. Make() builds a separate
 * element per call, while Element() names the definition such elements share, so comparing Data()
 * with Element() checks the kind and not the instance. Recipes and items come from shared
 * databases, which must be filled before a test body runs.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/model/MergeItemPriceOverride.h"
#include "board/model/SerializeTools.h"
#include "board/model/definitions/ListRecipe.h"
#include "board/model/elements/SimpleMergeElement.h"

namespace Dravik::Testing {
namespace {

class MergeChainTest : public BoardFixture {};

TEST_F(MergeChainTest, TwoEqualLinksMergeIntoTheNextAndTheTopNeverMerges) {
    const auto* garden = dynamic_cast<ListRecipe*>((*MergeRecipeDatabase::Instance())["garden"]->Recipe());
    ASSERT_NE(garden, nullptr);
    // A null result marks a pair that must be refused.
    struct Case {
        const char* first;
        const char* second;
        const char* result;
    };
    for (const Case& c :
         {Case{"sprout", "sprout", "daisy"}, Case{"daisy", "daisy", "bouquet"}, Case{"bouquet", "bouquet", nullptr},
          Case{"sprout", "daisy", nullptr}, Case{"flour", "flour", nullptr}}) {
        SCOPED_TRACE(std::string(c.first) + "+" + c.second);
        ElementPtr a = Make(c.first), b = Make(c.second);
        EXPECT_EQ(garden->CanMerge(a.get(), b.get()), c.result != nullptr);
        // Get() is called just for pairs expected to merge; what it gives for a refused pair is
        // not pinned here.
        ElementPtr made = c.result ? garden->Get(a.get(), b.get()) : nullptr;
        if (c.result) {
            // ASSERT leaves the whole test, not just this case, and keeps a null from being
            // dereferenced below.
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->Data(), Element(c.result));
            // The result is not on a board yet, so it is inactive and has no recipe.
            EXPECT_FALSE(made->IsActivate());
            EXPECT_EQ(made->Recipe(), nullptr);
        }
    }
    // Levels count from 1 at the start of the chain (sprout 1, daisy 2, bouquet 3); 0 means the
    // element is not in it.
    EXPECT_EQ(garden->ElementLevel(Element("sprout")), 1);
    EXPECT_EQ(garden->ElementLevel(Element("bouquet")), 3);
    EXPECT_EQ(garden->ElementLevel(Element("flour")), 0);
}

TEST_F(MergeChainTest, CopiesOwnTheirPartsAndShareTheirDefinition) {
    ElementPtr first = Make("daisy");
    ElementPtr second = Make("daisy");
    auto* a = dynamic_cast<SimpleMergeElement*>(first.get());
    auto* b = dynamic_cast<SimpleMergeElement*>(second.get());
    ASSERT_TRUE(a && b);
    // Clearing a's list proves something only if it held an entry before.
    ASSERT_EQ(a->AdditionalDrop.size(), 1u);
    a->AdditionalDrop.clear();
    EXPECT_EQ(b->AdditionalDrop.size(), 1u);
    EXPECT_EQ(a->Data(), b->Data());
    EXPECT_EQ(a->Data()->Item()->Name(), "daisy");
}

TEST_F(MergeChainTest, AnItemFindsTheFirstElementThatStandsForItAndBubblePricesInGemsSetItsPrice) {
    const ItemDatabase& items = *ItemDatabase::Instance();
    EXPECT_EQ(ElementDatabase::GetElementDataFromItemData(items["daisy"]), Element("daisy"));
    EXPECT_EQ(ElementDatabase::GetElementDataFromItemData(items["coins"]), nullptr);
    MergeItemPriceOverride price;
    EXPECT_EQ(price.ItemPrice(*items["sprout"]), 3);
    EXPECT_EQ(price.ItemPrice(*items["daisy"]), -1);  // its bubble is paid in coins
    EXPECT_EQ(price.ItemPrice(*items["bouquet"]), -1);
    EXPECT_EQ(price.ItemPrice(*items["coins"]), -1);
}

TEST_F(MergeChainTest, AnElementChangesItsLockOnlyOnRealChangesAndSavesIt) {
    ElementPtr element = Make("sprout");
    int raised = 0;
    // Starts as true, so the false passed to the handler can be told from no call at all.
    bool last = true;
    element->OnEnableStateChange().Add(Engine::Key("test"), [&](bool value) {
        ++raised;
        last = value;
    });
    // A fresh element is already enabled, so this is no change and must raise nothing.
    element->IsEnable(true);
    EXPECT_EQ(raised, 0);
    element->IsEnable(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(last);
    EXPECT_FALSE(element->CanMove());

    struct Case {
        const char* json;
        bool enable;
        bool bubble;
    };
    // A missing flag loads as false: {} gives a locked element, although a newly made one is
    // enabled.
    for (const Case& c : {Case{R"({"act": true, "bub": false})", true, false}, Case{R"({"bub": true})", false, true},
                          Case{"{}", false, false}}) {
        SCOPED_TRACE(c.json);
        std::optional<JsonObject> saved = JsonObject::FromJson(fmt::format(R"({{"id": 1, "data": {}}})", c.json));
        ElementPtr loaded = SerializeTools::DeserializeIElement(&*saved);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->IsEnable(), c.enable);
        EXPECT_EQ(loaded->IsBubble(), c.bubble);
        // Saving writes both flags even when the record lacked one. The comparison is on text, so
        // key order and spacing count too.
        EXPECT_EQ(SerializeTools::SerializeIElement(loaded.get())->ToJson(),
                  fmt::format(R"({{"data":{{"act":{},"bub":{}}},"id":1}})", c.enable, c.bubble));
    }
    // A missing id, a negative one and 99 must each load as null.
    for (const char* json : {R"({"data": {}})", R"({"id": -1})", R"({"id": 99})"}) {
        std::optional<JsonObject> saved = JsonObject::FromJson(json);
        EXPECT_EQ(SerializeTools::DeserializeIElement(&*saved), nullptr) << json;
    }
}

TEST_F(MergeChainTest, ATypedObjectLoadsAsItsOwnClassOrNotAtAll) {
    SimpleMergeElement element(Element("loaf"));
    std::optional<JsonObject> saved = SerializeTools::SerializeTypeObject(&element);
    ASSERT_TRUE(saved);
    std::shared_ptr<Engine::Object> loaded = SerializeTools::DeserializeTypeObject(&*saved, IElement::StaticType());
    EXPECT_NE(dynamic_cast<SimpleMergeElement*>(loaded.get()), nullptr);
    // The second argument is the class the caller will accept. The same record that loads as an
    // IElement gives null when a Board is asked for.
    EXPECT_EQ(SerializeTools::DeserializeTypeObject(&*saved, Board::StaticType()), nullptr);
    std::optional<JsonObject> unknown = JsonObject::FromJson(R"({"t": "NoSuchClass", "data": {}})");
    EXPECT_EQ(SerializeTools::DeserializeTypeObject(&*unknown, IElement::StaticType()), nullptr);
}

}  // namespace
}  // namespace Dravik::Testing
