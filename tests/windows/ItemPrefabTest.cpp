/*
 * Tests a single item view: the label and colour it draws, how it follows the player's stock, and
 * the hint it asks for when tapped. Tests build a view with View, fill it with one of its Init
 * forms and read the label back; Tap sends a click straight to the view. Requests for a hint land
 * in the hints list, where the tests inspect the data and even run its purchase action.
 */
#include <gtest/gtest.h>

#include "ItemViewsFixture.h"
#include "gui/lists/GUIItem.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/pricing/GamePricing.h"
#include "town/GameCamera.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {
namespace {

class ItemPrefabTest : public WindowsTesting::ItemViewsFixture {
protected:
    ItemPrefab* View(const std::string& fields = "") { return Build<ItemPrefab>("ItemPrefab", fields); }
    void Tap(ItemPrefab& shown) {
        // The press belongs to the view while the pointer rests on its icon, as in a click that
        // lands on a child.
        Engine::PointerEventData data;
        data.pointerPress = Engine::Ref<Engine::Node>(&shown.GetNode());
        data.pointerEnter = Engine::Ref<Engine::Node>(shown.GetNode().Find("Icon"));
        shown.OnPointerClick(data);
    }
};

TEST_F(ItemPrefabTest, NeededAgainstOwnedShowsBothCountsUntilTheyAddUpTo200) {
    struct Case {
        double needed, owned;
        const char* text;
        bool good;
    };
    // The sum decides: 150 + 49 = 199 still shows both counts, 150 + 50 = 200 shows only the
    // needed one. The good colour needs owned to reach needed, so 10 of 10 is enough.
    for (const Case& c : {Case{150, 49, "49/150", false}, Case{150, 50, "150", false}, Case{10, 10, "10/10", true},
                          Case{3, 7, "7/3", true}}) {
        ItemPrefab* shown = View();
        shown->Init(Item::Get(Wood), c.needed, c.owned, true, true);
        EXPECT_EQ(Label(), c.text) << c.needed << " " << c.owned;
        EXPECT_EQ(LabelColor(), c.good ? GUIItem::GoodColor() : GUIItem::BadColor()) << c.text;
    }
}

TEST_F(ItemPrefabTest, FollowsThePlayersCountOfItsItemUntilRedrawnOrDisabled) {
    ItemPrefab* shown = View();
    shown->Init(Item::Get(Wood), 10.0, 0.0, true, true);
    items->AddItem(Wood, 4);
    EXPECT_EQ(Label(), "4/10");
    items->AddItem(Stone, 2);
    EXPECT_EQ(Label(), "4/10");

    // Another form shows something else; the old item's changes no longer redraw it.
    shown->Init(Item::Get(Stone), "new", true, true);
    items->AddItem(Wood, 1);
    EXPECT_EQ(Label(), "new");
    EXPECT_EQ(shown->Entry()->ID(), Stone);

    // The player's 4 + 1 wood make the 5 owned here. Disabling the view ends its following and
    // enabling does not renew it, so the sixth wood leaves 5/10 on the label.
    shown->Init(Item::Get(Wood), 10.0, 5.0, true, true);
    view->SetActive(false);
    view->SetActive(true);
    items->AddItem(Wood, 1);
    EXPECT_EQ(Label(), "5/10");
}

TEST_F(ItemPrefabTest, MaskedTextsReplaceEachPlaceholderByItsText) {
    struct Case {
        const char* mask;
        std::vector<std::string> texts;
        const char* text;
    };
    // An empty mask shows the first text alone, and without texts the label is empty and its panel
    // hidden. A filled-in text is not searched again, so {0} replaced by {0} stays as it is.
    for (const Case& c : {Case{"{1} of {0}, {0}!", {"3", "7"}, "7 of 3, 3!"}, Case{"", {"3", "7"}, "3"},
                          Case{"{0}/{1}", {}, ""}, Case{"{0}", {"{0}"}, "{0}"}}) {
        ItemPrefab* shown = View(std::string(R"("mask": ")") + c.mask + "\"");
        shown->Init(Item::Get(Wood), c.texts, true, true);
        EXPECT_EQ(Label(), c.text) << c.mask;
        EXPECT_EQ(Shown("Panel"), *c.text != 0) << c.mask;
    }
}

TEST_F(ItemPrefabTest, ANullItemShowsAQuestionMarkWithoutAnIcon) {
    ItemPrefab* shown = View();
    // The cast names the item overload, which a bare nullptr would leave open.
    shown->Init(static_cast<const IItem*>(nullptr), true, true, true);
    EXPECT_EQ(Label(), "?");
    EXPECT_EQ(shown->EntryID(), -1);
}

TEST_F(ItemPrefabTest, ATapAsksForTheItemHintWithAShowButtonAndTheShortagePrice) {
    ItemPrefab* shown = View(R"("showHint": true, "isPurchasable": true)");
    shown->Init(Item::Get(Wood), 10.0, 4.0, true, true);
    Tap(*shown);
    ASSERT_EQ(hints.size(), 1u);
    const HintData& hint = hints.front();
    EXPECT_EQ(hint.targetItem, Item::Get(Wood));
    EXPECT_EQ(hint.title.Tag(), "wood");
    EXPECT_TRUE(hint.Has(HintFlags::CleanDescription));
    ASSERT_EQ(hint.buttons.size(), 1u);
    ASSERT_EQ(hint.purchasePrice.size(), 1u);
    EXPECT_EQ(hint.purchasePrice.front().id(), Gems);
    // 10 needed less 4 owned leaves 6 to buy, and the price covers those 6 only.
    const Item missing(Wood, 6);
    EXPECT_EQ(hint.purchasePrice.front().Count(), GamePricing::ItemPrice(&missing));

    // Buying pays the gems and adds what was missing.
    items->AddItem(Gems, 1000);
    const double gems = items->ItemCount(Gems);
    hint.purchaseAction();
    // The 4 owned was only what the view was told; the player held none, so buying 6 ends at 6.
    EXPECT_EQ(items->ItemCount(Wood), 6);
    EXPECT_EQ(items->ItemCount(Gems), gems - hint.purchasePrice.front().Count());
}

TEST_F(ItemPrefabTest, NoHintForCurrenciesInactiveViewsOrDragsAndNoShowButtonForUniqueOrRestricted) {
    ItemPrefab* shown = View(R"("showHint": true, "isPurchasable": true)");
    shown->Init(Item::Get(Coins), 10.0, 4.0, true, true);
    Tap(*shown);
    // The false makes the view inactive, so its tap asks for nothing.
    shown->Init(Item::Get(Wood), 10.0, 4.0, false, true);
    Tap(*shown);
    shown->Init(Item::Get(Wood), 10.0, 4.0, true, true);
    Engine::PointerEventData drag;
    drag.dragging = true;
    drag.pointerPress = drag.pointerEnter = Engine::Ref<Engine::Node>(view);
    shown->OnPointerClick(drag);
    EXPECT_TRUE(hints.empty());

    shown->Init(Item::Get(Energy), 10.0, 4.0, true, true);
    Tap(*shown);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_TRUE(hints.back().buttons.empty());
    EXPECT_TRUE(hints.back().purchasePrice.empty());

    // The block stays on through both Init and the tap. The hint still comes, but without a show
    // button or a price.
    GameCamera::Block(shown, GameCamera::Restrictions::UI);
    shown->Init(Item::Get(Wood), 10.0, 4.0, true, true);
    Tap(*shown);
    GameCamera::Unblock(shown);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_TRUE(hints.back().buttons.empty());
    EXPECT_TRUE(hints.back().purchasePrice.empty());
}

TEST_F(ItemPrefabTest, ACustomTapHandlerReplacesTheHint) {
    ItemPrefab* shown = View(R"("showHint": true)");
    shown->Init(Item::Get(Wood), "1", true, true);
    int taps = 0;
    shown->OnTapCustom().Add(Engine::Key("test"), [&taps](ItemPrefab&) { ++taps; });
    Tap(*shown);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(hints.empty());
}

}  // namespace
}  // namespace Dravik
