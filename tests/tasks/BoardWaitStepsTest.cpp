/*
 * Checks the steps that wait for something to happen on the inn's board, such as a full board, an
 * element added or removed, an opened bubble or a change of state, and the steps that set the
 * bubble spawner and the funnel. Lessons end in a Hold pause, and Done asks whether that pause has
 * been reached. Some steps finish inside the board call that triggers them, while others look once
 * a frame, so the calls to Frame are part of what is tested. Steps that make something free must
 * put the old price back when they end.
 */
#include <gtest/gtest.h>

#include "BoardStepsFixture.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/StateMergeElement.h"
#include "items/pricing/GamePricing.h"
#include "quests/stages/Tutorials.h"
#include "tasks/tutorial_steps/board/TutorialConditionOpenBubble.h"

namespace TasksTesting {
namespace {

using namespace Dravik;

// The waiting board steps on the inn's board (free cells at (0, 6), (1, 6), (0, 7), ...; the planter tool box at
// (1, 7)), with the tutorial registry ticking the steps that look once a frame.
class BoardWaitStepsTest : public BoardStepsFixture {
protected:
    // The base goes first because it sets up owner, the node that the tutorial registry is added
    // to.
    void SetUp() override {
        BoardStepsFixture::SetUp();
        owner->AddComponent<Tutorials>(true);
    }
    TutorialBase* Lesson(std::string_view steps) {
        return Sequence("[" + std::string(steps) + R"(, { "name": "Hold", "TutorialActionPause": {} }])");
    }
    // Unlike a helper that begins the lesson, this just looks, so it can be asked again after
    // every change. It is false when the lesson has no stage.
    static bool Done(TutorialBase& root) { return root.Stage() && root.Stage()->GetNode().Name() == "Hold"; }
    // TryFindFreeCell writes the cell it found into its argument. The loop ends because every pass
    // fills one free cell.
    void FillBoard() {
        Int2 cell;
        while (Board().TryFindFreeCell(cell)) Board().Add(Element("sprout")->GetElementCopy(), cell);
    }
    // Null when the cell is empty or holds an element of another kind.
    std::shared_ptr<BubbleElement> BubbleAt(Int2 cell) {
        return std::dynamic_pointer_cast<BubbleElement>(Board().GetItem(cell));
    }
    /// A bubble holding a sprout in the free cell (0, 6).
    std::shared_ptr<BubbleElement> AddBubble() {
        // Clears whatever stands on the cell, for example the sprout left by an earlier bubble
        // that was opened.
        Board().Remove(Int2{0, 6});
        auto bubble = std::make_shared<BubbleElement>(Element("bubble"), Element("sprout")->GetElementCopy(), 30);
        Board().Add(bubble, Int2{0, 6});
        // Read back from the board, so callers get the element that really stands there, or null
        // if it is not a bubble.
        return BubbleAt({0, 6});
    }
    // Works only while a StateMergeElement stands on (1, 7), as the result of the cast is
    // dereferenced directly.
    StateMergeElement& Planter() { return *dynamic_cast<StateMergeElement*>(Board().GetItem({1, 7}).get()); }
    // The argument is an index into the machine's states. Index 1 is the DelayState, as the test
    // of state changes shows, and going to 0 ends that delay.
    void PlanterTo(size_t state) { Planter().Machine()->SetState(Planter().Machine()->States()[state].get()); }
};

TEST_F(BoardWaitStepsTest, FullBoardWaitsForAFullBoardOrAFreeCell) {
    TutorialBase* full = Lesson(R"({ "name": "F", "TutorialConditionFullBoard": { "boardData": "inn" } })");
    full->Begin();
    Int2 last;
    // Stops one short of full: a board of 2 by 3 cells would be left with 5 elements. The
    // assertion inside ends the test if no free cell is found, which would otherwise loop for
    // good.
    while (Board().Count() < Board().Size().x * Board().Size().y - 1) {
        ASSERT_TRUE(Board().TryFindFreeCell(last));
        Board().Add(Element("sprout")->GetElementCopy(), last);
    }
    EXPECT_FALSE(Done(*full)) << "one cell is still free";
    FillBoard();
    EXPECT_TRUE(Done(*full));

    TutorialBase* free =
        Lesson(R"({ "name": "F", "TutorialConditionFullBoard": { "boardData": "inn", "invert": true } })");
    // The board is full at this point, so the inverted step has to wait.
    free->Begin();
    EXPECT_FALSE(Done(*free));
    // A bubble that opens takes its cell back at once: nothing was freed.
    Board().Remove(Int2{0, 6});
    auto bubble = AddBubble();
    // Buying puts the held sprout into the bubble's cell. The removal, the bubble and the purchase
    // all come before the next frame, so when the step looks again the board is full.
    bubble->BuyElement();
    Frame();
    EXPECT_FALSE(Done(*free)) << "an element replaced in its cell frees nothing";
    Board().Remove(Int2{0, 6});
    Frame();
    EXPECT_TRUE(Done(*free)) << "the removal is seen on the next frame, when the element no longer counts";
}

TEST_F(BoardWaitStepsTest, CollectionUpdatedFollowsItsMode) {
    // The three flags are the expected results for a lesson that is just begun, one that sees an
    // egg added and one that sees the wheat removed. A row that is done at once stays done, so its
    // other flags are true as well. With addOrExist and rose, neither event completes the step,
    // because the egg is not a rose.
    struct Case {
        const char* fields;
        bool atOnce;
        bool onAdd;
        bool onRemove;
    } cases[] = {
        {R"("updateMode": "add")", false, true, false},
        {R"("updateMode": "remove")", false, false, true},
        {R"("updateMode": "remove", "targetElement": "tulip")", false, false, false},
        {R"("updateMode": "addOrExist", "targetElement": "wheat")", true, true, true},
        {R"("updateMode": "addOrExist", "targetElement": "rose")", false, false, false},
        {R"("updateMode": "removeOrNotExist", "targetElement": "rose")", true, true, true},
        {R"("updateMode": "removeOrNotExist", "targetElement": "wheat")", false, false, true},
    };
    for (const Case& c : cases) {
        for (const int event : {0, 1, 2}) {
            // Puts a wheat back on (4, 6), which the removal event of an earlier pass has emptied.
            // It happens before Begin, so the step does not count it as an addition.
            Board().Remove(Int2{4, 6});
            Board().Add(Element("wheat")->GetElementCopy(), Int2{4, 6});
            TutorialBase* root = Lesson(std::string(R"({ "name": "C", "TutorialConditionMergeCollectionUpdated":
                { "collectionType": "Dravik::Board", )") +
                                        c.fields + " } }");
            root->Begin();
            if (event == 0) {
                EXPECT_EQ(Done(*root), c.atOnce) << c.fields;
            }
            if (event == 1) {
                Board().Add(Element("egg")->GetElementCopy(), Int2{0, 6});
                EXPECT_EQ(Done(*root), c.onAdd) << c.fields << " after an addition";
                // Frees (0, 6) for the next addition. The result has been checked by then, so this
                // removal no longer matters to the lesson.
                Board().Remove(Int2{0, 6});
            }
            if (event == 2) {
                Board().Remove(Int2{4, 6});
                EXPECT_EQ(Done(*root), c.onRemove) << c.fields << " after a removal";
            }
            root->Stop();
        }
    }
    // The funnel, not the board: an addition to the board is not seen.
    TutorialBase* funnel =
        Lesson(R"({ "name": "C", "TutorialConditionMergeCollectionUpdated": { "collectionType": "Dravik::Funnel" } })");
    funnel->Begin();
    Board().Add(Element("egg")->GetElementCopy(), Int2{0, 6});
    EXPECT_FALSE(Done(*funnel));
    inn->Funnel()->Add(Element("egg")->GetElementCopy());
    EXPECT_TRUE(Done(*funnel));
}

TEST_F(BoardWaitStepsTest, OpenBubbleWaitsForThePurchaseOrTheTimer) {
    OpenInn();
    auto bubble = AddBubble();
    TutorialBase* bought = Lesson(R"({ "name": "B", "TutorialConditionOpenBubble": {} })");
    TutorialBase* timed = Lesson(R"({ "name": "B", "TutorialConditionOpenBubble": { "byTimer": true } })");
    // Both lessons wait on the same bubble, so one purchase shows that the first reacts and the
    // second does not.
    bought->Begin();
    timed->Begin();
    bubble->BuyElement();
    EXPECT_TRUE(Done(*bought));
    EXPECT_FALSE(Done(*timed)) << "a purchase is not the timer";

    // The first bubble has been opened, so the timer needs a new one.
    bubble = AddBubble();
    TutorialBase* again = Lesson(R"({ "name": "B", "TutorialConditionOpenBubble": {} })");
    again->Begin();
    // This lesson began with the first bubble on the board, and starting it again lets it take up
    // the new one.
    timed->Stop();
    timed->Begin();
    // The end of the timer is raised directly, so the test need not wait for it to run out.
    bubble->DelayTimer().OnTimerEnd().Raise();
    EXPECT_TRUE(Done(*timed));
    EXPECT_FALSE(Done(*again)) << "the timer is not a purchase";
}

TEST_F(BoardWaitStepsTest, AFreeBubbleGetsItsPriceBackAfterEveryRun) {
    OpenInn();
    auto bubble = AddBubble();
    // A value other than 0, so that a price which is put back can be told from one that is still
    // free.
    bubble->PriceCoef = 1.5;
    TutorialBase* root = Lesson(R"({ "name": "B", "TutorialConditionOpenBubble": { "freeSpeedup": true } })");
    auto* step = Step<TutorialConditionOpenBubble>(*root, "B");
    // The second run uses the same step object. It would fail if the first had left the
    // coefficient at 0, or if targetElements kept its old entry and grew to 2.
    for (int run = 0; run < 2; ++run) {
        root->Begin();
        EXPECT_EQ(bubble->PriceCoef, 0) << run;
        EXPECT_EQ(step->targetElements.size(), 1u) << run;
        root->Stop();
        EXPECT_EQ(bubble->PriceCoef, 1.5) << run;
    }
}

TEST_F(BoardWaitStepsTest, StateChangedWaitsForATargetToEnterTheState) {
    OpenInn();
    const std::string select =
        R"({ "name": "Box", "TutorialActionSelectMergeElement": { "elementPosition": [1, 7] } },)";
    TutorialBase* delay =
        Lesson(select + R"({ "name": "S", "TutorialConditionChangeElementState": { "state": "Dravik::DelayState" } })");
    TutorialBase* box = Lesson(
        select + R"({ "name": "S", "TutorialConditionChangeElementState": { "state": "Dravik::ToolBoxState" } })");
    TutorialBase* none =
        Lesson(R"({ "name": "S", "TutorialConditionChangeElementState": { "state": "Dravik::DelayState" } })");
    // The lessons run side by side, so the later change of the planter is seen by the one still
    // waiting, delay. The lesson without a selecting step has no targets and finishes at once.
    for (TutorialBase* root : {delay, box, none}) root->Begin();
    EXPECT_FALSE(Done(*delay));
    EXPECT_TRUE(Done(*box)) << "the planter is a tool box already";
    EXPECT_TRUE(Done(*none)) << "no targets to wait on";
    PlanterTo(1);
    EXPECT_TRUE(Done(*delay));
}

TEST_F(BoardWaitStepsTest, WaitSpeedUpWatchesTheSelectedElementAndMakesSpeedUpsFree) {
    OpenInn();
    PlanterTo(1);
    // Taken before the lesson begins, because the step makes this same price 0 while it waits.
    const double price = GamePricing::SpeedUpPrice(600);
    TutorialBase* root = Lesson(R"({ "name": "W", "TutorialConditionWaitSpeedUp": { "freeSpeedup": true } })");
    root->Begin();
    EXPECT_EQ(GamePricing::SpeedUpPrice(600), 0);
    Board().SelectedElement(Board().GetItem({2, 6}));
    // The planter leaves its delay while a sprout is selected, which must not count as the awaited
    // speed-up.
    PlanterTo(0);
    EXPECT_FALSE(Done(*root)) << "the planter was not selected";
    // Puts the planter back into its delay before it is selected, so that the next change is again
    // an end of the delay.
    PlanterTo(1);
    Board().SelectedElement(Board().GetItem({1, 7}));
    PlanterTo(0);
    EXPECT_TRUE(Done(*root));
    // The price returns when the step completes; the lesson has not been stopped.
    EXPECT_EQ(GamePricing::SpeedUpPrice(600), price);
}

TEST_F(BoardWaitStepsTest, StepsOnTheShownBoardEndWithAnErrorWhileTheWindowShowsNone) {
    // The merge window is registered but shows no board yet: each step says so rather than hold the lesson.
    for (const char* kind :
         {"TutorialConditionElementSelected", "TutorialConditionWaitSpeedUp", "TutorialConditionOpenBubble"}) {
        // Cleared for each kind, so that the count of one error refers to this step alone.
        errors.clear();
        TutorialBase* root = Lesson(std::string(R"({ "name": "S", ")") + kind + R"(": {} })");
        root->Begin();
        EXPECT_TRUE(Done(*root)) << kind;
        ASSERT_EQ(errors.size(), 1u) << kind;
        EXPECT_NE(errors[0].find("the merge window shows no board"), std::string::npos) << kind << ": " << errors[0];
    }
}

TEST_F(BoardWaitStepsTest, SpawnerAndFunnelSteps) {
    OpenInn();
    // With isActive left out the step switches the spawner off. The second lesson sets it to true,
    // so both directions are seen.
    TutorialBase* off =
        Lesson(R"({ "name": "Off", "TutorialActionSetBubbleSpawnerActivity": { "boardData": "inn" } })");
    off->Begin();
    EXPECT_FALSE(inn->BubbleSpawner()->spawnerEnable);
    TutorialBase* on = Lesson(
        R"({ "name": "On", "TutorialActionSetBubbleSpawnerActivity": { "boardData": "inn", "isActive": true } })");
    on->Begin();
    EXPECT_TRUE(inn->BubbleSpawner()->spawnerEnable);

    for (const char* name : {"egg", "wheat", "rose", "tulip"}) inn->Funnel()->Add(Element(name)->GetElementCopy());
    TutorialBase* first = Lesson(
        R"({ "name": "First", "TutorialActionSetFirstInFunnel": { "boardData": "inn", "elementData": "rose" } })");
    first->Begin();
    std::vector<std::string> order;
    for (const ElementPtr& element : inn->Funnel()->Elements()) order.push_back(element->Data()->Name());
    // The rose moves from third place to the front, and the others keep their order behind it. The
    // comparison takes in the whole funnel, so it also relies on the funnel being empty before the
    // four additions.
    EXPECT_EQ(order, (std::vector<std::string>{"rose", "egg", "wheat", "tulip"}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace TasksTesting
