// The delivery pot's window from the shipped prefab, over the shipped player's pot.
#include <gtest/gtest.h>

#include <memory>

#include "../windows/HudFixture.h"
#include "board/model/MergeContext.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "features/delivery_pot/EntityQueuedInstantDelivery.h"
#include "features/delivery_pot/ui/PotViews.h"
#include "features/delivery_pot/ui/UIPot.h"
#include "features/repair/ComponentRepairable.h"
#include "tasks/orders/TaskData.h"

namespace Dravik {
namespace {

using Sw = PotSwitcher;

/// A repaired pot of the town's definition and the shipped pot window under an interface root.
class DeliveryPotWindowTest : public HudTesting::HudFixture {
protected:
    // A fatal assertion here makes gtest skip the test body but still run TearDown. The task
    // statics are reset on both sides, so orders of a neighbouring test cannot leak in or out.
    void SetUp() override {
        HudFixture::SetUp();
        TaskData::ResetStatics();
        auto& registry = PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        made = EntityBase::Create((*EntityDatabase::Instance())["delivery_pot"], {}, registry);
        pot = static_cast<EntityQueuedInstantDelivery*>(made.get());
        // The flag goes first, so that whoever hears the repair event finds the building already
        // repaired; that event is what leads to the six orders asserted below.
        pot->GetData<ComponentRepairableData>()->IsRepaired(true);
        ComponentRepairable::CallRepairEvent(pot);
        ASSERT_EQ(pot->Requests().size(), 6u);
        window = Build(R"({ "prefab": "delivery_pot/window" })")->GetComponent<UIPot>();
        ASSERT_NE(window, nullptr);
        // Every order asks for one wood and one stone and pays ten coins.
        for (const QuestPtr& order : pot->Requests()) {
            // Generated orders vary and may pay nothing, so they are overwritten before the window
            // opens. The tests can then count on two request lines, one reward line and a gain of
            // exactly 10 coins.
            order->Tasks = {QuestTask(Wood, 1), QuestTask(Stone, 1)};
            order->Rewards = {QuestReward(Coins, 10, QuestRewardVisibility::Normal)};
        }
    }
    void TearDown() override {
        // The pot is destroyed before the base fixture goes down, because it was created in that
        // fixture's player registry. The check covers a set-up that ended before the pot was made.
        if (made) made->Destroy(false, true);
        made.reset();
        HudFixture::TearDown();
        TaskData::ResetStatics();
    }

    // The three frames let the slot list draw before a test looks for its views. A failed
    // assertion leaves only this helper, and the calling test runs on.
    void Open() {
        window->Open(pot);
        Frames(3);
        ASSERT_TRUE(window->IsOpened());
    }
    /// The view of the slot, as its list drew it.
    PotDeliveryTarget* SlotView(size_t slot) {
        // The slot number is simply the position among the targets found under the list. A slot
        // that is not drawn gives null, so a caller has to open the window first.
        std::vector<PotDeliveryTarget*> views;
        window->GetNode().Find("Body/Slots")->GetComponentsInChildren(views, false);
        return slot < views.size() ? views[slot] : nullptr;
    }
    static void Press(const BindingDataComponents::BDAction& action) {
        // An empty action stands for a button that cannot be pressed at the moment, as the send
        // button is during a delivery; calling it would fail, so it is tested first.
        ASSERT_TRUE(action.Get());
        (*action.Get())();
    }

