/*
 * Checks the tutorial steps that select, point at, wait for or change elements on the inn's board,
 * and the step that gives items. A lesson is built from JSON with a Hold pause at its end;
 * reaching Hold means that the steps before it have finished. Selecting steps fill the lesson's
 * UITargets, which the arrow, selection and tool box steps after them read, so the order of steps
 * within a lesson matters. Most tests open the merge window first, because element views exist
 * only once it shows the board. Several tests run a table of cases on one board, so selection,
 * items and errors carry over unless a case resets them.
 */
#include <gtest/gtest.h>

#include "BoardStepsFixture.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/ToolBoxState.h"
#include "tasks/tutorial_steps/TutorialActionGiveItem.h"
#include "tasks/tutorial_steps/board/TutorialConditionBoardInited.h"
#include "tasks/tutorial_steps/board/TutorialConditionWaitItemInBoard.h"

namespace TasksTesting {
namespace {

using namespace Dravik;

// On the inn's board: sprouts at (2, 6) and (3, 6), wheat at (4, 6), a locked cherry at (2, 5), the planter tool
// box at (1, 7) and nothing at (0, 6).
class BoardStepsTest : public BoardStepsFixture {
protected:
    /// Runs a sequence of the given steps followed by a pause; true when it reached the pause.
    bool RunsThrough(TutorialBase& root) {
        // Begin runs straight through steps that can finish at once. A step that has to wait
        // leaves its own node as the stage, and the result is false.
        root.Begin();
        return root.IsPlaying() && root.Stage() && root.Stage()->GetNode().Name() == "Hold";
    }
    // The result is a JSON array, so the steps must be one or more objects joined by commas, with
    // none at the end. Without the pause a finished lesson would have no stage left to tell it
    // from a stopped one.
    static std::string WithHold(std::string_view steps) {
        return "[" + std::string(steps) + R"(, { "name": "Hold", "TutorialActionPause": {} }])";
    }
    TutorialBase* Lesson(std::string_view steps) { return Sequence(WithHold(steps)); }
};

TEST_F(BoardStepsTest, BoardInitedWaitsForTheElementViews) {
    TutorialBase* root = Lesson(R"({ "name": "Ready", "TutorialConditionBoardInited": {} })");
    // The lesson has to begin before OpenInn: the step is then seen waiting, and the frames run
    // while the window opens let it finish.
    EXPECT_FALSE(RunsThrough(*root)) << "the window is registered but not open yet";
    OpenInn();
    EXPECT_EQ(root->Stage()->GetNode().Name(), "Hold");
    EXPECT_TRUE(errors.empty());

    // A window class that is not registered: the step reports it and lets the lesson go on.
    TutorialBase* other =
        Lesson(R"({ "name": "Ready", "TutorialConditionBoardInited": { "WindowType": "Dravik::UIBoard" } })");
    // The error list was found empty just above, so the single error counted next belongs to this
    // lesson.
    EXPECT_TRUE(RunsThrough(*other));
    EXPECT_EQ(errors.size(), 1u);
}

// A step selects either by cell or by element type, and the type can be narrowed by enabled flag
// and by state. The planter is found as a ToolBoxState but not as a DelayState, which gives an
// empty target list and no error.
TEST_F(BoardStepsTest, BoardSelectAddsTheMatchingViewOnce) {
    OpenInn();
    // The cells in targets are turned into view nodes and compared with the lesson's UITargets.
    // Where two steps select the same thing the views must not double: both sprout steps match (2,
    // 6) and (3, 6), yet two targets are expected, not four.
    struct Case {
        const char* steps;
        std::vector<Int2> targets;
    } cases[] = {
        {R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } },
            { "name": "B", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } })",
         {{2, 6}}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [0, 6] } })", {}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement": { "itemMode": "Type", "elementData": "wheat" } })",
         {{4, 6}}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement": { "itemMode": "Type", "elementData": "sprout" } },
            { "name": "B", "TutorialActionSelectMergeElement": { "itemMode": "Type", "elementData": "sprout" } })",
         {{2, 6}, {3, 6}}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement":
              { "itemMode": "Type", "elementData": "cherry", "isEnable": false } })",
         {{2, 5}}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement":
              { "itemMode": "Type", "elementData": "planter_1", "state": "Dravik::ToolBoxState" } })",
         {{1, 7}}},
        {R"({ "name": "A", "TutorialActionSelectMergeElement":
              { "itemMode": "Type", "elementData": "planter_1", "state": "Dravik::DelayState" } })",
         {}},
    };
    for (const Case& c : cases) {
        TutorialBase* root = Lesson(c.steps);
        EXPECT_TRUE(RunsThrough(*root)) << c.steps;
        std::vector<Engine::Node*> expected, got;
        // Views are looked up after the lesson has run. ViewAt gives null for a cell without an
        // element or view, so a wrong cell in the table shows up as a mismatch.
        for (Int2 cell : c.targets) expected.push_back(ViewAt(cell));
        for (const auto& target : root->UITargets()) got.push_back(target.Get());
        // The order in which a search by type finds the two sprouts is not part of the check, so
        // both lists are sorted by address. Lists with fewer entries need no sorting.
        if (c.targets.size() == 2) std::sort(expected.begin(), expected.end()), std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << c.steps;
        root->Stop();
    }
    // Covers all the cases at once: finding nothing, as at the empty cell (0, 6), is not reported
    // as an error.
    EXPECT_TRUE(errors.empty());
}

