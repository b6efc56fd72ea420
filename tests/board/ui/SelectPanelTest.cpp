/*
 * Tests the panel that describes the selected board element and lets the player sell, speed up,
 * unlock or pop it, and the frame that marks the selection. The panel is built from inline JSON
 * with plain texts and buttons, so that its fields can be read directly. Tests place elements,
 * call `Show`, select through the board model and read the panel at once, since it redraws on the
 * selection and state events themselves. Money is checked against the fixture's starting 100 coins
 * and 10 gems.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"
#include "board/ui/panels/UIBoardElementSelection.h"
#include "board/ui/panels/UISelectMergeItemPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "gui/requests/DialogElement.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemData.h"
#include "items/pricing/GamePricing.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::Testing {
namespace {

/// The merge window with a selected element panel whose every field is filled, and sellable sprouts, daisies
/// and tool boxes of known prices.
class SelectPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The flags and prices are set on the loaded definitions, so they hold for elements made
        // later by `Make` as well.
        for (const char* name : {"sprout", "daisy", "bouquet", "toolbox"}) Element(name)->sellable = true;
        // The sums below follow from these prices: selling the sprout gives 100 + 7 = 107 coins,
        // the tool box after it 137, and unlocking a daisy leaves 100 - 25 = 75.
        Element("sprout")->Item()->BasicPrice = 7;
        Element("toolbox")->Item()->BasicPrice = 30;
        Element("daisy")->enablePrice = Item(0, 25);

        // A value starting with "@" points to a node by name, and "@" alone to the panel's own
        // node, where the switcher sits. Two descriptions are given to show that both get the same
        // text. The speed-up switcher has three unnamed modes, which the tests tell apart by
        // number: 0 for a price, 2 for free. Each list has an inactive row of its own as the
        // prefab.
        Engine::Node* node = AddPartFromJson(R"({ "name": "Panel", "active": false,
          "UISelectMergeItemPanel": { "ElementNameText": "@Name", "ElementLevelText": "@Level",
            "ElementDescriptions": ["@Description", "@Second"], "sellButton": "@Sell", "sellPrice": "@SellPrice",
            "speedUpButton": "@SpeedUp", "speedUpPrice": "@SpeedUpPrice", "speedUpButtonMode": "@SpeedUpMode",
            "timeText": "@Time", "unlockButton": "@Unlock", "switcher": "@",
            "ToolboxList": "@Drops", "UnlockRequirementsList": "@Needs",
            "useRecipeForGetNextItemName": true, "useTextAsStandartDescription": true },
          "ModeSwitcher": { "ModeObjects": [ { "ModeName": "single" }, { "ModeName": "source" }, { "ModeName": "timer" },
            { "ModeName": "blocked" }, { "ModeName": "unselected" }, { "ModeName": "unlock" },
            { "ModeName": "bubble" }, { "ModeName": "box" } ] },
          "children": [
            { "name": "Name", "Text": {} }, { "name": "Level", "Text": {} }, { "name": "Description", "Text": {} },
            { "name": "Second", "Text": {} }, { "name": "SellPrice", "Text": {} }, { "name": "SpeedUpPrice", "Text": {} },
            { "name": "Time", "Text": {} }, { "name": "Sell", "Button": {} }, { "name": "SpeedUp", "Button": {} },
            { "name": "Unlock", "Button": {} },
            { "name": "SpeedUpMode", "ModeSwitcher": { "ModeObjects": [ {}, {}, {} ] } },
            { "name": "Drops", "GUIList": { "prefab": "@Row" }, "children": [
              { "name": "Row", "active": false, "ItemPrefab": { "Text": "@Caption" },
                "children": [ { "name": "Caption", "Text": {} } ] } ] },
            { "name": "Needs", "GUIList": { "prefab": "@Row" }, "children": [
              { "name": "Row", "active": false, "ItemPrefab": { "Text": "@Caption" },
                "children": [ { "name": "Caption", "Text": {} } ] } ] } ] })");
        panel = node->GetComponent<UISelectMergeItemPanel>();
    }

    std::string Text(const Engine::Ref<Engine::Text>& field) { return field->GetText(); }
    // The switcher knows only numbers, so its number is cast to the enum; the two must keep the
    // same order.
    MergeHintMode Mode() { return static_cast<MergeHintMode>(panel->switcher->Mode()); }
    /// The captions of the shown rows of a list.
    static std::vector<std::string> Rows(const Engine::Ref<GUIList>& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->Count(); ++i)
            out.push_back((*list)[i]->GetNode().Find("Caption")->GetComponent<Engine::Text>()->GetText());
        return out;
    }
    // Reads the element back from the board instead of keeping the made one. The result is a
    // reference and holds no share of the element, so copy it where the element must outlive its
    // place on the board.
    const ElementPtr& Put(const char* name, Int2 cell, bool enable = true) {
        Board().Add(Make(name, enable), cell);
        return Board().GetItem(cell);
    }

    UISelectMergeItemPanel* panel = nullptr;
};

TEST_F(SelectPanelTest, EachSelectionRedrawsNameLevelDescriptionAndLayout) {
    Put("sprout", {0, 0});
    Put("bouquet", {1, 0});
    Put("daisy", {2, 0}, false);
    Put("toolbox", {3, 0});
    Put("box", {0, 1});
    Show();
    struct Case {
        Int2 cell;
        MergeHintMode mode;
        std::string name, level, description;
        bool sellable;
    };
    // The texts are keys between "#!#" marks, as no language is loaded. The garden chain here runs
    // sprout, daisy, bouquet, which gives the levels 1, 2 and 3. The daisy's definition is
    // sellable, yet its locked element expects no sell button.
    const Case cases[] = {
        // The first link reads level 1 and names the next link; the last one says it is the best.
        {{0, 0},
         MergeHintMode::SingleItem,
         "#!#sprout#!#",
         "#!#level_num#!#, 1",
         "#!#merge_hint#!#, #!#daisy_in_text#!#",
         true},
        {{1, 0},
         MergeHintMode::SingleItem,
         "#!#bouquet#!#",
         "#!#level_num#!#, 3",
         "#!#merge_max#!#, #!#bouquet#!#",
         true},
        {{2, 0},
         MergeHintMode::Blocked,
         "#!#daisy#!#",
         "#!#level_num#!#, 2",
         "#!#merge_hint#!#, #!#bouquet_in_text#!#",
         false},
        {{3, 0}, MergeHintMode::Source, "#!#toolbox#!#", "", "#!#toolbox_info#!#", true},
        {{0, 1}, MergeHintMode::Box, "#!#box#!#", "", "#!#box_info#!#", false},
        {kNoCell, MergeHintMode::Unselected, "", "", "", false},
    };
    // One panel goes through all the rows, so each selection must also wipe what the last one
    // left: the tool box after the daisy has to empty the level text, and the last row empties
    // everything.
    for (const Case& c : cases) {
        // For `kNoCell` there is no item, so this clears the selection.
        Board().SelectedElement(Board().GetItem(c.cell));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(Text(panel->ElementNameText), c.name);
        EXPECT_EQ(Text(panel->ElementLevelText), c.level);
        EXPECT_EQ(Text(panel->ElementDescriptions[0]), c.description);
        EXPECT_EQ(Text(panel->ElementDescriptions[1]), c.description);
        // The button's own flag is read, so the result does not depend on whether a parent node is
        // active.
        EXPECT_EQ(panel->sellButton->GetNode().ActiveSelf(), c.sellable);
    }
    // The panel keeps the last element it showed while nothing is selected.
    EXPECT_EQ(panel->Element(), Board().GetItem({0, 1}));
}

TEST_F(SelectPanelTest, AToolBoxListsItsDropsAndAnOvenWithoutOneIsAnOrdinaryElement) {
    // Set before the first selection, since the list is filled when an element is selected.
    panel->isFirstElementInToolboxListIsToolbox = true;
    Put("toolbox", {0, 0});
    const ElementPtr& oven = Put("oven", {1, 0});
    Show();
    Board().SelectedElement(Board().GetItem({0, 0}));
    // The box itself heads the list, then every drop, the one for later levels too.
    EXPECT_EQ(Rows(panel->ToolboxList), (std::vector<std::string>{"#!#toolbox#!#", "#!#sprout#!#", "#!#flour#!#"}));
    EXPECT_TRUE(Rows(panel->UnlockRequirementsList).empty());

    // Waiting for drops is a layout of its own only for a tool box that must be fed.
    Board().SelectedElement(oven);
    EXPECT_EQ(Mode(), MergeHintMode::SingleItem);
    // The tool box's three rows must be gone; a list that is only filled and never emptied would
    // fail here.
    EXPECT_TRUE(Rows(panel->ToolboxList).empty());
}

TEST_F(SelectPanelTest, ASaleRemovesTheElementPaysItsPriceAndOnlyAToolBoxAsksFirst) {
    std::vector<std::string> sold;
    // Records the name, the number of price entries and the first entry's amount, so "sprout 1x7"
    // is one entry of 7.
    panel->OnSell.Add(Engine::Key("test"), [&sold](const ElementPtr& element, const std::vector<Item>& price) {
        sold.push_back(element->Data()->Name() + " " + std::to_string(price.size()) + "x" +
                       std::to_string(static_cast<int>(price.front().Count())));
    });
    std::vector<std::string> asked;
    std::function<void()> sell;
    // Takes the place of the dialog window: it notes the texts and keeps the confirming action in
    // `sell`, so the test decides when the player agrees. The two callbacks go unused, because the
    // actions sit on the buttons.
    GUIController::CallDialog.Add(Engine::Key("test"), [&](std::shared_ptr<DialogList> parts, const std::string& title,
                                                           GUIController::Callback, GUIController::Callback) {
        // A question, the box itself, the sale, a red cancel, on the alternative background.
        ASSERT_EQ(parts->size(), 5u);
        // Casting to a reference throws when a part has another type, so a wrong order of parts
        // fails the test rather than reading a null pointer.
        const auto& question = dynamic_cast<const TextLabel&>(*(*parts)[0]);
        const auto& box = dynamic_cast<const ItemList&>(*(*parts)[1]);
        const auto& ok = dynamic_cast<const ButtonDefault&>(*(*parts)[2]);
        const auto& cancel = dynamic_cast<const ButtonRed&>(*(*parts)[3]);
        EXPECT_NE(dynamic_cast<const BackgroundAlt*>((*parts)[4].get()), nullptr);
        asked.push_back(title + " " + question.Text + " " + box.Title + " " + box.Items.at(0).Name() + " " + ok.Text +
                        " " + cancel.Text);
        // Cancelling carries no action, so it cannot change the board.
        EXPECT_FALSE(cancel.Action);
        sell = ok.Action;
    });
    Put("sprout", {0, 0});
    Put("toolbox", {1, 0});
    Show();

    Board().SelectedElement(Board().GetItem({0, 0}));
    // A sprout is sold within this call: the cell is empty, the coins are paid and the selection
    // is gone before it returns, with no question asked.
    panel->sellButton->onClick.Invoke();
    EXPECT_FALSE(Board().GetItem({0, 0}));
    EXPECT_EQ(Coins(), 107);
    EXPECT_EQ(Mode(), MergeHintMode::Unselected);
    EXPECT_TRUE(asked.empty());

    Board().SelectedElement(Board().GetItem({1, 0}));
    panel->sellButton->onClick.Invoke();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "#!#warning#!# #!#sell_ask#!# #!#toolbox#!# toolbox #!#ok#!# #!#cancel#!#");
    // Asking alone sells nothing; the tool box stays until the kept action runs.
    EXPECT_TRUE(Board().GetItem({1, 0}));
    sell();
    EXPECT_FALSE(Board().GetItem({1, 0}));
    EXPECT_EQ(Coins(), 137);
    EXPECT_EQ(sold, (std::vector<std::string>{"sprout 1x7", "toolbox 1x30"}));
    // The dialog event is static and its handler refers to local variables, so it must be removed
    // before they go out of scope.
    GUIController::CallDialog.RemoveAll(Engine::Key("test"));
    panel->OnSell.RemoveAll(Engine::Key("test"));
}

TEST_F(SelectPanelTest, TheBestElementOfAGuardedChainIsSoldOnlyWithATwinOrBetter) {
    // Only chains listed here are guarded. The daisy, sprout and bouquet belong to "garden", the
    // flour does not.
    panel->blockSellingOneInstanceRecipeDatas = {"garden"};
    Show();
    struct Case {
        const char* board;
        std::vector<const char*> shelf;
        bool sellable;
    };
    // The selected daisy stands at (0, 0); the board's other cells and the shelf hold the rest.
    const Case cases[] = {
        {"", {}, false},
        {"sprout", {}, false},        // a lower link does not count
        {"daisy", {}, true},          // a twin on the board
        {"daisy-locked", {}, false},  // a locked twin does not count
        {"bouquet", {}, true},        // a better link on the board
        {"", {"daisy"}, true},        // a twin on the shelf
        {"", {"sprout"}, false},
        {"flour", {}, false},  // another chain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + (c.shelf.empty() ? "" : " shelf"));
        // Board and shelf are both counted, so both are emptied; a daisy left on the shelf by one
        // case would make the next one sellable.
        Board().Clear();
        context->Inventory()->Clear();
        Put("daisy", {0, 0});
        // Made a string so that the comparisons below go by text and not by the address of the
        // literal.
        const std::string other = c.board;
        if (other == "daisy-locked")
            Put("daisy", {1, 1}, false);
        else if (!other.empty())
            Put(other.c_str(), {1, 1});
        for (const char* name : c.shelf) context->Inventory()->Add(Make(name));
        // The check is called directly, without a selection, so it must work from the element
        // given. With a sprout beside it the daisy is the best of its chain and alone at that
        // level, so it is kept; a bouquet outranks it and frees it.
        EXPECT_EQ(panel->CheckSellable(Board().GetItem({0, 0})), c.sellable);
    }
    // Chains that are not guarded never block.
    Board().Clear();
    Put("flour", {0, 0});
    // Compared with the definition's own flag and not with a fixed value, as the fixture does not
    // set whether flour is sellable.
    EXPECT_TRUE(panel->CheckSellable(Board().GetItem({0, 0})) == Element("flour")->Sellable());
}

TEST_F(SelectPanelTest, ATimerShowsItsPriceByTheElementsGroupAndTheSpeedUpChargesThatPrice) {
    auto* pricing = scene->CreateRoot("Economy")->AddComponent<GamePricing>();
    // One row only, so the tool box's wait is priced at 2 and the group's expression turns that
    // into 2 * 3 = 6 gems.
    pricing->TimeToGems = {{}};
    pricing->TimeToGems[0].Value = 1000;
    pricing->TimeToGems[0].Price = 2;
    // The tool box's group triples every wait's price.
    pricing->SettingsExpressions.emplace_back();
    pricing->SettingsExpressions[0].Entry = "toolbox";
    pricing->SettingsExpressions[0].Expression = ExpressionSavedArgs("X * 3");
    // The tables were filled after the component was added to a live node, so it is switched off
    // and on to take them in.
    pricing->GetNode().SetActive(false);
    pricing->GetNode().SetActive(true);

    const ElementPtr& box = Put("toolbox", {0, 0});
    auto* machine = static_cast<StateMergeElement*>(box.get())->Machine();
    // State 1 is the one that waits, which the panel shows as a timer; state 0 is the ready one
    // that the speed-up has to lead back to.
    machine->SetState(machine->States()[1].get());
    Show();
    Board().SelectedElement(box);
    EXPECT_EQ(Mode(), MergeHintMode::Timer);
    EXPECT_EQ(Text(panel->speedUpPrice), "6");
    EXPECT_EQ(panel->speedUpButtonMode->Mode(), 0);
    const std::string before = Text(panel->timeText);
    // Slightly more than two seconds, so that whole seconds have surely passed and the shown time
    // must differ.
    RunFor(2.05);
    EXPECT_NE(Text(panel->timeText), before);  // redrawn by the clock's ticks

    panel->speedUpButton->onClick.Invoke();
    // The charge equals the price that was shown: 10 - 6 = 4 gems.
    EXPECT_EQ(Gems(), 4);
    EXPECT_EQ(machine->CurrentState(), machine->States()[0].get());
    EXPECT_EQ(Mode(), MergeHintMode::Source);  // the state change redrew the panel
}

TEST_F(SelectPanelTest, AFreeTimerReadsFreeAndUnlockingPaysAndRedrawsTheElementAsOrdinary) {
    const ElementPtr& box = Put("toolbox", {0, 0});
    // The cast is unchecked and relies on the tool box being an element with a state machine.
    auto* machine = static_cast<StateMergeElement*>(box.get())->Machine();
    machine->SetState(machine->States()[1].get());
    const ElementPtr& daisy = Put("daisy", {1, 0}, false);
    Show();
    Board().SelectedElement(box);
    EXPECT_EQ(Text(panel->speedUpPrice), "#!#free#!#");  // no pricing tables: every wait is free
    EXPECT_EQ(panel->speedUpButtonMode->Mode(), 2);

    Board().SelectedElement(Board().GetItem({0, 0}));
    EXPECT_FALSE(panel->unlockButton->GetNode().ActiveSelf());  // nothing to charge for a box
    Board().SelectedElement(daisy);
    EXPECT_EQ(Mode(), MergeHintMode::Blocked);
    EXPECT_TRUE(panel->unlockButton->GetNode().ActiveSelf());
    // Paying unlocks the same element in place. The panel has to turn to the ordinary layout, sell
    // button included, although the selection has not changed.
    panel->unlockButton->onClick.Invoke();
    EXPECT_TRUE(daisy->IsEnable());
    EXPECT_EQ(Coins(), 75);
    EXPECT_EQ(Mode(), MergeHintMode::SingleItem);
    EXPECT_TRUE(panel->sellButton->GetNode().ActiveSelf());
}

TEST_F(SelectPanelTest, ABubbleShowsWhatItHoldsAndItsPriceAndPaysToPop) {
    // A daisy pops for 40 coins.
    auto bubble = std::make_shared<BubbleElement>(Element("bubble"), Make("daisy"), 30);
    // The bubble is built by hand and not by the game's own spawning, so its flag has to be set
    // here.
    bubble->IsBubble(true);
    Board().Add(bubble, {2, 1});
    Show();
    Board().SelectedElement(bubble);
    EXPECT_EQ(Mode(), MergeHintMode::InBubble);
    // The name is that of the daisy inside and not of the bubble around it.
    EXPECT_EQ(Text(panel->ElementNameText), "#!#daisy#!#");
    EXPECT_EQ(Text(panel->speedUpPrice), "40");
    EXPECT_EQ(panel->speedUpButtonMode->Mode(), 0);

    // The button that ends a wait also pops a bubble, this time for coins: 100 - 40 = 60.
    panel->speedUpButton->onClick.Invoke();
    EXPECT_EQ(Coins(), 60);
    // Read again by cell, because popping puts the daisy in the bubble's place; `bubble` still
    // points to the old element.
    EXPECT_EQ(Board().GetItem({2, 1})->Data(), Element("daisy"));
    EXPECT_FALSE(Board().GetItem({2, 1})->IsBubble());
}

TEST_F(SelectPanelTest, OnlyTheShownElementsStateChangesRedrawThePanel) {
    // Two elements of one kind, so that only their identity, and not their definition, can tell
    // the panel which change concerns it.
    const ElementPtr& first = Put("toolbox", {0, 0});
    const ElementPtr& second = Put("toolbox", {1, 0});
    Show();
    Board().SelectedElement(first);
    Board().SelectedElement(second);
    auto* machine = static_cast<StateMergeElement*>(first.get())->Machine();
    // A panel still listening to the first element would turn to the timer layout here.
    machine->SetState(machine->States()[1].get());
    EXPECT_EQ(Mode(), MergeHintMode::Source);
    Board().SelectedElement(nullptr);
    auto* shown = static_cast<StateMergeElement*>(second.get())->Machine();
    // The same check for an empty selection: the panel still remembers the second element, but its
    // changes must not bring the layout back.
    shown->SetState(shown->States()[1].get());
    EXPECT_EQ(Mode(), MergeHintMode::Unselected);
}

// Has a name of its own so that these tests run without the selected element panel.
class SelectionFrameTest : public PanelFixture {};

TEST_F(SelectionFrameTest, TheFrameFollowsTheSelectionHidesWhileDraggedAndEndsOnTheDraggedElementOfASwap) {
    auto* selection = AddPart<UIBoardElementSelection>("Selection");
    Engine::Node* frame = selection->GetNode().AddChild("Frame");
    // Filled while the part is still inactive, so the frame is known when `Show` wakes it.
    selection->selectionObject = Engine::Ref<Engine::RectTransform>(frame->AddComponent<Engine::RectTransform>());
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("flour"), {2, 1});
    Show();
    auto frameAt = [&] { return frame->GetComponent<Engine::RectTransform>()->AnchoredPosition(); };
    // Held as a copy, so it keeps naming the dragged element when the swap changes what lies in
    // cell (0, 0).
    const ElementPtr dragged = Board().GetItem({0, 0});
    Board().SelectedElement(dragged);
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(frameAt(), view->GetPositionFromLayout(Int2{0, 0}));

    DraggableUIObject& draggable = *view->ViewOf(dragged.get())->GetViewComponent<UIElementMover>()->DraggableObject();
    Engine::PointerEventData pointer;
    // The pointer's position is left at its default, as only the start and the end of the drag
    // matter here.
    draggable.OnBeginDrag(pointer);
    EXPECT_FALSE(frame->ActiveSelf());
    // The swap comes in the middle of the drag, as a drop on another element would cause it. The
    // sprout goes to (2, 1) and the flour to (0, 0), so a frame that had kept the old cell would
    // end on the flour.
    Board().Swap(dragged.get(), Board().GetItem({2, 1}).get());
    draggable.OnEndDrag(pointer);
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(frameAt(), view->GetPositionFromLayout(Int2{2, 1}));

    Board().SelectedElement(nullptr);
    EXPECT_FALSE(frame->ActiveSelf());
}

}  // namespace
}  // namespace Dravik::Testing