    // This pointer owns the pot; the raw one below refers to the same object and is valid only as
    // long as this one holds it.
    std::shared_ptr<EntityBase> made;
    EntityQueuedInstantDelivery* pot = nullptr;
    UIPot* window = nullptr;
};

TEST_F(DeliveryPotWindowTest, WithEverySlotWaitingTheFirstIsShownWithItsRefillPrice) {
    // The loop runs over a copy, so it does not depend on what a drop does to the pot's own list.
    // DropTask takes no coins, unlike TryDropTask, so six drops in a row need no money.
    for (const QuestPtr& order : std::vector<QuestPtr>(pot->Requests())) pot->DropTask(order);
    Open();
    // Nobody has chosen a slot here: the window picks slot 0 itself. With active orders it opens
    // without a choice.
    EXPECT_EQ(window->Selected(), 0);
    EXPECT_EQ(window->SpeedUpSwitcher.Get(), Sw::Enabled);
    EXPECT_EQ(window->Down.Get(), Sw::AdditionalSecondary);
    ASSERT_TRUE(window->SpeedUpPrice.Get());
    EXPECT_EQ(window->SpeedUpPrice.Get()->Count(), pot->RegeneratePrice().Count());
    EXPECT_TRUE(window->GetNode().Find("Body/Refill/Offer")->ActiveSelf());
    ASSERT_NE(SlotView(0), nullptr);
    EXPECT_EQ(SlotView(0)->Switcher.Get(), Sw::Disabled);

    // The refill button pays and refills that slot; the window redraws it as an order.
    const double gems = Held(Gems);
    // The price is paid for the selected slot, 0 in this case, and the other five go on waiting.
    Press(window->SpeedUp);
    Frames(2);
    EXPECT_EQ(Held(Gems), gems - pot->RegeneratePrice().Count());
    EXPECT_FALSE(pot->Requests()[0]->IsComplete());
    EXPECT_EQ(SlotView(0)->Switcher.Get(), Sw::Enabled);
}

TEST_F(DeliveryPotWindowTest, TheLowerPanelAndTheTickFollowWhatThePlayerHolds) {
    // Wood alone covers half of an order, so the panel and the tick must stay off until the stone
    // is added.
    ASSERT_TRUE(items->AddItem(Wood, 1));
    Open();
    EXPECT_EQ(window->Down.Get(), Sw::AdditionalMode);  // nothing chosen yet
    window->OnSelect(5);
    EXPECT_EQ(window->Down.Get(), Sw::Disabled);
    EXPECT_EQ(SlotView(5)->Switcher.Get(), Sw::AdditionalMode);  // the last slot has a look of its own
    EXPECT_EQ(SlotView(5)->Selector.Get(), Sw::Enabled);
    EXPECT_EQ(SlotView(5)->Tick.Get(), Sw::Disabled);
    ASSERT_TRUE(items->AddItem(Stone, 1));
    // The test asks for the redraw itself instead of letting frames pass, so the checks below see
    // the new stock at once.
    window->RefreshViews();
    EXPECT_EQ(window->Down.Get(), Sw::Enabled);
    EXPECT_EQ(SlotView(5)->Tick.Get(), Sw::Enabled);
    EXPECT_EQ(window->Requests.Count(), 2u);
    EXPECT_EQ(window->CurrentRewards.Count(), 1u);
}

TEST_F(DeliveryPotWindowTest, ADeliveryPlaysItsStepsLocksTheSelectionAndPaysAtTheTake) {
    ASSERT_TRUE(items->AddItem(Wood, 1));
    ASSERT_TRUE(items->AddItem(Stone, 1));
    Open();
    window->OnSelect(2);
    std::vector<int> delivered;
    // The index is captured by value, so each listener reports its own line. The vector thus shows
    // the order of the deliveries as well as their number.
    for (size_t i = 0; i < window->Requests.Count(); ++i)
        window->Requests.List().At(i)->OnDisable.Add(Engine::Key("test"),
                                                     [&delivered, i] { delivered.push_back(static_cast<int>(i)); });
    const double coins = Held(Coins);
    // Pressing only starts the steps. The items and the reward are settled later, by GetReward.
    Press(window->SendToPotAction);
    EXPECT_EQ(window->Pot.Get(), Sw::AdditionalMode);
    EXPECT_FALSE(window->SendToPotAction.Get());
    // A choice made during the steps is ignored, so the reward still belongs to the order that was
    // sent.
    window->OnSelect(4);
    EXPECT_EQ(window->Selected(), 2);
    // Each step comes in the frame after its moment.
    RunFor(0.4);
    // The checks sit on both sides of each moment: the first line goes between 0.4 and 0.7 s, the
    // second between 0.7 and 1.2 s.
    EXPECT_TRUE(delivered.empty());
    RunFor(0.3);  // 0.7 s
    EXPECT_EQ(delivered, (std::vector<int>{0}));
    RunFor(0.5);  // 1.2 s
    EXPECT_EQ(delivered, (std::vector<int>{0, 1}));
    RunFor(1.1);  // 2.3 s
    EXPECT_EQ(window->WindowMode.Get(), Sw::Disabled);
    RunFor(0.5);  // 2.8 s
    EXPECT_EQ(window->WindowMode.Get(), Sw::Enabled);
    EXPECT_EQ(window->DoubleRewardButton.Get(), Sw::Disabled);  // no video could double it
    // The send button has its action back when the steps end, although the reward has not been
    // taken yet.
    EXPECT_TRUE(window->SendToPotAction.Get());
    EXPECT_EQ(Held(Coins), coins);  // nothing changed hands during the steps

    // Taking the reward completes order 2, clears the selection to -1 and lifts the lock that held
    // since the send.
    Press(window->GetReward);
    EXPECT_EQ(Held(Coins), coins + 10);
    EXPECT_TRUE(pot->Requests()[2]->IsComplete());
    EXPECT_EQ(window->Selected(), -1);
    EXPECT_FALSE(window->SelectionLocked());
}

TEST_F(DeliveryPotWindowTest, TheDoubleRewardVideoDoublesTheNextTake) {
    StartAds();
    window->AdTagDouble = "gallery";
    // The video closed early comes first, so its round shows a plain payment before any doubling
    // took place. The rounds use slots 0 and 1, because a paid slot waits for its refill.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        ASSERT_TRUE(items->AddItem(Wood, 1));
        ASSERT_TRUE(items->AddItem(Stone, 1));
        Open();
        window->OnSelect(watched ? 1 : 0);
        Press(window->SendToPotAction);
        // Three seconds outlast the delivery steps, which are over by 2.8 s.
        RunFor(3);
        EXPECT_EQ(window->DoubleRewardButton.Get(), Sw::Enabled);
        Press(window->GetDoubleReward);
        // Watching for 3.5 s counts as a full view, while leaving after 1 s earns no doubling.
        Watch(watched ? 3.5 : 1);
        EXPECT_EQ(window->DoubleReward(), watched);
        // The coins are read after the video, so the difference is the take alone: 10 plain, or 10
        // x 2 = 20.
        const double coins = Held(Coins);
        Press(window->GetReward);
        EXPECT_EQ(Held(Coins), coins + (watched ? 20 : 10));
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(DeliveryPotWindowTest, OnlyAnEarlyLinkOfABoardChainIsOfferedForAVideo) {
    // The inn's board knows the chains; a rose is the fifth link of the garden's, a herb the second.
    auto inn = EntityBase::Create((*EntityDatabase::Instance())["inn"], {}, *pot->Controller());
    constexpr int32_t Herb = 101, Rose = 104;
    const QuestPtr order = pot->Requests()[0];
    // The herb stands last on purpose: an offer that took the first missing item would name the
    // coins or the rose. Two herbs are asked for, yet one video offers just one.
    order->Tasks = {QuestTask(Coins, 5000), QuestTask(Rose, 1), QuestTask(Herb, 2)};
    Open();
    window->OnSelect(0);
    EXPECT_EQ(window->AdsBlock.Get(), Sw::Disabled);  // no video can be watched yet
    StartAds();
    window->AdTagBoard = "gallery";
    window->RefreshViews();
    EXPECT_EQ(window->AdsBlock.Get(), Sw::Enabled);
    ASSERT_TRUE(window->AdsShowItem.Get());
    EXPECT_EQ(window->AdsShowItem.Get()->id(), Herb);
    EXPECT_EQ(window->AdsShowItem.Get()->Count(), 1);

    // Without an early link missing nothing is offered.
    order->Tasks = {QuestTask(Coins, 5000), QuestTask(Rose, 1)};
    window->RefreshViews();
    EXPECT_EQ(window->AdsBlock.Get(), Sw::Disabled);
    // This building is not held by the fixture, so the test destroys it before the player's
    // registry goes down.
    inn->Destroy(false, true);
}

TEST_F(DeliveryPotWindowTest, TheMapButtonShowsTheMendedPotsTimerAndItsNewOrders) {
    Engine::Node* node = Build(R"({ "prefab": "delivery_pot/button" })");
    auto* button = node->GetComponent<PotButton>();
    ASSERT_NE(button, nullptr);
    // The button was built after the player came up, so the signal of a finished load is raised by
    // hand.
    Player::OnLoadFinished.Raise(owner, false);
    RunFor(1.2);
    EXPECT_TRUE(node->Find("Body")->ActiveSelf());
    EXPECT_EQ(button->TimerMode.Get(), Sw::Disabled);
    pot->DropTask(pot->Requests()[3]);
    // The drop shows on the button at once, with no frame in between, so the timer still reads the
    // full 600 seconds. Changes that come from passing time are given 1.2 s of frames instead.
    EXPECT_EQ(button->TimerMode.Get(), Sw::Enabled);
    EXPECT_EQ(button->Timer.Get(), Language::SecToTime(600));
    EXPECT_EQ(button->TickMode.Get(), Sw::Disabled);
    clock.Skip(600);
    RunFor(1.2);
    EXPECT_EQ(button->TimerMode.Get(), Sw::Disabled);
    EXPECT_EQ(button->TickMode.Get(), Sw::Enabled);
    // The mark for new orders is short-lived: it is still on about a second after the refill and
    // gone after 61 seconds more.
    clock.Skip(61);
    RunFor(1.2);
    EXPECT_EQ(button->TickMode.Get(), Sw::Disabled);

    // A broken pot hides the button.
    pot->GetData<ComponentRepairableData>()->IsRepaired(false);
    // No repair event is called for this change, so the button has to notice the flag by itself
    // while the frames run.
    RunFor(1.2);
    EXPECT_FALSE(node->Find("Body")->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