// The fixture registers the merge window but OpenInn is not called, so there is no shown board to
// select from. The step must add no target, report once and still hand over to Hold.
TEST_F(BoardStepsTest, BoardSelectWithoutAShownBoardReportsAndGoesOn) {
    TutorialBase* root =
        Lesson(R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } })");
    EXPECT_TRUE(RunsThrough(*root));
    EXPECT_TRUE(root->UITargets().empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(BoardStepsTest, ArrowFramesOneElementOrDragsFromOneToTheNext) {
    OpenInn();
    const std::string selectBoth =
        R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } },
                                     { "name": "B", "TutorialActionSelectMergeElement": { "elementPosition": [3, 6] } })";
    const std::string selectOne =
        R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } })";
    // The flag hand tells a TutorialHand from a FloatingFrame, and points lists the cells the
    // pointer must aim at, in order. Empty points mean that no pointer may appear, and hand is
    // then not looked at: TwoItem with a single target is such a case, and the lesson still
    // reaches Hold.
    struct Case {
        std::string steps;
        bool hand;
        std::vector<Int2> points;
    } cases[] = {
        {selectOne + R"(, { "name": "Arrow", "TutorialActionMergeArrow": {} })", false, {{2, 6}}},
        {selectBoth + R"(, { "name": "Arrow", "TutorialActionMergeArrow": {} })", false, {{2, 6}}},
        {selectBoth + R"(, { "name": "Arrow", "TutorialActionMergeArrow": { "arrowMode": "TwoItem" } })",
         true,
         {{2, 6}, {2, 6}, {3, 6}}},  // the hand presses on the first element, then drags it onto the second
        {selectOne + R"(, { "name": "Arrow", "TutorialActionMergeArrow": { "arrowMode": "TwoItem" } })", true, {}},
    };
    for (const Case& c : cases) {
        TutorialBase* root = Lesson(c.steps);
        EXPECT_TRUE(RunsThrough(*root)) << c.steps;
        // Pointers are registered under a key made from the lesson object, so this finds the
        // pointer of this lesson and not that of another.
        FloatingElement* pointer = FloatingGUI::Get(KeyOf(*root));
        if (c.points.empty()) {
            EXPECT_EQ(pointer, nullptr) << c.steps;
        } else {
            ASSERT_NE(pointer, nullptr) << c.steps;
            EXPECT_EQ(dynamic_cast<TutorialHand*>(pointer) != nullptr, c.hand) << c.steps;
            EXPECT_EQ(dynamic_cast<FloatingFrame*>(pointer) != nullptr, !c.hand) << c.steps;
            // The count is asserted first because the loop below indexes the pointer's targets by
            // the expected points.
            ASSERT_EQ(pointer->PointCount(), c.points.size()) << c.steps;
            for (size_t i = 0; i < c.points.size(); ++i)
                EXPECT_EQ(pointer->GetTarget(static_cast<int>(i)).Target.Get(), ViewAt(c.points[i])) << c.steps;
        }
        // The key depends only on the lesson's address, so it can still be used for the lookup
        // after the stop.
        root->Stop();
        EXPECT_EQ(FloatingGUI::Get(KeyOf(*root)), nullptr) << "the pointer goes with its lesson";
    }
}

