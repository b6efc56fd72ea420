/*
 * Checks the hint window, the board element view that opens it, and two small parts that follow
 * the board's selection. The fixtures build their nodes from JSON and then read back what a player
 * would see: switcher modes, captions and row counts. Opening the window with a board and an
 * element fills its chain, its drops and its sources, and each later Open() replaces them. The
 * view reaches the window through the GUIManager and the player's entities, so both are set up
 * before such a test begins.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "board/ui/MergeItemPrefab.h"
#include "board/ui/panels/MergeHintParts.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::Testing {
namespace {

/// The hint window with its chain list, a drop list and a separate list of sources.
class HintWindowTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // In this JSON "@Name" points to a named node and a bare "@" to the node that holds the
        // component. Link and Row are the templates their lists build rows from, and they start
        // inactive.
        Engine::Node* node = AddPartFromJson(R"({ "name": "Hint", "active": false,
          "MergeItemHintWindow": { "recipeList": "@Chain", "toolBoxItemList": "@Drops", "howToGetList": "@Sources",
                                   "modeSwitcher": "@", "titleText": "@Title" },
          "ModeSwitcher": { "ModeObjects": [ {}, {}, {}, {}, {} ] },
          "children": [
            { "name": "Title", "Text": {} },
            { "name": "Chain", "GUIList": { "prefab": "@Link" }, "children": [
              { "name": "Link", "active": false,
                "MergeHintItem": { "item": "@Item", "iconMode": "@Icon", "nextPointerMode": "@Arrow",
                                   "currentItemMode": "@Current" },
                "children": [
                  { "name": "Item", "ItemPrefab": { "Text": "@Number" }, "children": [ { "name": "Number", "Text": {} } ] },
                  { "name": "Icon", "ModeSwitcher": { "ModeObjects": [ {}, {}, {} ] } },
                  { "name": "Arrow", "ModeSwitcher": { "ModeObjects": [ {}, {}, {} ] } },
                  { "name": "Current", "ModeSwitcher": { "ModeObjects": [ {}, {} ] } } ] } ] },
            { "name": "Drops", "GUIList": { "prefab": "@Row" }, "children": [
              { "name": "Row", "active": false, "ItemPrefab": { "Text": "@Caption" },
                "children": [ { "name": "Caption", "Text": {} } ] } ] },
            { "name": "Sources", "GUIList": { "prefab": "@Row" }, "children": [
              { "name": "Row", "active": false, "ItemPrefab": { "Text": "@Caption" },
                "children": [ { "name": "Caption", "Text": {} } ] } ] } ] })");
        window = node->GetComponent<MergeItemHintWindow>();
        parts.clear();  // a window opens itself
        Show();
    }
    // The window shows its state through its switcher, so the switcher's number is read back as a
    // HintMode.
    HintMode Mode() { return static_cast<HintMode>(window->_modeSwitcher->Mode()); }
    /// Each chain row as number, link look, arrow look and a star for the current one: "2:0>1*".
    std::vector<std::string> Chain() {
        std::vector<std::string> out;
        for (int i = 0; i < window->recipeList->Count(); ++i) {
            Engine::Node& row = (*window->recipeList)[i]->GetNode();
            auto mode = [&row](const char* name) { return row.Find(name)->GetComponent<ModeSwitcher>()->Mode(); };
            // The number comes from the text that the row's ItemPrefab fills. Number "2", icon 0,
            // arrow 0 and current 1 give "2:0>0*".
            out.push_back(row.Find("Item/Number")->GetComponent<Engine::Text>()->GetText() + ":" +
                          std::to_string(mode("Icon")) + ">" + std::to_string(mode("Arrow")) +
                          (mode("Current") == 1 ? "*" : ""));
        }
        return out;
    }
    // Reads the rows in list order. It serves both the drops and the sources, as their templates
    // each have a Caption.
    static std::vector<std::string> Captions(GUIList& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i)
            out.push_back(list[i]->GetNode().Find("Caption")->GetComponent<Engine::Text>()->GetText());
        return out;
    }

    MergeItemHintWindow* window = nullptr;
};

TEST_F(HintWindowTest, TheChainHidesLinksTheBoardNeverSawAndMarksTheAskedOne) {
    Board().Add(Make("sprout"), {0, 0});
    window->Open(&Board(), Element("daisy"));
    // The node was built inactive, so Open() itself must have switched it on.
    EXPECT_TRUE(window->GetNode().ActiveSelf());
    // The arrow into the asked link is hidden while it was never made; the one out of it always shows.
    EXPECT_EQ(Chain(), (std::vector<std::string>{"1:0>1", "2:0>0*", "3:1>2"}));

    Board().Add(Make("bouquet"), {1, 0});
    window->Open(&Board(), Element("sprout"));
    // Now the daisy is neither asked for nor seen, so it is hidden, while the bouquet shows. The
    // arrow from daisy to bouquet follows the link it leads to, so it shows as well.
    EXPECT_EQ(Chain(), (std::vector<std::string>{"1:0>0*", "2:1>0", "3:0>2"}));
}

TEST_F(HintWindowTest, SourcesAreTheToolBoxesThatDropAnyLinkOnceEach) {
    struct Case {
        const char* element;
        bool separate;
        bool recipeOnly;
        HintMode mode;
        std::vector<std::string> drops, sources;
        size_t links;
    };
    // The loaf's source moves between the two lists with the separate flag. The tool box drops
    // sprouts, so the daisy's chain has a source too, but the recipe-only list suppresses it. The
    // coin belongs to no chain and has no rows, and the tool box lists what it drops.
    const Case cases[] = {
        // The bakery chain holds two links the tool box drops; it is listed once.
        {"loaf", true, false, HintMode::SingleItemWithToolboxSource, {}, {"#!#toolbox#!#"}, 3},
        {"loaf", false, false, HintMode::SingleItemWithToolboxSource, {"#!#toolbox#!#"}, {}, 3},
        {"daisy", true, true, HintMode::SingleItem, {}, {}, 3},
        {"coin", true, false, HintMode::SingleItem, {}, {}, 0},
        {"toolbox", true, false, HintMode::SourceWithRecipe, {"#!#sprout#!#", "#!#flour#!#"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The same window serves all cases, so both settings are written every time and before
        // Open(), or a value from the previous case would carry over.
        window->separateToolboxItemList = c.separate;
        window->singleElementsOnlyForRecipeShow =
            c.recipeOnly ? std::vector<std::string>{c.element} : std::vector<std::string>{};
        window->Open(&Board(), Element(c.element));
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(Captions(*window->toolBoxItemList), c.drops);
        EXPECT_EQ(Captions(*window->howToGetList), c.sources);
        EXPECT_EQ(window->recipeList->Count(), static_cast<int>(c.links));
    }
}

TEST_F(HintWindowTest, ACustomToolBoxShowsOnlyItsDropTableWithLaterDropsLocked) {
    // Without this entry the tool box opens as SourceWithRecipe, as in the test above.
    window->customToolbox = {"toolbox"};
    window->Open(&Board(), Element("toolbox"));
    EXPECT_EQ(Mode(), HintMode::SourceOnlyDrop);
    EXPECT_EQ(window->titleText->GetText(), "#!#toolbox#!#");
    // The chain list now holds the drop table. Icon 2 marks the locked second drop, arrow 2 joins
    // no rows, and no row is marked as current.
    EXPECT_EQ(Chain(), (std::vector<std::string>{"1:0>2", "2:2>2"}));
    EXPECT_TRUE(Captions(*window->toolBoxItemList).empty());
}

/// A board element view in a list, with the fixture's board as the player's own.
class MergeItemViewTest : public HintWindowTest {
protected:
    void SetUp() override {
        HintWindowTest::SetUp();
        // Makes the context an entity of the current player, since the view is given no board when
        // its hint is pressed.
        Player::Current()->AddComponent<PlayerEntities>(true)->AddEntity(context);
        Engine::Node* node = AddPartFromJson(R"({ "name": "Entry",
          "MergeItemPrefab": { "Image": "@Icon", "Text": "@Caption", "levelText": "@Level", "hint": "@Hint", "showHint": true },
          "children": [ { "name": "Icon", "Image": {} }, { "name": "Caption", "Text": {} }, { "name": "Level", "Text": {} },
                        { "name": "Hint", "Button": {} } ] })");
        node->SetActive(true);
        entry = node->GetComponent<MergeItemPrefab>();
        // The interface root finds the windows below it; the hint is one.
        windowNode->AddComponent<GUIManager>();
        Frames(3);
    }
    std::string TextOf(const char* child) {
        return entry->GetNode().Find(child)->GetComponent<Engine::Text>()->GetText();
    }

    MergeItemPrefab* entry = nullptr;
};

TEST_F(MergeItemViewTest, AnElementShowsItsTextWithItsNameOnceAndItsLevelInItsChain) {
    ItemData* coins = Item::Get(0);
    struct Case {
        // The common base type lets a case show either a board element or a plain item.
        DatabaseEntry* shown;
        std::string text, caption, level;
    };
    // One view runs through all cases in this order. The coins follow a sprout that had a level,
    // so their empty level also shows that the old text was cleared. A text equal to the name is
    // not written twice, and an empty text stays empty while the level still shows.
    const Case cases[] = {
        // A count takes the plural form of the name's counted text ("other" for two in English).
        {Element("sprout"), "2", "#!#sprout.other#!#, 2", "#!#level_num#!#, 1"},
        {Element("daisy"), "#!#daisy#!#", "#!#daisy#!#", "#!#level_num#!#, 2"},
        {Element("bouquet"), "", "", "#!#level_num#!#, 3"},
        // Any other text goes before the name.
        {Element("sprout"), "3/5", "3/5 #!#sprout#!#", "#!#level_num#!#, 1"},
        // No board element: a count with its name and no level.
        {coins, "5", "#!#coins.other#!#, 5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        entry->Init(c.shown, c.text, true, true);
        EXPECT_EQ(TextOf("Caption"), c.caption);
        EXPECT_EQ(TextOf("Level"), c.level);
    }
}

TEST_F(MergeItemViewTest, TheHintOpensTheChainOfTheElementOrOfTheElementWhoseItemItIs) {
    ASSERT_FALSE(window->IsOpened());
    // Passes the item and not the element, so the view has to find the sprout that stands for it
    // before it can open a chain.
    entry->Init(static_cast<DatabaseEntry*>(Element("sprout")->Item()), std::string(), true, true);
    // Changed after Init(), so the flag must be read at the click and not remembered from set-up.
    entry->showHint = false;
    entry->GetNode().Find("Hint")->GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(window->IsOpened()) << "a view that shows no hint opens nothing";

    entry->showHint = true;
    entry->GetNode().Find("Hint")->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(Chain().at(0).back(), '*') << "the sprout's chain, with the sprout marked";

    entry->Init(Element("bouquet"), std::string(), true, true);
    // The window is still open with the sprout's chain. The bouquet is the third link, so the mark
    // must now be on row index 2.
    entry->ShowHint();
    EXPECT_EQ(Chain().at(2).back(), '*');
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

class HintPartsTest : public PanelFixture {};

TEST_F(HintPartsTest, TheIconFollowsTheSelectionAndTheFixedTextShowsOnlyForListedElements) {
    // The fixed text is bound to the element "box" alone, and the locale "box_info" is what it
    // shows.
    Engine::Node* node = AddPartFromJson(R"({ "name": "Parts", "active": false, "children": [
      { "name": "Shown", "UIMergeHintShowItemIcon": { "Icon": "@Icon", "mode": "@" },
        "ModeSwitcher": { "ModeObjects": [ {}, {} ] }, "children": [ { "name": "Icon", "Image": {} } ] },
      { "name": "Special", "Text": {},
        "MergeInfoHintInterceptForSpecialItemsDescription": { "Description": "@", "locale": "box_info",
                                                             "elements": ["box"] } } ] })");
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("box"), {1, 0});
    // Selected before the parts are shown, so that no change of selection reaches them yet.
    Board().SelectedElement(Board().GetItem({1, 0}));
    Show();
    auto* icon = node->Find("Shown")->GetComponent<ModeSwitcher>();
    auto special = [node] { return node->Find("Special")->GetComponent<Engine::Text>()->GetText(); };
    // Neither part reads the selection it finds when it shows.
    EXPECT_EQ(icon->Mode(), 0);
    EXPECT_EQ(special(), "");

    // The sprout is not a listed element: the icon part reacts, and the fixed text stays empty.
    Board().SelectedElement(Board().GetItem({0, 0}));
    EXPECT_EQ(icon->Mode(), 1);
    EXPECT_EQ(special(), "");
    // The box was selected at the start without effect; choosing it again now counts as a change
    // and brings up its text.
    Board().SelectedElement(Board().GetItem({1, 0}));
    EXPECT_EQ(special(), "#!#box_info#!#");
    // Clearing the selection must reset both parts, or the last icon and text would stay on
    // screen.
    Board().SelectedElement(nullptr);
    EXPECT_EQ(icon->Mode(), 0);
    EXPECT_EQ(special(), "");
}

}  // namespace
}  // namespace Dravik::Testing
