/*
 * Tests how the different kinds of elements behave on a board over time: tool boxes, delays,
 * boosters, boxes, bubbles, ovens and converters. Tests place elements, tap or drop on them, then
 * skip the clock and run frames, because an element notices passed time when frames run. Box and
 * Delay look into the state machine and give null when it is in another kind of state, which is
 * how tests tell a ready tool box from a recharging one. Reload sends an element through its saved
 * record, so restarts can be tested without restarting.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/model/MergeTools.h"
#include "board/model/SerializeTools.h"
#include "board/model/elements/BoosterElements.h"
#include "board/model/elements/ConverterElements.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/ToolBoxState.h"

namespace Dravik::Testing {
namespace {

class ElementKindsTest : public BoardFixture {
protected:
    // These events are static, and the listeners capture locals of a test that has ended, so they
    // must not outlive it.
    void TearDown() override {
        ToolBoxState::OnTapAccept.RemoveAll(Engine::Key("test"));
        ToolBoxState::OnTapDecline.RemoveAll(Engine::Key("test"));
        DelayState::OnSpeedUp.RemoveAll(Engine::Key("test"));
        BoardFixture::TearDown();
    }
    // Gives null when the current state is of another kind. The element itself must be a
    // StateMergeElement, as the cast to a reference throws otherwise.
    static ToolBoxState* Box(const ElementPtr& element) {
        return dynamic_cast<ToolBoxState*>(dynamic_cast<StateMergeElement&>(*element).Machine()->CurrentState());
    }
    static DelayState* Delay(const ElementPtr& element) {
        return dynamic_cast<DelayState*>(dynamic_cast<StateMergeElement&>(*element).Machine()->CurrentState());
    }
    /// Saves the element's record and loads it as a new element, as a restart does.
    ElementPtr Reload(const ElementPtr& element) {
        std::optional<JsonObject> saved = SerializeTools::SerializeIElement(element.get());
        return SerializeTools::DeserializeIElement(&*saved);
    }
};

TEST_F(ElementKindsTest, AToolBoxDropsNextToItselfThenRechargesAndStartsAfresh) {
    auto board = MakeBoard({4, 4});
    ElementPtr toolbox = Make("toolbox");
    board->Add(toolbox, {1, 1});
    int accepted = 0;
    ToolBoxState::OnTapAccept.Add(Engine::Key("test"), [&] { ++accepted; });
    // The forced element applies to the next drop alone: it is cleared once used, and the second
    // tap drops by chance again.
    Box(toolbox)->ForceElementData(Element("flour"));
    toolbox->Tap();
    // The forced row drops locked flour below the box; chance then only picks sprouts below the player's level.
    ASSERT_NE(board->GetItem({1, 2}), nullptr);
    EXPECT_EQ(board->GetItem({1, 2})->Data(), Element("flour"));
    EXPECT_FALSE(board->GetItem({1, 2})->IsEnable());
    EXPECT_EQ(Box(toolbox)->ForceElementData(), nullptr);
    toolbox->Tap();
    EXPECT_EQ(board->GetItem({0, 2})->Data(), Element("sprout"));
    // The count is of taps used, not of taps left. It reaches 2 here, and the third tap uses up
    // the box and starts the recharge.
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 2);

    ElementPtr restored = Reload(toolbox);
    auto again = MakeBoard({4, 4});
    again->Add(restored, {0, 0});
    // The number of used taps is part of the saved record, so a restart does not refill the box.
    EXPECT_EQ(Box(restored)->CurrentCount(), 2);

    toolbox->Tap();
    // The three taps that dropped something were accepted; the tap during the recharge below adds
    // no drop, so the board holds the box and three drops.
    EXPECT_EQ(accepted, 3);
    ASSERT_NE(Delay(toolbox), nullptr);
    EXPECT_TRUE(Delay(toolbox)->DelayTimer().IsWork());
    toolbox->Tap();  // recharging: a tap does nothing
    EXPECT_EQ(board->Count(), 4);
    clock.Skip(100);
    Frames(3);
    ASSERT_NE(Box(toolbox), nullptr);
    // After the recharge the box is back in its tapping state with no taps used.
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 0);
}

TEST_F(ElementKindsTest, ARecoverableToolBoxRegainsTapsWhilePlayingAndWhileAway) {
    auto board = MakeBoard({4, 4});
    ElementPtr toolbox = Make("toolbox");
    board->Add(toolbox, {0, 0});
    Frames(12);
    toolbox->Tap();
    toolbox->Tap();
    ASSERT_EQ(Box(toolbox)->CurrentCount(), 2);
    RunFor(61);
    // Regaining a tap lowers the count of used taps, here from 2 to 1.
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 1);  // one interval of play
    // The record is taken with one tap used, before the next tap and before the ten minutes pass.
    // The copy loaded from it later must make up for that time by itself.
    std::optional<JsonObject> saved = SerializeTools::SerializeIElement(toolbox.get());
    toolbox->Tap();
    clock.Skip(600);
    Frames(12);
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 0);  // ten minutes without frames

    // The time the game was closed counts while loading.
    ElementPtr restored = SerializeTools::DeserializeIElement(&*saved);
    auto again = MakeBoard({4, 4});
    again->Add(restored, {0, 0});
    EXPECT_EQ(Box(restored)->CurrentCount(), 0);
}

TEST_F(ElementKindsTest, AToolBoxThatCannotBePaidOrPlacedDropsNothing) {
    auto* state = dynamic_cast<ToolBoxState*>(
        dynamic_cast<StateMergeElement&>(*Element("toolbox")->ElementTemplate()).Machine()->States()[0].get());
    // The price is set on the shared template before Make, so the box made below carries it.
    state->price = {Item(0, 1)};
    // Two cells leave room for the box and one drop, so a single loaf is enough to fill the board.
    auto board = MakeBoard({2, 1});
    ElementPtr toolbox = Make("toolbox");
    board->Add(toolbox, {0, 0});
    int declined = 0;
    ToolBoxState::OnTapDecline.Add(Engine::Key("test"), [&] { ++declined; });
    toolbox->Tap();  // no player can pay
    EXPECT_EQ(declined, 1);
    board->Add(Make("loaf"), {1, 0});
    toolbox->Tap();  // a full board is tested before the price
    // The refused tap on a full board raises no decline, so the number stays at 1 from the unpaid
    // tap.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 0);
    // The template is shared, so the price must come off again. A check that returns early above
    // this line would leave it in place.
    state->price.clear();
}

TEST_F(ElementKindsTest, ADelayEndsOnTimeIsSpedUpOnceAndCountsTheTimeAway) {
    auto board = MakeBoard({4, 4});
    ElementPtr toolbox = Make("toolbox");
    board->Add(toolbox, {0, 0});
    auto* first = Box(toolbox);
    // With two taps already used, the next tap is the third and starts the recharge at once.
    first->ForceSetCurrentCount(2);
    toolbox->Tap();
    DelayState* delay = Delay(toolbox);
    ASSERT_NE(delay, nullptr);
    std::vector<int32_t> speedUps;
    DelayState::OnSpeedUp.Add(Engine::Key("test"), [&](IElement*, int32_t seconds) { speedUps.push_back(seconds); });

    clock.Skip(30);
    Frames(3);
    ElementPtr booster = Make("booster");
    board->Add(booster, {3, 3});
    booster->Tap();  // 100 - 60: the end is 10 s away
    EXPECT_EQ(delay->DelayTimer().Duration(), 40);
    // 30 + 9 = 39 seconds is short of the 40 that are left of the recharge, so the delay still
    // runs; two more make 41 and end it.
    clock.Skip(9);
    Frames(3);
    EXPECT_EQ(Delay(toolbox), delay);
    clock.Skip(2);
    Frames(3);
    // The machine goes back to the same state object it left, and the pointer to the delay stays
    // good for the second recharge as well.
    EXPECT_EQ(Box(toolbox), first);
    EXPECT_EQ(speedUps, std::vector<int32_t>{60});

    // The next recharge lasts as designed; paused it does not count the time away.
    first->ForceSetCurrentCount(2);
    toolbox->Tap();
    clock.Skip(30);
    Frames(3);
    // The booster's cut of 60 seconds applied to the earlier recharge alone; this one is back at
    // 100.
    EXPECT_EQ(delay->DelayTimer().Duration(), 100);
    const int64_t passed = delay->DelayTimer().PassTimeNow();
    EXPECT_GE(passed, 30);
    board->Remove(toolbox.get());
    ElementPtr restored = Reload(toolbox);
    // The copy is loaded before this day passes and placed after it, yet its passed time must be
    // that of the save. Counting the day would have ended the 100 second recharge.
    clock.Skip(24 * 3600);
    board->Add(restored, {0, 0});
    DelayState* resumed = Delay(restored);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->DelayTimer().PassTimeNow(), passed);
    resumed->DelayTimer().Pause();
    // Pausing twice must give the same time as pausing once, with nothing added or lost.
    resumed->DelayTimer().Pause();
    EXPECT_EQ(resumed->DelayTimer().PassTimeNow(), passed);
}

TEST_F(ElementKindsTest, ABoxOpensOnAMergeBesideItAndABubbleTurnsIntoACoin) {
    auto board = MakeBoard({3, 3});
    // One box lies straight above the merge at (1,1) and the other diagonally to it. Only the
    // first may open, as a merge reaches the cells that share a side with it.
    auto box = std::make_shared<BoxElement>(Element("box"), Make("loaf"));
    auto diagonal = std::make_shared<BoxElement>(Element("box"), Make("flour"));
    board->Add(box, {1, 0});
    board->Add(diagonal, {0, 0});
    EXPECT_FALSE(box->CanMove());
    // A closed box can be neither dragged nor used as a merge target.
    EXPECT_FALSE(box->CanDrop(Make("sprout").get()));
    ElementPtr target = Make("sprout"), dragged = Make("sprout");
    board->Add(target, {1, 1});
    board->Add(dragged, {2, 2});
    target->OnDrop(dragged.get());
    // The box has been replaced in its cell by the loaf it held.
    EXPECT_EQ(board->GetItem({1, 0})->Data(), Element("loaf"));
    EXPECT_EQ(board->GetItem({0, 0}), diagonal);

    auto bubble = std::make_shared<BubbleElement>(Element("bubble"), Make("sprout"), 30);
    bubble->_coinData = "coin";
    board->Add(bubble, {2, 0});
    EXPECT_TRUE(bubble->CanMove());
    EXPECT_EQ(bubble->UnlockPrice().Count(), 3);
    // A price that works out at 0 must stay 0 and not fall back to the earlier 3.
    bubble->unlockPriceCount = Expression("BP*PC");
    bubble->PriceCoef = 0;
    EXPECT_EQ(bubble->UnlockPrice().Count(), 0);
    clock.Skip(20);
    Frames(3);
    board->Remove(bubble.get());
    board->Add(bubble, {2, 0});  // put back: its full time again
    clock.Skip(20);
    Frames(3);
    // 40 seconds have passed since the bubble was first placed, more than its 30, but just 20
    // since it was put back, so it still stands.
    EXPECT_EQ(board->GetItem({2, 0}), bubble);
    // 20 + 11 = 31 seconds since it was put back, which is past its 30.
    clock.Skip(11);
    Frames(3);
    EXPECT_EQ(board->GetItem({2, 0})->Data(), Element("coin"));

    // A coin the player's storage refuses stays on the board.
    board->GetItem({2, 0})->Tap();
    EXPECT_EQ(board->GetItem({2, 0})->Data(), Element("coin"));
}

TEST_F(ElementKindsTest, AnOvenTakesWhatItNeedsKeepsItOverARestartAndThenLeaves) {
    auto board = MakeBoard({4, 4});
    ElementPtr oven = Make("oven");
    board->Add(oven, {0, 0});
    // The oven takes two flours and one loaf. The third flour serves to show that it refuses more
    // than it needs.
    ElementPtr flour1 = Make("flour"), flour2 = Make("flour"), flour3 = Make("flour"), loaf = Make("loaf");
    board->Add(flour1, {1, 0});
    board->Add(flour2, {2, 0});
    board->Add(flour3, {3, 0});
    board->Add(loaf, {0, 1});
    ASSERT_TRUE(oven->CanDrop(flour1.get()));
    oven->OnDrop(flour1.get());
    oven->OnDrop(flour2.get());
    EXPECT_FALSE(oven->CanDrop(flour3.get()));
    EXPECT_FALSE(oven->CanDrop(Make("sprout").get()));
    EXPECT_TRUE(oven->CanDrop(Make("oven").get()));  // its own kind is accepted; without a chain it does nothing
    oven->OnDrop(Make("oven").get());

    board->Remove(oven.get());
    ElementPtr restored = Reload(oven);
    board->Add(restored, {0, 0});
    // The two flours taken before the save still count after loading, so a third is refused as
    // before.
    EXPECT_FALSE(restored->CanDrop(flour3.get()));
    std::vector<IElement*> removed;
    RemoveFromBoardState::OnRemove.Add(Engine::Key("test"), [&](IElement* e) { removed.push_back(e); });
    // The loaf is the last thing missing, so the oven takes it and leaves the board in the same
    // call.
    restored->OnDrop(loaf.get());
    EXPECT_EQ(removed, std::vector<IElement*>{restored.get()});
    EXPECT_FALSE(board->Contains(restored.get()));
    EXPECT_EQ(board->Count(), 1);  // the third flour
    // The listener holds a vector local to this test, and TearDown does not remove it, so it has
    // to go here.
    RemoveFromBoardState::OnRemove.RemoveAll(Engine::Key("test"));
}

TEST_F(ElementKindsTest, ASavedStateBeyondTheListStartsFromTheFirst) {
    // The saved state index 7 lies beyond the tool box's list of states. The box must start from
    // its first state, and the saved count of 2 is dropped with it, leaving 0.
    std::optional<JsonObject> saved =
        JsonObject::FromJson(R"({"id": 8, "data": {"act": true, "st": {"cs": 7, "d": {"count": 2}}}})");
    ElementPtr toolbox = SerializeTools::DeserializeIElement(&*saved);
    auto board = MakeBoard({2, 2});
    board->Add(toolbox, {0, 0});
    ASSERT_NE(Box(toolbox), nullptr);
    EXPECT_EQ(Box(toolbox)->CurrentCount(), 0);
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

// Gives the converter tests a suite name of their own while keeping the helpers and the cleanup of
// the base fixture.
class ConverterTest : public ElementKindsTest {};

TEST_F(ConverterTest, AConverterStaysWhenItIsLockedOrItsItemIsRefused) {
    auto board = MakeBoard({3, 1});
    ElementPtr locked = Make("jar");
    ElementPtr refused = Make("jar");
    board->Add(locked, {0, 0});
    board->Add(refused, {1, 0});
    // Locked after it was placed but before any frame runs, so the jar has had no chance to
    // convert.
    locked->IsEnable(false);
    RunFor(1);
    // Without a player no storage takes the coins, so neither may leave the board.
    EXPECT_TRUE(board->Contains(locked.get()));
    EXPECT_TRUE(board->Contains(refused.get()));
    ElementPtr merged = Make("jar");
    board->Add(merged, {2, 0});
    // Taken off before a frame runs, this jar must neither convert nor come back, which leaves the
    // other two on the board.
    board->Remove(merged.get());
    RunFor(1);
    EXPECT_EQ(board->Count(), 2);
}

}  // namespace
}  // namespace Dravik::Testing
