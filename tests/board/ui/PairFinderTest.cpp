/*
 * Checks which two equal elements the pair finder picks on a board and when it makes them pulse.
 * The fixture gives the finder scale stages of its own, and a pulse is recognised by those stages
 * turning up in the tweener of an element's view; a test clears the stages to arm the next check.
 * The views come with `Show`, so the stages can be read only from then on.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "board/ui/panels/UIBoardPairFinder.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik::Testing {
namespace {

class PairFinderTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        finder = AddPart<UIBoardPairFinder>("Pairs");
        finder->pulseScaleAnim = {Engine::Vec3(1.2f), Engine::Vec3(1)};
    }
    std::vector<Engine::Vec3>& StagesOf(Int2 cell) {
        return view->ViewOf(Board().GetItem(cell).get())->GetNode().GetComponent<TweenScaleMulti>()->Stages;
    }
    bool Pulsed(Int2 cell) { return StagesOf(cell) == finder->pulseScaleAnim; }

    UIBoardPairFinder* finder = nullptr;
};

TEST_F(PairFinderTest, ThePairIsTheFirstGroupInColumnOrderWithAnUnlockedMemberAndANextLink) {
    struct Placed {
        const char* name;
        Int2 cell;
        bool enable = true;
    };
    struct Case {
        const char* what;
        std::vector<Placed> board;
        Int2 a, b;  // kNoCell: no pair
    };
    const Case cases[] = {
        {"nothing equal", {{"sprout", {0, 0}}, {"daisy", {1, 0}}}, kNoCell, kNoCell},
        {"the last link", {{"bouquet", {0, 0}}, {"bouquet", {1, 0}}}, kNoCell, kNoCell},
        {"both locked", {{"sprout", {0, 0}, false}, {"sprout", {1, 0}, false}}, kNoCell, kNoCell},
        {"locked first", {{"sprout", {0, 0}, false}, {"sprout", {1, 0}}}, {1, 0}, {0, 0}},
        // Column by column: (0, 2) comes before (1, 0).
        {"column order", {{"flour", {1, 0}}, {"daisy", {0, 2}}, {"flour", {2, 0}}, {"daisy", {3, 1}}}, {0, 2}, {3, 1}},
    };
    Show();
    // The finder stays open through the cases, so each pair has to follow from the board's
    // changes. In "locked first" the unlocked sprout at (1, 0) is A, although the locked one at
    // (0, 0) comes earlier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board().Clear();
        for (const Placed& placed : c.board) Board().Add(Make(placed.name, placed.enable), placed.cell);
        EXPECT_EQ(finder->ElementA(), Board().GetItem(c.a));
        EXPECT_EQ(finder->ElementB(), Board().GetItem(c.b));
    }
}

TEST_F(PairFinderTest, BothPulseThreeSecondsAfterTheLastChangeAndEveryThreeSecondsAfter) {
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("sprout"), {2, 1});
    Board().Add(Make("loaf"), {3, 2});
    Show();
    StagesOf({0, 0}).clear();
    RunFor(2.4);
    EXPECT_FALSE(Pulsed({0, 0}));
    // The removal starts the wait from zero: 2.8 s later it is still under three, and 0.4 s after
    // the move it stands at 3.2. The pulse came at 3.0, so 2.4 s more makes 2.6 since then, and
    // another 0.6 passes the next mark.
    Board().Remove(Int2{3, 2});  // a change waits anew
    RunFor(2.8);
    EXPECT_FALSE(Pulsed({0, 0}));
    Board().Move(Board().GetItem({2, 1}).get(), {1, 2});  // a move does not
    RunFor(0.4);
    EXPECT_TRUE(Pulsed({0, 0}));
    EXPECT_TRUE(Pulsed({1, 2}));
    StagesOf({0, 0}).clear();
    RunFor(2.4);
    EXPECT_FALSE(Pulsed({0, 0}));
    RunFor(0.6);
    EXPECT_TRUE(Pulsed({0, 0}));

    finder->GetNode().SetActive(false);
    StagesOf({0, 0}).clear();
    RunFor(4);
    EXPECT_FALSE(Pulsed({0, 0}));
}

}  // namespace
}  // namespace Dravik::Testing
