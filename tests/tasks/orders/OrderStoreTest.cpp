// The player's order store: taking orders in, finishing them, what it saves and the demand it reports.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "base/Random.h"
#include "tasks/orders/TaskGroup.h"

namespace Dravik {
namespace {

using TasksTesting::OrdersFixture;

// Exercises the store through its public calls and watches the results in three places: the
// order's state, the announcements and the item demand the player's items and targets report.
// Later cases add a TaskGroup, which listens to the store to keep a main order and its sub-orders
// in step.
class OrderStoreTest : public OrdersFixture {
protected:
    /// Counts the store's announcements.
    struct Heard {
        int added = 0, completed = 0, rejected = 0, updates = 0;
    };
    // The handlers keep a reference to heard, so it must outlive any announcement. Three events
    // belong to this player's store, but OnGlobalUpdate is static and needs the removal in
    // TearDown.
    void Listen(Heard& heard) {
        tasks->OnQuestNew.Add(Engine::Key("test"), [&heard](const QuestPtr&) { ++heard.added; });
        tasks->OnQuestComplete.Add(Engine::Key("test"), [&heard](const QuestPtr&) { ++heard.completed; });
        tasks->OnQuestReject.Add(Engine::Key("test"), [&heard](const QuestPtr&) { ++heard.rejected; });
        Tasks::OnGlobalUpdate.Add(Engine::Key("test"), [&heard](Tasks*) { ++heard.updates; });
    }
    void TearDown() override {
        // Removed before the base tear-down, because the counters were locals of the test body and
        // are already gone by then.
        Tasks::OnGlobalUpdate.RemoveAll(Engine::Key("test"));
        OrdersFixture::TearDown();
    }
};

TEST_F(OrderStoreTest, ActiveOrdersCountAsTheItemsThePlayerIsAskedFor) {
    ItemTargets* targets = ItemTargets::Current();
    ASSERT_NE(targets, nullptr);
    int changes = 0;
    targets->OnTargetsChangedEvent.Add(Engine::Key("test"), [&changes] { ++changes; });
    auto order = std::make_shared<QuestInfo>();
    order->Tasks = {QuestTask(102, 2), QuestTask(109, 1)};
    auto other = std::make_shared<QuestInfo>();
    other->Tasks = {QuestTask(102, 3)};
    tasks->AddQuest(order);
    tasks->AddQuest(other);
    // Demand is summed over the active orders: 2 from the first and 3 from the second. Completing
    // the first leaves 3.
    EXPECT_EQ(items->GetItemRequested(102), 5);
    EXPECT_EQ(items->GetItemRequested(109), 1);
    EXPECT_TRUE(targets->Contains(Item::Get(109)));
    EXPECT_FALSE(targets->Contains(Item::Get(110)));
    tasks->QuestComplete(order);
    EXPECT_EQ(items->GetItemRequested(102), 3);
    EXPECT_EQ(items->GetItemRequested(109), 0);
    EXPECT_FALSE(targets->Contains(Item::Get(109)));
    tasks->QuestCancel(other);
    EXPECT_EQ(items->GetItemRequested(102), 0);
    // Two additions, one completion and one cancellation make four changes. The second addition
    // counts although item 102 was already a target and only its amount rose.
    EXPECT_EQ(changes, 4);
}

TEST_F(OrderStoreTest, FinishingOrdersChangesStateAndAnnouncesIt) {
    Heard heard;
    Listen(heard);
    auto order = std::make_shared<QuestInfo>();
    tasks->AddQuest(order);
    // Adding the same order again changes nothing: it stays in the list once and is announced
    // once.
    tasks->AddQuest(order);
    EXPECT_EQ(tasks->ActiveQuests.size(), 1u);
    EXPECT_EQ(order->State(), QuestState::Active);

    // This flag blocks only rejection; the order can still be completed below.
    order->IsSkipable = false;
    EXPECT_FALSE(tasks->QuestReject(order));
    EXPECT_EQ(order->State(), QuestState::Active);
    EXPECT_TRUE(tasks->QuestComplete(order, true));
    EXPECT_EQ(order->State(), QuestState::Complete);
    EXPECT_TRUE(tasks->ActiveQuests.empty());
    EXPECT_EQ(heard.added, 1);
    EXPECT_EQ(heard.completed, 0);
    // The one update comes from the first addition. The repeated addition, the refused rejection
    // and the completion made with true as second argument raise none.
    EXPECT_EQ(heard.updates, 1);

    auto skippable = std::make_shared<QuestInfo>();
    tasks->AddQuest(skippable);
    EXPECT_TRUE(tasks->QuestReject(skippable));
    // A rejected order also ends as Complete; only the event tells rejection from completion.
    EXPECT_EQ(skippable->State(), QuestState::Complete);
    EXPECT_EQ(heard.rejected, 1);
    EXPECT_FALSE(tasks->QuestComplete(nullptr));
}

TEST_F(OrderStoreTest, HandMadeOrdersComeFirstEachOnceAndTheirCompletionIsSaved) {
    TaskData& daily = Generator("daily_targets");
    const QuestPtr first = tasks->AddQuest(&daily);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID, 0);
    // The second needs the first completed.
    EXPECT_EQ(tasks->GetPremade(&daily), nullptr);
    // Saved while the order is still active, so that the record can be given back later with its
    // state or id altered.
    const JsonObject saved = *first->Serialize();
    tasks->QuestComplete(first);
    tasks->QuestComplete(first);
    // Cancelling after completion succeeds but does not take the completion back. The doubled
    // completion above is likewise recorded only once, as the list after the restart shows.
    EXPECT_TRUE(tasks->QuestCancel(first));
    EXPECT_TRUE(tasks->QuestIsComplete(first.get()));
    const QuestPtr second = tasks->AddQuest(&daily);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ID, 1);
    EXPECT_EQ(second->Tasks.size(), 2u);
    const JsonObject secondSaved = *second->Serialize();

