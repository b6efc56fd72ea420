/*
 * Tests the board model on small boards: finding free cells, moving, swapping, selecting,
 * unlocking, merging, and rebuilding from presets and saves. Record writes the board's events and
 * the static merge events as lines of one text, so a single comparison checks both which events
 * were raised and in what order. Tests call it after the setup, which keeps the placing of the
 * first elements out of the log. TearDown removes the static listeners, since they capture the
 * fixture.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/model/MergeTools.h"
#include "board/model/elements/AbstractElementDecorator.h"

namespace Dravik::Testing {
namespace {

class BoardTest : public BoardFixture {
protected:
    // The merge events are static and their listeners hold this fixture, so they must be gone
    // before it is destroyed.
    void TearDown() override {
        MergeTools::OnMerge.RemoveAll(Engine::Key("test"));
        MergeTools::OnDropAdded.RemoveAll(Engine::Key("test"));
        BoardFixture::TearDown();
    }
    /// Records every event of the board as one line.
    void Record(Board& board) {
        board.OnElementAdded().Add(Engine::Key("test"), [this](const ElementPtr& e) { Note("added", e); });
        board.OnElementRemoved().Add(Engine::Key("test"), [this](const ElementPtr& e) { Note("removed", e); });
        board.OnElementSelected().Add(Engine::Key("test"), [this](const ElementPtr& e) { Note("selected", e); });
        board.OnElementMoved().Add(Engine::Key("test"), [this](const ElementPtr& e, Int2 from, Int2 to) {
            Note(fmt::format("moved {},{}>{},{}", from.x, from.y, to.x, to.y), e);
        });
        // These two events belong to MergeTools and not to the given board, so they would also log
        // merges made on another board.
        MergeTools::OnMerge.Add(Engine::Key("test"), [this](IBoard*, const ElementPtr& e) { Note("merge", e); });
        MergeTools::OnDropAdded.Add(Engine::Key("test"),
                                    [this](const ElementPtr&, const ElementPtr& e) { Note("drop", e); });
    }
    // A null element is logged as "none", which is how a cleared selection appears.
    void Note(const std::string& what, const ElementPtr& element) {
        log += what + " " + (element ? element->Data()->Name() : "none") + "\n";
    }
    /// Fills every cell except those listed.
    void FillExcept(Board& board, std::vector<Int2> free) {
        for (int32_t x = 0; x < board.Size().x; ++x) {
            for (int32_t y = 0; y < board.Size().y; ++y) {
                // Each cell gets a loaf of its own, as an element can stand in just one place.
                if (std::find(free.begin(), free.end(), Int2(x, y)) == free.end()) board.Add(Make("loaf"), {x, y});
            }
        }
    }

    std::string log;
};

TEST_F(BoardTest, FreeCellsComeInReadingOrderAndInRingsAroundAPoint) {
    auto board = MakeBoard({5, 4});
    Int2 cell;
    ASSERT_TRUE(board->TryFindFreeCell(cell));
    EXPECT_EQ(cell, Int2(0, 0));
    // With row 0 filled from x = 0 to 4, the search goes on at the start of the next row, (0,1).
    for (int32_t x = 0; x < 5; ++x) board->Add(Make("loaf"), {x, 0});
    ASSERT_TRUE(board->TryFindFreeCell(cell));
    EXPECT_EQ(cell, Int2(0, 1));

    struct Case {
        std::vector<Int2> free;
        Int2 expected;
    };
    const Int2 p(2, 1);
    // The point itself comes first, then the cells one step away, then those two steps away.
    // Within a ring the order decides: (2,2) straight below beats (3,0) on the diagonal, and (1,3)
    // beats (4,1), although both lie in the second ring.
    for (const Case& c : {Case{{{2, 1}}, {2, 1}}, Case{{{2, 2}, {3, 0}}, {2, 2}}, Case{{{3, 0}}, {3, 0}},
                          Case{{{1, 3}, {4, 1}}, {1, 3}}}) {
        auto full = MakeBoard({5, 4});
        FillExcept(*full, c.free);
        ASSERT_TRUE(full->TryFindFreeCellNearPoint(cell, p));
        EXPECT_EQ(cell, c.expected);
    }
    auto full = MakeBoard({2, 2});
    FillExcept(*full, {});
    EXPECT_FALSE(full->TryFindFreeCellNearPoint(cell, {0, 0}));
    // A failed search overwrites the caller's cell with kNoCell, so a cell found earlier cannot be
    // taken for a result.
    EXPECT_EQ(cell, kNoCell);
    Record(*full);
    // With no cell free, AddFromPoint places nothing and raises no event.
    full->AddFromPoint(Make("sprout"), full->GetItem({0, 0}).get());
    EXPECT_EQ(log, "");
}

TEST_F(BoardTest, MovesAndSwapsRefuseLockedElementsAndTakenCells) {
    auto board = MakeBoard({3, 3});
    board->Add(Make("sprout"), {0, 0});
    board->Add(Make("daisy"), {1, 0});
    board->Add(Make("flour", false), {2, 0});
    Record(*board);
    // Four refusals in turn: a taken target cell, a locked element, a swap with a locked partner,
    // and an element that is not on the board. None of them may raise an event.
    EXPECT_FALSE(board->Move(board->GetItem({0, 0}).get(), {1, 0}));
    EXPECT_FALSE(board->Move(board->GetItem({2, 0}).get(), {2, 2}));
    EXPECT_FALSE(board->Swap(board->GetItem({0, 0}).get(), board->GetItem({2, 0}).get()));
    EXPECT_FALSE(board->Move(Make("sprout").get(), {2, 2}));
    EXPECT_EQ(log, "");
    EXPECT_TRUE(board->Move(board->GetItem({0, 0}).get(), {0, 2}));
    EXPECT_TRUE(board->Swap(board->GetItem({0, 2}).get(), board->GetItem({1, 0}).get()));
    // A swap raises two move events, first for the second argument: daisy goes from (1,0) to
    // (0,2), then sprout from (0,2) to (1,0).
    EXPECT_EQ(log, "moved 0,0>0,2 sprout\nmoved 1,0>0,2 daisy\nmoved 0,2>1,0 sprout\n");
    EXPECT_EQ(board->GetItem({1, 0})->Data(), Element("sprout"));
    EXPECT_EQ(board->Count(), 3);
}

TEST_F(BoardTest, PlacingHandsOutTheFirstChainAndRemovingClearsTheSelectionFirst) {
    auto board = MakeBoard({3, 3});
    ElementPtr sprout = Make("sprout");
    board->Add(sprout, {1, 1});
    EXPECT_TRUE(sprout->IsActivate());
    EXPECT_EQ(sprout->Recipe(), (*MergeRecipeDatabase::Instance())["garden"]->Recipe());
    EXPECT_TRUE(board->ElementWasCreated(Element("sprout")));
    EXPECT_FALSE(board->ElementWasCreated(Element("daisy")));

    board->SelectedElement(sprout);
    Record(*board);
    // The sprout was selected before recording began, so this second selection of the same element
    // must add no line.
    board->SelectedElement(sprout);
    bool activeWhileRemoved = false;
    int countWhileRemoved = 0;
    // This listener shares its key with the one from Record, and both run. It looks at the board
    // from inside the event.
    board->OnElementRemoved().Add(Engine::Key("test"), [&](const ElementPtr& e) {
        activeWhileRemoved = e->IsActivate();
        countWhileRemoved = board->Count();
    });
    EXPECT_TRUE(board->Remove(sprout.get()));
    EXPECT_EQ(log, "selected none\nremoved sprout\n");
    // Listeners still see the element active and counted; it is deactivated afterwards. It keeps
    // its recipe and its board even then.
    EXPECT_TRUE(activeWhileRemoved);
    EXPECT_EQ(countWhileRemoved, 1);
    EXPECT_FALSE(sprout->IsActivate());
    EXPECT_NE(sprout->Recipe(), nullptr);
    EXPECT_EQ(sprout->Board(), board.get());
    // The cell is now empty, and (7,7) lies outside the 3 by 3 board; both are refused without
    // harm.
    EXPECT_FALSE(board->Remove(Int2(1, 1)));
    EXPECT_FALSE(board->Remove(Int2(7, 7)));
}

TEST_F(BoardTest, UnlockingRaisesOnlyForALockedElementOnThisBoard) {
    auto board = MakeBoard({2, 2});
    auto other = MakeBoard({2, 2});
    ElementPtr locked = Make("sprout", false);
    ElementPtr elsewhere = Make("sprout", false);
    board->Add(locked, {0, 0});
    other->Add(elsewhere, {0, 0});
    int enabled = 0;
    board->OnElementEnabled().Add(Engine::Key("test"), [&](const ElementPtr&) { ++enabled; });
    // An element of another board is ignored, and unlocking the same element twice raises the
    // event once, so the three calls count as 1.
    board->EnableElement(elsewhere.get());
    board->EnableElement(locked.get());
    board->EnableElement(locked.get());
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(locked->IsEnable());
    EXPECT_FALSE(elsewhere->IsEnable());
}

TEST_F(BoardTest, AMergeReplacesTheTargetAndPlacesItsDropsAroundTheResult) {
    auto board = MakeBoard({3, 3});
    ElementPtr target = Make("daisy"), dragged = Make("daisy");
    board->Add(target, {1, 1});
    board->Add(dragged, {1, 0});
    board->SelectedElement(dragged);
    Record(*board);
    ASSERT_TRUE(target->CanDrop(dragged.get()));
    target->OnDrop(dragged.get());
    // The selection is cleared before the dragged element goes, both daisies leave before the
    // bouquet takes the target's cell, and the merge event comes before the drops. Each drop is on
    // the board by the time its own event is raised.
    EXPECT_EQ(log,
              "selected none\nremoved daisy\nremoved daisy\nadded bouquet\nmerge bouquet\n"
              "added sprout\ndrop sprout\nadded sprout\ndrop sprout\n");
    EXPECT_EQ(board->GetItem({1, 1})->Data(), Element("bouquet"));
    // The first drop takes the cell below the result, the second the one below and left of it.
    EXPECT_EQ(board->GetItem({1, 2})->Data(), Element("sprout"));
    EXPECT_EQ(board->GetItem({0, 2})->Data(), Element("sprout"));
    // Two daisies became one bouquet and two sprouts, which makes 3.
    EXPECT_EQ(board->Count(), 3);
    EXPECT_EQ(board->SelectedElement(), nullptr);
    EXPECT_FALSE(target->IsActivate());
    EXPECT_FALSE(dragged->IsActivate());

    ElementPtr top = Make("bouquet");
    board->Add(top, {2, 2});
    // Two bouquets do not accept each other, so the chain stops there.
    EXPECT_FALSE(board->GetItem({1, 1})->CanDrop(top.get()));
}

TEST_F(BoardTest, PresetsAndSavesRebuildTheSameBoard) {
    // Three of the five presets are placed. The second one for (2,0) finds the cell taken, and
    // (9,9) is off the board; both are skipped.
    std::vector<PresetElement> presets{{{0, 0}, Element("sprout"), nullptr, true},
                                       {{1, 0}, Element("daisy"), nullptr, false},
                                       {{2, 0}, Element("loaf"), Element("crate"), true},
                                       {{2, 0}, Element("flour"), nullptr, true},
                                       {{9, 9}, Element("flour"), nullptr, true}};
    auto board = MakeBoard({3, 2}, presets);
    EXPECT_EQ(board->Count(), 3);
    auto* crate = dynamic_cast<AbstractElementDecorator*>(board->GetItem({2, 0}).get());
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(crate->ParentElement(), nullptr);
    // The crate stands in the cell and holds the loaf inside it, and the held loaf stays inactive
    // while it is wrapped.
    EXPECT_EQ(crate->ParentElement()->Data(), Element("loaf"));
    EXPECT_FALSE(crate->ParentElement()->IsActivate());

    const std::optional<JsonObject> record = board->Serialize();
    const std::string saved = record->ToJson();
    auto again = MakeBoard({3, 2});
    // An element from before the load, which must be removed with its event and be forgotten as
    // created.
    again->Add(Make("bouquet"), {1, 1});
    Record(*again);
    again->Deserialize(&*record);
    EXPECT_EQ(again->Serialize()->ToJson(), saved);
    EXPECT_FALSE(again->GetItem({1, 0})->IsEnable());
    EXPECT_FALSE(again->ElementWasCreated(Element("bouquet")));
    EXPECT_EQ(log.substr(0, log.find('\n')), "removed bouquet");

    // Of the four records just the first is placed, at (0,1). The second wants the same cell, the
    // third lies outside the 3 by 2 board, and the last has no posY and an unknown id. Elements of
    // the earlier load are gone, so the count is 1.
    std::optional<JsonObject> twice = JsonObject::FromJson(R"({"board": [
        {"posX": 0, "posY": 1, "elem": {"id": 1, "data": {"act": true}}},
        {"posX": 0, "posY": 1, "elem": {"id": 4, "data": {"act": true}}},
        {"posX": 5, "posY": 0, "elem": {"id": 4, "data": {"act": true}}},
        {"posX": 1, "elem": {"id": 99}}]})");
    again->Deserialize(&*twice);
    EXPECT_EQ(again->Count(), 1);
    EXPECT_EQ(again->GetItem({0, 1})->Data(), Element("sprout"));
}

}  // namespace
}  // namespace Dravik::Testing