// The step reacts to changes made after it begins. A sprout selected beforehand does not count
// unless completeIfAlreadySelected is set, and without any target data even clearing the
// selection, passed as null, completes the step.
TEST_F(BoardStepsTest, ElementSelectedWaitsForTheRightSelection) {
    OpenInn();
    const ElementPtr sprout = Board().GetItem({2, 6});
    const ElementPtr wheat = Board().GetItem({4, 6});
    // The element in before is selected ahead of Begin, and those in selections follow it one by
    // one. With {wheat, sprout} and target sprout, the wheat is passed over and the sprout
    // completes the step.
    struct Case {
        const char* step;
        ElementPtr before;
        std::vector<ElementPtr> selections;
        bool completes;
    } cases[] = {
        {R"({ "name": "S", "TutorialConditionElementSelected": {} })", sprout, {nullptr}, true},
        {R"({ "name": "S", "TutorialConditionElementSelected": { "targetData": "sprout" } })",
         nullptr,
         {wheat, nullptr},
         false},
        {R"({ "name": "S", "TutorialConditionElementSelected": { "targetData": "sprout" } })",
         nullptr,
         {wheat, sprout},
         true},
        {R"({ "name": "T", "TutorialActionSelectMergeElement": { "elementPosition": [4, 6] } },
            { "name": "S", "TutorialConditionElementSelected": { "useTutorialTarget": true } })",
         nullptr,
         {sprout},
         false},
        {R"({ "name": "T", "TutorialActionSelectMergeElement": { "elementPosition": [4, 6] } },
            { "name": "S", "TutorialConditionElementSelected": { "useTutorialTarget": true } })",
         nullptr,
         {wheat},
         true},
        {R"({ "name": "S", "TutorialConditionElementSelected":
              { "targetData": "sprout", "completeIfAlreadySelected": true } })",
         sprout,
         {},
         true},
        {R"({ "name": "S", "TutorialConditionElementSelected": { "targetData": "sprout" } })", sprout, {}, false},
    };
    for (const Case& c : cases) {
        // Also replaces the selection left by the previous case. It must come before Begin, or the
        // step would take it for a new selection.
        Board().SelectedElement(c.before);
        TutorialBase* root = Lesson(c.step);
        root->Begin();
        for (const ElementPtr& selection : c.selections) Board().SelectedElement(selection);
        EXPECT_EQ(root->Stage()->GetNode().Name() == "Hold", c.completes) << c.step;
        root->Stop();
    }
}

TEST_F(BoardStepsTest, WaitMergeCompletesOnTheMergeItWaitsFor) {
    OpenInn();
    TutorialBase* any = Lesson(R"({ "name": "M", "TutorialConditionItemMerged": {} })");
    TutorialBase* bun = Lesson(R"({ "name": "M", "TutorialConditionItemMerged": { "targetData": "bun" } })");
    TutorialBase* herb = Lesson(R"({ "name": "M", "TutorialConditionItemMerged": { "targetData": "herb" } })");
    // The three lessons must be waiting before the drop, since they are all judged by the same
    // single merge.
    for (TutorialBase* root : {any, bun, herb}) EXPECT_FALSE(RunsThrough(*root));
    // A shared pointer of its own keeps the element alive during OnDrop, even when the merge takes
    // it off the board.
    const ElementPtr target = Board().GetItem({3, 6});
    target->OnDrop(Board().GetItem({2, 6}).get());
    // The cell is read again because target still refers to the sprout from before the merge. Two
    // sprouts make a herb, which satisfies the lesson without a target and the one for herb, but
    // not the one for bun.
    ASSERT_EQ(Board().GetItem({3, 6})->Data(), Element("herb"));
    EXPECT_EQ(any->Stage()->GetNode().Name(), "Hold");
    EXPECT_EQ(bun->Stage()->GetNode().Name(), "M");
    EXPECT_EQ(herb->Stage()->GetNode().Name(), "Hold");
}

TEST_F(BoardStepsTest, WaitItemInBoardWaitsForAMatchAndCanTargetIt) {
    OpenInn();
    // The flag atOnce tells whether the board as loaded already satisfies the step, so that Begin
    // alone reaches Hold. A row with false has to stay waiting and not report an error, as the
    // check of errors further down covers these lessons too.
    struct Case {
        const char* step;
        bool atOnce;
    } cases[] = {
        {R"({ "name": "W", "TutorialConditionWaitItemInBoard": { "mergeContext": "inn", "data": ["wheat"] } })", true},
        {R"({ "name": "W", "TutorialConditionWaitItemInBoard":
              { "mergeContext": "inn", "data": ["cherry", "sprout"], "mode": "Disabled" } })",
         true},
        {R"({ "name": "W", "TutorialConditionWaitItemInBoard": { "mergeContext": "inn", "data": ["tulip"] } })", false},
        {R"({ "name": "W", "TutorialConditionWaitItemInBoard":
              { "mergeContext": "inn", "data": ["tulip"], "mode": "Any" } })",
         false},
    };
    for (const Case& c : cases) {
        TutorialBase* root = Lesson(c.step);
        EXPECT_EQ(RunsThrough(*root), c.atOnce) << c.step;
        root->Stop();
    }
    TutorialBase* locked =
        Lesson(R"({ "name": "W", "TutorialConditionWaitItemInBoard": { "mergeContext": "inn", "data": ["tulip"] } })");
    EXPECT_FALSE(RunsThrough(*locked));
    // No frame is run between this and the check: without setAsTarget the step finishes during the
    // addition itself.
    Board().Add(Element("tulip")->GetElementCopy(), Int2{0, 7});
    EXPECT_EQ(locked->Stage()->GetNode().Name(), "Hold") << "an unlocked tulip arrived";

    // As targets: the views are appended on the next frame, when the new element has its view.
    TutorialBase* targeted = Lesson(R"({ "name": "W", "TutorialConditionWaitItemInBoard":
                                        { "mergeContext": "inn", "data": ["rose"], "setAsTarget": true } })");
    EXPECT_FALSE(RunsThrough(*targeted));
    Board().Add(Element("rose")->GetElementCopy(), Int2{6, 7});
    // Still waiting although the rose is on the board, because its view, which is to become the
    // target, does not exist yet.
    EXPECT_EQ(targeted->Stage()->GetNode().Name(), "W");
    Frame();
    EXPECT_EQ(targeted->Stage()->GetNode().Name(), "Hold");
    ASSERT_EQ(targeted->UITargets().size(), 1u);
    EXPECT_EQ(targeted->UITargets()[0].Get(), ViewAt({6, 7}));
    EXPECT_TRUE(errors.empty());

    // A board the player does not own.
    TutorialBase* missing = Lesson(R"({ "name": "W", "TutorialConditionWaitItemInBoard": { "data": ["wheat"] } })");
    // Without a mergeContext there is no board to watch, so the step reports one error and ends
    // instead of holding the lesson for good.
    EXPECT_TRUE(RunsThrough(*missing));
    EXPECT_EQ(errors.size(), 1u);
}