    RestartOrders();
    EXPECT_TRUE(tasks->ActiveQuests.empty());
    // Completed hand-made orders are saved as packed ids, here (1 + 1) * 65536 + 0 = 131072.
    // Active orders are not restored by the store itself.
    EXPECT_EQ(tasks->CompletePremades, std::vector<int32_t>{QuestInfo::MakeComplexID(0, 1)});
    // The owners give their orders back: a complete one is returned but not taken in, any other is active.
    const QuestPtr restored = tasks->AddQuest(secondSaved);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Tasks.size(), 2u);
    EXPECT_EQ(restored->State(), QuestState::Active);
    JsonObject completed = saved;
    completed.Set("st", "Complete");
    const QuestPtr done = tasks->AddQuest(completed);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(tasks->ActiveQuests, std::vector<QuestPtr>{restored});
    // A hand-made order that is no longer there is dropped.
    JsonObject gone = saved;
    gone.Set("id", 40);
    EXPECT_EQ(tasks->AddQuest(gone), nullptr);
}

TEST_F(OrderStoreTest, SeveralOrdersAtOnceEndWhenTheGeneratorHasNothingToAskFor) {
    TaskData& daily = Generator("daily_targets");
    const auto three = tasks->AddQuests(&daily, 3);
    ASSERT_TRUE(three);
    ASSERT_EQ(three->size(), 3u);
    EXPECT_EQ((*three)[0]->ID, 0);
    // The hand-made order is among the active ones below, yet its state is still None after
    // AddQuests.
    EXPECT_EQ((*three)[0]->State(), QuestState::None);
    for (size_t i = 1; i < 3; ++i) {
        // The second hand-made order waits for the first to be completed, so the remaining places
        // are filled with generated orders, which have the id -1.
        EXPECT_EQ((*three)[i]->ID, -1);
        EXPECT_EQ((*three)[i]->Tasks.size(), 1u);
    }
    EXPECT_EQ(tasks->ActiveQuests.size(), 3u);
    // What they ask for is item demand at once, as for an order added alone.
    for (const QuestPtr& order : *three)
        EXPECT_GE(tasks->GetItemRequested(order->Tasks.front().id()), order->Tasks.front().Count())
            << order->Tasks.front().Name();
    // No generator gives no list at all, while a generator with nothing to ask for gives an empty
    // list, as checked below. Callers have to tell the two apart.
    EXPECT_FALSE(tasks->AddQuests(nullptr, 1));

    // A generator whose every group opens above the player's level.
    TaskData& trader = Generator("trader");
    for (auto& group : trader.RequestList.SourceList) group.minLevel = 50;
    // Changing minLevel does not touch the list already parsed, so it is dropped by hand to make
    // the new level count at once.
    trader.RequestList.lastList.reset();
    const auto none = tasks->AddQuests(&trader, 2);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(OrderStoreTest, HandingInPaysTheLinesAndAddsTheRewardsUnlessTheyCannotFit) {
    QuestInfo order;
    order.Tasks = {QuestTask(Coins, 10)};
    order.Rewards = {QuestReward(Gems, 5, QuestRewardVisibility::Normal)};
    int paid = 0, refused = 0;
    const auto success = [&paid] { ++paid; };
    const auto reject = [&refused] { ++refused; };
    _QuestHelper::TryExchangeItems(order, success, nullptr, nullptr, ProcessMethod::Reject, reject);
    Frames(2);
    EXPECT_EQ(paid, 1);
    // The player began with 100 coins and 10 gems: 10 coins are paid and 5 gems come in. The
    // frames run before this let the exchange finish.
    EXPECT_EQ(items->ItemCount(Coins), 90);
    EXPECT_EQ(items->ItemCount(Gems), 15);

    // More wood than the barn takes: refused before anything is paid.
    order.Rewards = {QuestReward(Wood, 60, QuestRewardVisibility::Normal), std::nullopt};
    _QuestHelper::TryExchangeItems(order, success, owner, nullptr, ProcessMethod::Reject, reject);
    Frames(2);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(paid, 1);
    // Still 90 and not 80: the room for the rewards is checked before the lines are paid, so a
    // refusal costs nothing. The empty reward entry is simply passed over.
    EXPECT_EQ(items->ItemCount(Coins), 90);
    EXPECT_EQ(items->ItemCount(Wood), 0);
}

// An owner that hands out one main order.
class MainOrderOwner : public Engine::Object, public ITaskUserEx {
public:
    TaskData* GetTaskGenerator() override { return nullptr; }
    std::vector<QuestPtr> GetTasks() override { return {}; }
    Engine::Event<ITaskUserEx*>& OnGenerateTasks() override { return generate; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnRequestComplete() override { return requestComplete; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnTakeReward() override { return takeReward; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnDropRequest() override { return dropRequest; }

    // The overrides hand out references to these events, so the owner must live longer than the
    // group bound to it. The tests declare it first for that reason.
    Engine::Event<ITaskUserEx*> generate;
    Engine::Event<ITaskUserEx*, const QuestPtr&> requestComplete, takeReward, dropRequest;
};

/// An active main order and a group of trader orders bound to it.
QuestPtr StartGroup(TaskGroup& group, MainOrderOwner& giver) {
    auto main = std::make_shared<QuestInfo>();
    // The state and the generator id must both be set before Init, which creates the sub-orders at
    // once. A main order that is not live would get placeholders.
    main->State(QuestState::Active);
    group.taskGenerator = (*TaskDatabase::Instance())["trader"]->ID();
    group.Init(&giver, main);
    return main;
}

TEST_F(OrderStoreTest, AGroupWaitsForItsSubOrdersAndACompletedMainOrderStaysComplete) {
    MainOrderOwner giver;
    TaskGroup group;
    const QuestPtr main = StartGroup(group, giver);
    ASSERT_EQ(group.GetTasks().size(), 3u);
    EXPECT_EQ(tasks->ActiveQuests.size(), 3u);
    for (const QuestPtr& sub : group.GetTasks()) {
        EXPECT_EQ(sub->State(), QuestState::Active);
        tasks->QuestComplete(sub);
    }
    // The last completed sub-order moves the main order to Pending, not straight to Complete.
    EXPECT_EQ(main->State(), QuestState::Pending);

    // A second main order completed in the store completes its sub-orders and keeps its own state.
    TaskGroup second;
    const QuestPtr next = StartGroup(second, giver);
    // The main order has to be in the store here, so that its completion is announced and reaches
    // the group.
    tasks->AddQuest(next);
    tasks->QuestComplete(next);
    for (const QuestPtr& sub : second.GetTasks()) EXPECT_EQ(sub->State(), QuestState::Complete);
    // Its sub-orders complete after it, but that must not set it back to Pending as in the first
    // group.
    EXPECT_EQ(next->State(), QuestState::Complete);
    EXPECT_TRUE(tasks->ActiveQuests.empty());
    group.DeInit();
    second.DeInit();
}

TEST_F(OrderStoreTest, DroppingTheMainOrderRemovesItsSubOrders) {
    MainOrderOwner giver;
    TaskGroup group;
    const QuestPtr main = StartGroup(group, giver);
    int dropped = 0;
    group.OnDropRequest().Add(Engine::Key("test"), [&](ITaskUserEx*, const QuestPtr& order) {
        EXPECT_EQ(order, main);
        ++dropped;
    });
    main->State(QuestState::None);
    // The group learns of it at the next change of a sub-order and cancels the others.
    const std::vector<QuestPtr> subs = group.GetTasks();
    // subs is a copy, because the group empties its own list on the drop and the orders are still
    // read below.
    tasks->QuestComplete(subs[0]);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(group.GetTasks().empty());
    EXPECT_TRUE(tasks->ActiveQuests.empty());
    // A cancelled sub-order goes back to None, unlike a completed one.
    EXPECT_EQ(subs[1]->State(), QuestState::None);

    // A group of a main order that is not live holds placeholders and takes nothing in.
    TaskGroup placeholders;
    // The main order is still in state None from above, which is what makes this group a set of
    // placeholders.
    placeholders.Init(&giver, main);
    ASSERT_EQ(placeholders.GetTasks().size(), 3u);
    for (const QuestPtr& sub : placeholders.GetTasks()) EXPECT_EQ(sub->State(), QuestState::None);
    EXPECT_TRUE(tasks->ActiveQuests.empty());
    group.DeInit();
    placeholders.DeInit();
}

}  // namespace
}  // namespace Dravik
