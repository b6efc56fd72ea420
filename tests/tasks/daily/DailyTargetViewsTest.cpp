// The notice board's window, its rows, its town button, the pin on board elements and the doubled-reward window,
// built from the shipped prefabs where the game has them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyTargetsFixture.h"
#include "board/ui/elements/UIBoardElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/sliders/UIValueSlider.h"
#include "tasks/daily/ui/UIDailyTargetTick.h"
#include "tasks/daily/ui/UIDailyTargets.h"
#include "tasks/daily/ui/UIDoubleDailyTargetReward.h"
#include "tasks/daily/ui/UIDoubleDailyTargetRewardByItem.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {
namespace {

using DailyTesting::Bun;
using DailyTesting::Daisy;

// Helpers for tests that drive the interface against a saved notice board. Posted writes the
// record and loads it through the fixture's Board, while Window stores the pointer that Rows and
// Progress read, so Window has to be called before either of them.
class DailyTargetViewsTest : public DailyTesting::DailyTargetsFixture {
protected:
    /// A notice board whose targets ask for `lines` ({item, count, complete}) and pay 10 coins each; its cycle
    /// began now and has `left` seconds to run.
    struct Line {
        int32_t item;
        int count;
        bool complete = false;
    };
    // Board destroys the notice board made before and replaces it, so a reference kept from an
    // earlier call is stale after the next one. Every target gets exactly one task, which is why
    // Rows can read the front task alone.
    EntityDailyTargets& Posted(const std::vector<Line>& lines, int64_t left = 3600) {
        std::string list;
        for (const Line& line : lines) {
            if (!list.empty()) list += ", ";
            // {Daisy, 3} becomes {"st": "Active", "task": [{"n": 102, "c": "3"}], "rew": [{"n": 0,
            // "c": "10"}]}: the item id is written as a number, the counts as strings.
            list += R"({"st": ")" + std::string(line.complete ? "Complete" : "Active") + R"(", "task": [{"n": )" +
                    std::to_string(line.item) + R"(, "c": ")" + std::to_string(line.count) +
                    R"("}], "rew": [{"n": 0, "c": "10"}]})";
        }
        // The start is put far enough back that `left` seconds of an 86400-second cycle remain.
        // With the default 3600 it lies 82800 seconds ago, with 300 it lies 86100 seconds ago.
        const std::string text =
            R"({"t": )" + std::to_string(Clocks::time() - (86400 - left)) + R"(, "gp": 1, "ql": [)" + list + "]}";
        const Engine::JsonObject record = *Engine::JsonObject::FromJson(text);
        return Board(&record);
    }
    UIDailyTargets& Window() {
        Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
            { "prefab": "daily/targets_window" }, { "prefab": "daily/double_reward" } ] })");
        window = root->GetComponentInChildren<UIDailyTargets>(true);
        return *window;
    }
    /// The rows in the order shown: the item asked for, and "+" for a done button, "-" waiting, "v" complete.
    std::vector<std::string> Rows() const {
        std::vector<std::string> shown;
        for (UIDailyTargetItem* row : window->Rows()) {
            // The first active node decides, in the order Done, Tick, Waiting. A row showing none
            // of them yields "?", so it fails the comparison with the expected list instead of
            // passing unnoticed.
            const char* state = row->GetNode().Find("Done")->ActiveSelf()      ? "+"
                                : row->GetNode().Find("Tick")->ActiveSelf()    ? "v"
                                : row->GetNode().Find("Waiting")->ActiveSelf() ? "-"
                                                                               : "?";
            shown.push_back(std::to_string(row->Quest()->Tasks.front().itemID()) + state);
        }
        return shown;
    }
    std::string Progress() const {
        return window->GetNode().Find("Body/Head/Bar/Caption")->GetComponent<Engine::Text>()->GetText();
    }
    // Invokes the click handler directly, whether or not the button's node is active. That lets a
    // test press a row that no longer offers its button and check that nothing is paid.
    static void Press(UIDailyTargetItem* row) {
        row->GetNode().Find("Done")->GetComponent<Engine::Button>()->onClick.Invoke();
    }

    // Null until Window() has run.
    UIDailyTargets* window = nullptr;
};

