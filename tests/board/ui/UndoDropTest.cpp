/*
 * Checks how a sale made through the merge panel is taken back by two controllers on the same
 * board. The fixture builds one panel and names it as the owner of both controllers, so one call
 * to Sell reaches them both. The buffered controller holds several sales, up to bufferSize, while
 * the instant one holds at most one. An undo puts the item back on the board and takes its price,
 * so the tests compare cells, coins and held sales before and after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "board/ui/panels/UISelectMergeItemPanel.h"
#include "board/ui/panels/UndoDropController.h"
#include "gui/windows/WindowBase.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::Testing {
namespace {

/// A panel that sells sprouts for 7 coins and loaves for 3, with both undo controllers listening to it.
class UndoDropTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        for (const char* name : {"sprout", "loaf"}) Element(name)->sellable = true;
        Element("sprout")->Item()->BasicPrice = 7;
        Element("loaf")->Item()->BasicPrice = 3;
        Engine::Node* parts = AddPartFromJson(R"({ "name": "Parts", "active": false, "children": [
          { "name": "Panel", "UISelectMergeItemPanel": {} },
          { "name": "Undo", "UndoDropController": { "owner": "@../Panel", "bufferSize": 3, "modeSwitcher": "@" },
            "ModeSwitcher": { "ModeObjects": [ {}, {} ] } },
          { "name": "Instant", "UndoDropControllerInstant": { "owner": "@../Panel", "modeSwitcher": "@" },
            "ModeSwitcher": { "ModeObjects": [ {}, {} ] } } ] })");
        panel = parts->Find("Panel")->GetComponent<UISelectMergeItemPanel>();
        buffered = parts->Find("Undo")->GetComponent<UndoDropController>();
        instant = parts->Find("Instant")->GetComponent<UndoDropControllerInstant>();
    }
    // The panel sells the element that the board has selected, so the selection has to be set
    // first. Changing the selection also makes the instant controller forget its sale, which means
    // a second Sell leaves it with the newer sale alone.
    void Sell(Int2 cell) {
        Board().SelectedElement(Board().GetItem(cell));
        panel->Sell();
    }
    std::string Names() {
        std::string out;
        for (const ElementPtr& element : Board().Elements()) out += element->Data()->Name() + " ";
        return out;
    }
    // Mode 1 is expected while a controller holds a sale and mode 0 once it holds none.
    int BufferedMode() { return buffered->GetNode().GetComponent<ModeSwitcher>()->Mode(); }
    int InstantMode() { return instant->GetNode().GetComponent<ModeSwitcher>()->Mode(); }

    UISelectMergeItemPanel* panel = nullptr;
    UndoDropController* buffered = nullptr;
    UndoDropControllerInstant* instant = nullptr;
};

TEST_F(UndoDropTest, TheHistoryKeepsTheNewestSalesAndUndoesThemNewestFirst) {
    struct Case {
        int32_t bufferSize;
        std::vector<std::string> comeBack;  // in the order the undos bring them
    };
    // The sales run sprout, loaf, sprout, loaf. With room for one, just the last loaf is left.
    // With room for three, the oldest sprout is pushed out and the undos return loaf, sprout,
    // loaf.
    const Case cases[] = {{1, {"loaf"}}, {3, {"loaf", "sprout", "loaf"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bufferSize);
        Board().Clear();
        Show();
        // The size changes after the panel is shown, so the controller has to honour the new value
        // for the sales that follow.
        buffered->bufferSize = c.bufferSize;
        Board().Add(Make("sprout"), {0, 0});
        Board().Add(Make("loaf"), {1, 0});
        Board().Add(Make("sprout"), {2, 0});
        Board().Add(Make("loaf"), {3, 0});
        const double coins = Coins();
        for (int x = 0; x < 4; ++x) Sell({x, 0});
        // Two sprouts and two loaves bring 7 + 3 + 7 + 3 = 20, including the sale that the history
        // then drops.
        EXPECT_EQ(Coins(), coins + 20);
        ASSERT_EQ(buffered->Buffer().size(), c.comeBack.size());
        EXPECT_EQ(BufferedMode(), 1);

        std::vector<std::string> back;
        double paidBack = 0;
        while (!buffered->Buffer().empty()) {
            const double before = Coins();
            const size_t held = buffered->Buffer().size();
            buffered->Undo();
            // A refused undo would leave the size as it was and the loop would never end, so this
            // has to stop the test rather than merely record a failure.
            ASSERT_EQ(buffered->Buffer().size(), held - 1);
            paidBack += before - Coins();
            back.push_back(Board().GetItem({0, 0})->Data()->Name());
            Board().Remove(Int2{0, 0});  // keeps the first free cell in one place
        }
        EXPECT_EQ(back, c.comeBack);
        EXPECT_EQ(BufferedMode(), 0);
        // One loaf costs 3 to take back; loaf, sprout and loaf cost 3 + 7 + 3 = 13.
        EXPECT_EQ(paidBack, c.bufferSize == 1 ? 3 : 13);
    }
}

// Each round meets the obstacles one after the other: first no free cell, then too few coins, then
// neither. The sale has to survive both refusals for the last undo to work.
TEST_F(UndoDropTest, BothRefuseOnAFullBoardOrWithoutTheCoinsAndKeepTheSale) {
    Show();
    struct Controller {
        const char* name;
        // The two Buffer calls return different types, so the controllers are reached through
        // functions with a common signature.
        std::function<void()> undo;
        std::function<bool()> holds;
    };
    const Controller controllers[] = {
        {"buffered", [this] { buffered->Undo(); }, [this] { return !buffered->Buffer().empty(); }},
        {"instant", [this] { instant->Undo(); }, [this] { return instant->Buffer().has_value(); }},
    };
    for (const Controller& controller : controllers) {
        SCOPED_TRACE(controller.name);
        Board().Clear();
        toasts.clear();
        Board().Add(Make("sprout"), {0, 0});
        Sell({0, 0});
        ASSERT_TRUE(controller.holds());

        // Twelve flours fill the four columns and three rows, so the sprout has nowhere to return
        // to. Removing the one at {2, 2} later leaves exactly one free cell.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) Board().Add(Make("flour"), {x, y});
        controller.undo();
        EXPECT_TRUE(controller.holds());
        Board().Remove(Int2{2, 2});

        const double coins = Coins();
        // Item 0 is the coins. This leaves 5, which is short of the sprout's 7.
        Items().RemoveItem(0, coins - 5);
        controller.undo();
        EXPECT_TRUE(controller.holds());
        EXPECT_FALSE(Board().GetItem({2, 2}));
        EXPECT_EQ(Coins(), 5);
        // Each refusal shows one toast, in the order of the attempts: the full board first, then
        // the missing coins.
        EXPECT_EQ(toasts, (std::vector<std::string>{"#!#can_not_undo#!#", "#!#need_money#!#"}));

        // 5 + 2 = 7 is exactly the price, so the undo has to accept an equal amount and leaves 0.
        Items().AddItem(0, 2);
        controller.undo();
        EXPECT_FALSE(controller.holds());
        EXPECT_EQ(Board().GetItem({2, 2})->Data(), Element("sprout"));
        EXPECT_EQ(Coins(), 0);
        // Each controller undoes its own copy of the sale; the other one's is dropped for the next round.
        buffered->Undo();
        instant->Clean();
    }
}

TEST_F(UndoDropTest, TheInstantUndoIsForgottenOnAnySelectionOrWindowAndTakesExactlyThePrice) {
    Board().Add(Make("sprout"), {1, 1});
    Board().Add(Make("loaf"), {2, 1});
    Show();
    Sell({1, 1});
    EXPECT_EQ(InstantMode(), 1);
    Board().SelectedElement(Board().GetItem({2, 1}));
    EXPECT_FALSE(instant->Buffer());
    EXPECT_EQ(InstantMode(), 0);

    Sell({2, 1});
    ASSERT_TRUE(instant->Buffer());
    // The event carries no window here, so its being raised is enough to drop the sale.
    WindowBase::OnOpened.Raise(nullptr);
    EXPECT_FALSE(instant->Buffer());

    Board().Add(Make("sprout"), {3, 2});
    // Cleared after the sprout is placed, so that the list holds just what the sale and the undo
    // cause.
    changes.clear();
    Sell({3, 2});
    const double coins = Coins();
    instant->Undo();
    EXPECT_EQ(Board().GetItem({0, 0})->Data(), Element("sprout"));  // the first free cell, not the one it left
    EXPECT_EQ(Coins(), coins - 7);
    EXPECT_EQ(InstantMode(), 0);
    // The player's items saw the sprout go and come back, and its price paid and taken back.
    EXPECT_THAT(changes, testing::UnorderedElementsAre(testing::Pair(10, -1), testing::Pair(0, 7), testing::Pair(0, -7),
                                                       testing::Pair(10, 1)));
}

}  // namespace
}  // namespace Dravik::Testing
