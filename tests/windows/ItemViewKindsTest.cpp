/*
 * Builds each kind of item view from a JSON description and checks the labels, mark, look and
 * purchases it gives for chosen counts. Build keeps the node it made in `view`, and Look, Price,
 * Label and Shown read from there, so they speak of the last view built. Counts reach a view
 * through Init or through the player's `items`; the buy line is expected to follow later changes
 * of `items` without another Init.
 */
#include <gtest/gtest.h>

#include "ItemViewsFixture.h"
#include "core/numbers/DoubleShortened.h"
#include "engine/anim/Tweens.h"
#include "gui/lists/GUIItem.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/BadgeItemPrefab.h"
#include "windows/items/BuyItemPrefab.h"
#include "windows/items/ClickableItemPrefab.h"
#include "windows/items/ItemPrefabCustom.h"
#include "windows/items/MarkedItemPrefab.h"

namespace Dravik {
namespace {

// Three looks (the marked kind uses the first two), a mark with a tween and a price label.
constexpr const char* kLooks = R"("ModeSwitcher": { "ModeObjects": [ { "ModeName": "a" }, { "ModeName": "b" },
                                                                     { "ModeName": "c" } ] })";
// Two sibling objects without enclosing brackets, because Build pastes them after its own children
// in the same array.
constexpr const char* kMark = R"({ "name": "Mark", "RectTransform": {}, "TweenScale": { "from": [0, 0, 1] } },
                                 { "name": "Price", "RectTransform": {}, "Text": {} })";

// Look needs a view built with kLooks, and Price needs the child that kMark adds; neither checks
// for null.
class ItemViewKindsTest : public WindowsTesting::ItemViewsFixture {
protected:
    // The index follows the order in kLooks: "a" is 0, "b" is 1 and "c" is 2.
    int Look() const { return view->GetComponent<ModeSwitcher>()->Mode(); }
    std::string Price() const { return view->Find("Price")->GetComponent<Engine::Text>()->GetText(); }
};

TEST_F(ItemViewKindsTest, TheBadgeShowsUntilTheNextRedraw) {
    auto* shown = Build<BadgeItemPrefab>("BadgeItemPrefab", R"("badge": "@Badge")",
                                         R"({ "name": "Badge", "RectTransform": {}, "children": [
                                              { "name": "Text", "RectTransform": {}, "Text": {} } ] })");
    const std::string text = "new";
    shown->SetBadge(true, &text);
    EXPECT_TRUE(Shown("Badge"));
    EXPECT_EQ(view->Find("Badge/Text")->GetComponent<Engine::Text>()->GetText(), "new");
    // Init for the same item is enough to clear the badge, so a caller that wants one sets it
    // after Init.
    shown->Init(Item::Get(Wood), "1", true, true);
    EXPECT_FALSE(Shown("Badge"));
}

// Equal counts are enough: 3 against 3 shows the mark and the first look, while 3 against 2 hides
// the mark and selects the second. The same view is initialised twice, so the second Init has to
// undo the first.
TEST_F(ItemViewKindsTest, TheMarkShowsOnceThePlayerHoldsEnoughAndItsTweensWaitForTheDelay) {
    auto* shown = Build<MarkedItemPrefab>("MarkedItemPrefab", R"("Mark": "@Mark", "modes": "@")", kMark, kLooks);
    shown->Init(Item::Get(Wood), 3, 3, 0.5f, true, true);
    EXPECT_TRUE(Shown("Mark"));
    EXPECT_EQ(Look(), 0);
    auto* tween = view->Find("Mark")->GetComponent<Engine::TweenScale>();
    // The delay comes from Init's 0.5f argument, since the tween in kMark names none. Half is
    // exact in binary, so plain equality is enough here.
    EXPECT_EQ(tween->delay, 0.5f);
    EXPECT_TRUE(tween->Enabled());

    shown->Init(Item::Get(Wood), 3, 2, 0.5f, true, true);
    EXPECT_FALSE(Shown("Mark"));
    EXPECT_EQ(Look(), 1);
}