TEST_F(DailyTargetViewsTest, TheWindowListsPayableTargetsFirstAndRedrawsEveryRowAfterAHandIn) {
    // Two usable daisies will cover the targets for 2 and for 1, each judged on its own, but not
    // the one for 3. So two rows are payable, one waits, and the complete bun target comes last
    // although it was posted second.
    EntityDailyTargets& board = Posted({{Daisy, 3}, {Bun, 1, true}, {Daisy, 2}, {Daisy, 1}});
    Put(Daisy, 2);
    Put(Daisy, 1, false);  // a locked one does not count
    UIDailyTargets& shown = Window();
    ASSERT_TRUE(shown.Open());
    Frames(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"102+", "102+", "102-", "109v"}));
    EXPECT_EQ(Progress(), "1/4");

    const double coins = Held(Coins);
    Press(shown.Rows().front());
    EXPECT_EQ(Held(Coins), coins + 10);
    // Three daisies lay on the board and one is left, so the front row was the target for 2. The
    // remaining one is the locked daisy, hence the target for 1 changes from "+" to "-".
    EXPECT_EQ(OnBoard(Daisy), 1);
    // Rows stay in place; the one that could be paid with the elements just handed in no longer offers it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"102v", "102-", "102-", "109v"}));
    EXPECT_EQ(Progress(), "2/4");
    // This row is waiting now, so the press must leave the coins as they were after the first
    // hand-in.
    Press(shown.Rows()[1]);
    EXPECT_EQ(Held(Coins), coins + 10);

    // A new cycle lays the list out anew while the window is open.
    board.ForceRegenerateTasks();
    // The window is not reopened here: its rows and caption have to follow the regenerated list by
    // themselves.
    EXPECT_EQ(window->Rows().size(), board.Quests().size());
    EXPECT_EQ(Progress(), "0/8");
}

TEST_F(DailyTargetViewsTest, TheWindowOpensOnlyOverAMendedNoticeBoard) {
    UIDailyTargets& shown = Window();
    EXPECT_FALSE(shown.Open()) << "no notice board";
    bool repaired = false;
    // The query is static and the lambda refers to a local variable, so it must not stay installed
    // after the test. The fixture's TearDown sets it back to null.
    EntityDailyTargets::RepairedQuery = [&repaired](const EntityBase&) { return repaired; };
    Board();
    EXPECT_FALSE(shown.Open());
    // Only the flag changes, with no repair event and no new load, so Open has to ask the query
    // again on each attempt.
    repaired = true;
    EXPECT_TRUE(shown.Open());
}

TEST_F(DailyTargetViewsTest, TheTownButtonShowsTheTimeLeftAndWarnsInTheLastMinutes) {
    Engine::Node* root =
        Build(R"({ "name": "Hud", "RectTransform": {}, "children": [ { "prefab": "daily/targets_button" } ] })");
    auto* button = root->GetComponentInChildren<UIDailyTargetsButton>(true);
    ASSERT_NE(button, nullptr);
    ModeSwitcher& modes = *button->switcher;
    bool repaired = false;
    EntityDailyTargets::RepairedQuery = [&repaired](const EntityBase&) { return repaired; };
    Board();
    // Mode 2 goes with a board that is not repaired, and the button node is inactive in it. The
    // cases below expect mode 0 for the ordinary look and mode 1 for the warning.
    EXPECT_EQ(modes.Mode(), 2);
    EXPECT_FALSE(root->Find("DailyButton/Button")->ActiveSelf());
    repaired = true;
    struct Case {
        int64_t left;
        bool allComplete;
        int mode;
    };
    // 600 seconds left already warns while 3600 does not. The third case has even less time, 300
    // seconds, but stays in mode 0 because no target is left to finish.
    for (const Case& c : {Case{3600, false, 0}, Case{600, false, 1}, Case{300, true, 0}}) {
        Posted({{Daisy, 1, c.allComplete}, {Bun, 1, true}}, c.left);
        // Calls the tick by hand so that the button redraws for the newly loaded board without the
        // test running the clock.
        button->OnClockTick();
        EXPECT_EQ(modes.Mode(), c.mode) << c.left << " s left";
        EXPECT_TRUE(root->Find("DailyButton/Button")->ActiveSelf());
        EXPECT_FALSE(button->timer->GetText().empty());
    }
}

TEST_F(DailyTargetViewsTest, ThePinMarksMovableElementsAnUnfinishedTargetAsksForAndFollowsEachLoad) {
    // A minimal element view with the pin inactive at first. Only the "pinned" mode lists the Pin
    // object, so the pin's active state tells which mode the tick has chosen.
    Engine::Node* view = Build(R"({ "name": "Element", "RectTransform": {},
        "UIBoardElement": { "viewComponents": ["@Daily"] },
        "children": [ { "name": "Daily", "RectTransform": {},
          "ModeSwitcher": { "DefaultState": { "Data": [ { "class": "SwitchObjects", "Objects": ["@Pin"] } ] },
                            "ModeObjects": [ { "ModeName": "plain" },
                                             { "ModeName": "pinned", "Data": [ { "class": "SwitchObjects", "Objects": ["@Pin"] } ] } ] },
          "UIDailyTargetTick": { "modeSwitcher": "@" },
          "children": [ { "name": "Pin", "active": false, "RectTransform": {} } ] } ] })");
    Engine::Node* pin = view->Find("Daily/Pin");
    auto* element = view->GetComponent<UIBoardElement>();
    Put(Daisy, 1, false);
    ElementPtr daisy;
    // Keeps the last element visited. SetUp cleared the inn's board and a single daisy was put on
    // it, so that is the one found.
    Inn()->Board()->ForEach([&daisy](const ElementPtr& e) { daisy = e; });
    ASSERT_TRUE(daisy);

    element->Init(daisy, nullptr);
    EXPECT_FALSE(pin->ActiveSelf()) << "no notice board";
    Posted({{Daisy, 1}});
    EXPECT_FALSE(pin->ActiveSelf()) << "locked";
    // Enabling the element must show the pin at once: neither Init nor a load happens between this
    // line and the check.
    daisy->IsEnable(true);
    EXPECT_TRUE(pin->ActiveSelf());

    // A later load brings a notice board that asks for buns instead.
    Posted({{Bun, 1}});
    EXPECT_FALSE(pin->ActiveSelf());
    EntityDailyTargets& again = Posted({{Daisy, 1}});
    EXPECT_TRUE(pin->ActiveSelf());
    again.ForceDailyTargetsComplete();
    EXPECT_FALSE(pin->ActiveSelf()) << "a complete target asks for nothing";
    element->Deinit();
}