// The planter and a sprout are both targets when the two tool box steps run, so the steps have to
// pass over the sprout. The kitchen at (5, 7) is a tool box too but not a target, and its count
// must stay 0.
TEST_F(BoardStepsTest, ToolBoxStepsChangeOnlyTargetedToolBoxes) {
    OpenInn();
    TutorialBase* root = Lesson(R"(
        { "name": "Box", "TutorialActionSelectMergeElement": { "elementPosition": [1, 7] } },
        { "name": "Sprout", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } },
        { "name": "Taps", "TutorialActionSetToolboxTaps": { "countTaps": 9 } },
        { "name": "Drop", "TutorialActionSetForceToolBoxDrop": { "elementData": "cherry" } })");
    EXPECT_TRUE(RunsThrough(*root));
    auto* planter = dynamic_cast<StateMergeElement*>(Board().GetItem({1, 7}).get());
    ASSERT_NE(planter, nullptr);
    // Taps and forced drop are kept in the current state of the element's machine, so the planter
    // must be in its ToolBoxState for them to be read.
    auto* box = dynamic_cast<ToolBoxState*>(planter->Machine()->CurrentState());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurrentCount(), 9);
    EXPECT_EQ(box->ForceElementData(), Element("cherry"));
    auto* kitchen = dynamic_cast<StateMergeElement*>(Board().GetItem({5, 7}).get());
    EXPECT_EQ(dynamic_cast<ToolBoxState*>(kitchen->Machine()->CurrentState())->CurrentCount(), 0);
}

TEST_F(BoardStepsTest, GiveItemAddsSetsOrTakes) {
    // The row starts with held wood and must end with after. Set works in both directions: with a
    // count of 5 it turns 3 into 5 by adding 2 and 7 into 5 by taking 2. Remove stops at zero:
    // taking 10 from 4 leaves 0, not -6.
    struct Case {
        const char* step;
        double held;
        double after;
    } cases[] = {
        {R"({ "name": "G", "TutorialActionGiveItem": { "Items": [ { "id": 4, "count": 5 } ] } })", 3, 8},
        {R"({ "name": "G", "TutorialActionGiveItem": { "mode": "Set", "Items": [ { "id": 4, "count": 5 } ] } })", 3, 5},
        {R"({ "name": "G", "TutorialActionGiveItem": { "mode": "Set", "Items": [ { "id": 4, "count": 5 } ] } })", 7, 5},
        {R"({ "name": "G", "TutorialActionGiveItem": { "mode": "Set", "Items": [ { "id": 4, "count": 5 } ] } })", 5, 5},
        {R"({ "name": "G", "TutorialActionGiveItem": { "mode": "Remove", "Items": [ { "id": 4, "count": 10 } ] } })", 4,
         0},
        {R"({ "name": "G", "TutorialActionGiveItem":
              { "mode": "Remove", "Display": "Hidden", "Items": [ { "id": 4, "count": 3 } ] } })",
         4, 1},
    };
    for (const Case& c : cases) {
        // Empties the stock first, so that the case starts from exactly c.held whatever the
        // previous one left. The steps name the item by id 4, which is the item counted here as
        // Wood.
        items->RemoveItem(Wood, items->ItemCount(Wood));
        items->AddItem(Wood, c.held);
        TutorialBase* root = Lesson(c.step);
        EXPECT_TRUE(RunsThrough(*root)) << c.step;
        EXPECT_EQ(items->ItemCount(Wood), c.after) << c.step;
        root->Stop();
    }
}

}  // namespace
}  // namespace TasksTesting