TEST_F(ItemViewKindsTest, TheBuyLineShowsTheGemPriceOfTheMissingAmountUntilThePlayerHoldsEnough) {
    auto* shown =
        Build<BuyItemPrefab>("BuyItemPrefab", R"("Mark": "@Mark", "modes": "@", "Price": "@Price")", kMark, kLooks);
    items->AddItem(Wood, 2);
    int bought = 0;
    const Item five(Wood, 5);
    shown->Init(
        &five, [&bought] { ++bought; }, nullptr, "test");
    // Five wanted less two held leaves three to pay for. The expected text uses the same price
    // function and shortening as the game, so a change in the price table does not break the test.
    const Item missing(Wood, 3);
    EXPECT_EQ(Price(), _DoubleShortenedHelper::ToStringShortened(GamePricing::ItemPrice(&missing)));
    EXPECT_EQ(Look(), static_cast<int>(BuyItemPrefab::ItemMode::TaskNotComplete));
    EXPECT_EQ(Label(), "2/5");

    // No Init follows: the label has to move from "2/5" to "5/5" through the change of the held
    // items alone.
    items->AddItem(Wood, 3);
    EXPECT_EQ(Label(), "5/5");
    EXPECT_EQ(shown->InitialCount(), 0);
    // Gems are added so that an unchanged balance after BuyItem shows that nothing was missing,
    // not that the player could not pay. The balance is read back because the player may have held
    // gems before.
    items->AddItem(Gems, 100);
    const double gems = items->ItemCount(Gems);
    shown->BuyItem();
    EXPECT_EQ(items->ItemCount(Gems), gems);
    EXPECT_EQ(items->ItemCount(Wood), 5);
}

// Two of five are held, so the purchase adds three and ends at exactly 5, with one call of the
// callback. Only the price label is bound, so buying has to work without a mark or a mode
// switcher.
TEST_F(ItemViewKindsTest, BuyingTheShortagePaysGemsAndCallsBack) {
    auto* shown = Build<BuyItemPrefab>("BuyItemPrefab", R"("Price": "@Price")", kMark);
    items->AddItem(Gems, 1000);
    items->AddItem(Wood, 2);
    int bought = 0;
    const Item five(Wood, 5);
    shown->Init(
        &five, [&bought] { ++bought; }, nullptr, "test");
    shown->BuyItem();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(items->ItemCount(Wood), 5);
}

TEST_F(ItemViewKindsTest, ACurrencyLineAsksForTheBankInstead) {
    auto* shown = Build<BuyItemPrefab>("BuyItemPrefab", R"("modes": "@")", kMark, kLooks);
    std::vector<int32_t> asked;
    // The event is static and the handler refers to a local vector, so it is removed by its key
    // before the test returns.
    Payment::OnBankWindowRequested.Add(Engine::Key("test"), [&asked](int32_t id) { asked.push_back(id); });
    const Item coins(Coins, 1'000'000);
    shown->Init(&coins, {}, nullptr, "");
    EXPECT_EQ(Look(), static_cast<int>(BuyItemPrefab::ItemMode::Currency));
    shown->BuyItem();
    Payment::OnBankWindowRequested.RemoveAll(Engine::Key("test"));
    EXPECT_EQ(asked, std::vector<int32_t>{Coins});
}

// The label colour turns good at equality: 3 of 5 is bad, 5 of 5 is good.
TEST_F(ItemViewKindsTest, TheClickableChipShowsCountOfNeedAndItsHintIsOfTheItem) {
    auto* shown = Build<ClickableItemPrefab>("ClickableItemPrefab");
    shown->Init(Wood, 3, 5);
    EXPECT_EQ(Label(), "3/5");
    EXPECT_EQ(LabelColor(), GUIItem::BadColor());
    EXPECT_EQ(shown->ItemId(), Wood);
    shown->Init(Wood, 5, 5);
    EXPECT_EQ(LabelColor(), GUIItem::GoodColor());
}

TEST_F(ItemViewKindsTest, TheCustomCellHidesSingleCountsAndFillsItsMaskWithWhatThePlayerHolds) {
    auto* single = Build<ItemPrefabCustom>("ItemPrefabCustom", R"("showIfMoreThanOneItem": true)");
    single->Init(Item(Wood, 1), "");
    EXPECT_EQ(Label(), "");
    single->Init(Item(Wood, 2), "");
    EXPECT_EQ(Label(), "2");

    // The empty third argument only makes room for the components. From here on Label and Look
    // read the masked view, as Build has replaced `view`. In the mask {0} is the item's own count
    // and {1} the held amount, hence "3/7".
    auto* masked = Build<ItemPrefabCustom>("ItemPrefabCustom", R"("mask": "{0}/{1}", "modeSwitcher": "@")", "", kLooks);
    items->AddItem(Wood, 7);
    masked->Init(Item(Wood, 3), "c");
    EXPECT_EQ(Label(), "3/7");
    EXPECT_EQ(Look(), 2);
    // An unknown name falls back to the first look instead of keeping "c".
    masked->SetMode("no such look");
    EXPECT_EQ(Look(), 0);
}

}  // namespace
}  // namespace Dravik