TEST_F(DailyTargetViewsTest, ARewardPaidWhileTheDoubledRewardWindowExistsIsShownThere) {
    StartAds();
    Engine::Node* root =
        Build(R"({ "name": "Windows", "RectTransform": {}, "children": [ { "prefab": "daily/double_reward" } ] })");
    auto* doubled = root->GetComponentInChildren<UIDoubleDailyTargetReward>(true);
    ASSERT_NE(doubled, nullptr);
    // Set on the template before Posted, because the notice board is created from that definition.
    Template().adTagDB = "gallery";
    EntityDailyTargets& board = Posted({{Daisy, 1}, {Bun, 1}});  // one left: no present yet
    Put(Daisy, 1);
    const double coins = Held(Coins);
    board.Complete(board.Quests().front());
    // Nothing in the test opens the window; completing the target has to bring it up within these
    // frames.
    Frames(2);
    ASSERT_TRUE(doubled->IsOpened());
    EXPECT_EQ(doubled->CurrentReward().front().Count(), 10);
    EXPECT_EQ(doubled->DoubleRewardTag(), "gallery");
    EXPECT_EQ(Held(Coins), coins + 10) << "paid before it is shown";
    root->Find("DoubleDailyReward/Body/Double")->GetComponent<Engine::Button>()->onClick.Invoke();
    Watch(3.5);
    RunFor(1);
    // The ad adds one more payment of 10 to the one already made, so the total is 20 above the
    // start, and the window closes without being told to.
    EXPECT_EQ(Held(Coins), coins + 20);
    EXPECT_FALSE(doubled->IsOpened());
}

TEST_F(DailyTargetViewsTest, TheDaysPresentShowsInAWindowOfItsOwnAndEachTargetsRewardInTheOther) {
    StartAds();
    Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
        { "prefab": "daily/double_reward" }, { "prefab": "daily/present_window" } ] })");
    auto* doubled = root->GetComponentInChildren<UIDoubleDailyTargetReward>(true);
    auto* present = root->GetComponentInChildren<UIDoubleDailyTargetRewardByItem>(true);
    ASSERT_TRUE(doubled && present);
    EntityDailyTargets& board = Posted({{Daisy, 1}, {Bun, 1}});
    Put(Daisy, 1);
    Put(Bun, 1);
    const double wood = Held(Wood);
    for (int target = 0; target < 2; ++target) {
        // Indexed rather than taken from the front, since the first target stays in the list once
        // complete and completing it again would pay nothing.
        board.Complete(board.Quests()[static_cast<size_t>(target)]);
        Frames(2);
        ASSERT_TRUE(doubled->IsOpened()) << target;
        EXPECT_FALSE(present->IsOpened()) << target;
        // Closing the window between turns makes the next opening a real one. After the second
        // turn all targets are complete, yet the present still has to wait for its own queued
        // payment.
        doubled->CloseNow();
        Frames(2);
    }
    int doubledOpenings = 0;
    // Subscribed only after both targets' rewards were shown, so the counter sees just what the
    // present's payment opens. The handler refers to a local variable and is removed at the end of
    // the test.
    doubled->OnThisOpened.Add(Engine::Key("test"), [&doubledOpenings] { ++doubledOpenings; });
    RunFor(2);
    ASSERT_TRUE(present->IsOpened());
    EXPECT_EQ(doubledOpenings, 0) << "one reward, one window";
    ASSERT_EQ(present->Reward().size(), 1u);
    EXPECT_EQ(present->Reward().front().id(), Wood);
    EXPECT_EQ(present->Reward().front().Count(), 10);
    EXPECT_EQ(Held(Wood), wood + 10) << "paid before it is shown";
    doubled->OnThisOpened.RemoveAll(Engine::Key("test"));
}

}  // namespace
}  // namespace Dravik
