/*
 * Drives the delayed-call queue in stepped frames of 0.1 s and records what ran, in which order
 * and when. Plain calls are collected until the next frame, queue entries wait for their
 * conditions, and entries with a late time wait for the game clock. An exception inside a call is
 * expected in the log, so the tests look at the fixture's errors instead of catching it. Many
 * tests begin with one Frame, which puts the scene's first frame behind them.
 */
#include "core/queue/Delay.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "core/clock/Clocks.h"
#include "core/queue/DelayCondition.h"
#include "core/queue/GCF.h"

using namespace Dravik;
using CoreTesting::CoreFixture;

namespace {

/// A condition the test switches by hand; it counts its subscriptions.
class Switch : public Delay::Condition {
public:
    bool IsValid() const override { return on; }
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { --subscribed; }
    void Set(bool value) {
        on = value;
        // The queue learns of the change through this call; setting the field directly, as one
        // test does before enqueuing, notifies nobody.
        CallConditionModified();
    }
    bool on = false;
    int subscribed = 0;
};

Engine::Routine Idle() { co_await Engine::NextFrame(); }

}  // namespace

using DelayTest = CoreFixture;

TEST_F(DelayTest, HandedOverCallsRunNextFrameLastFirstAndSurviveFailures) {
    std::vector<int> ran;
    Frame();
    Delay::Call([&] { ran.push_back(1); });
    Delay::Call([&] { throw std::runtime_error("broken"); });
    // The call queued from inside a running call must wait for another frame, so 4 is missing from
    // the first result.
    Delay::Call([&] {
        ran.push_back(3);
        Delay::Call([&] { ran.push_back(4); });
    });
    EXPECT_TRUE(ran.empty());
    Frame();
    // The last call handed over runs first: 3, then the failing one, then 1. The failure costs one
    // log line and does not stop the call behind it.
    EXPECT_EQ(ran, (std::vector<int>{3, 1}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 4}));
}

TEST_F(DelayTest, CallsFromOtherThreadsAreNeverLost) {
    Frame();
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ran] {
            // Four threads with 250 calls each make 1000. The counter can be a plain int because
            // the calls run inside Frame, on the main thread.
            for (int i = 0; i < 250; ++i) Delay::Call([&ran] { ++ran; });
        });
    }
    // The loop ends only when the full count is reached, so a lost call shows as a test that
    // hangs.
    while (ran < 1000) {
        Frame();
        if (ran < 1000 && threads.size() == 4 && !threads.empty()) {
            for (auto& thread : threads) thread.join();
            threads.clear();
        }
    }
    EXPECT_EQ(ran, 1000);
}

TEST_F(DelayTest, CallOnMainRunsAtOnceOnlyOnTheMainThread) {
    std::vector<bool> onMain;
    const std::thread::id main = std::this_thread::get_id();
    auto record = [&onMain, main] { onMain.push_back(std::this_thread::get_id() == main); };
    Delay::CallOnMain(record);
    EXPECT_EQ(onMain, std::vector<bool>{true});
    std::thread other([&record] {
        EXPECT_FALSE(Delay::OnMainThread());
        Delay::CallOnMain(record);
    });
    other.join();
    // The other thread has finished, yet its call is still waiting for a frame of the main thread.
    EXPECT_EQ(onMain.size(), 1u);
    Frame();
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

TEST_F(DelayTest, TimedCallsWaitFrameTime) {
    Frame();
    int ran = 0;
    Delay::CallIn([&] { ++ran; }, 0.5f);
    RunFor(0.4);
    EXPECT_EQ(ran, 0);
    // Three more frames bring the total to 0.7 s, past the delay of 0.5 s.
    RunFor(0.3);
    EXPECT_EQ(ran, 1);
    Delay::CallIn([&] { ++ran; }, 0);
    Frames(2);
    EXPECT_EQ(ran, 2);
}

TEST_F(DelayTest, QueueRunsByPriorityThenOrderOnceConditionsHold) {
    Frame();
    auto gate = std::make_shared<Switch>();
    // The three entries share this list, so the condition is subscribed to once but counted as
    // used three times.
    auto list = std::make_shared<Delay::ConditionSet>(Delay::ConditionSet{gate});
    std::vector<std::string> ran;
    delay->CallInQueue([&] { ran.push_back("normal 1"); }, list);
    delay->CallInQueue([&] { ran.push_back("high"); }, list, Delay::Priority::High);
    delay->CallInQueue([&] { ran.push_back("normal 2"); }, list);
    EXPECT_EQ(gate->subscribed, 1);
    EXPECT_EQ(delay->ConditionUsage(*gate), 3);
    RunFor(0.3);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(delay->IsWaitingForCall());
    gate->Set(true);
    RunFor(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"high", "normal 1", "normal 2"}));
    // The subscription is given up once no entry uses the condition any more.
    EXPECT_EQ(gate->subscribed, 0);
    EXPECT_TRUE(delay->IsEmpty());
}

TEST_F(DelayTest, AnOwnerHasOneEntryAndEmptyListsRunAtTheNextCheck) {
    Frame();
    auto gate = std::make_shared<Switch>();
    auto list = std::make_shared<Delay::ConditionSet>(Delay::ConditionSet{gate});
    std::vector<int> ran;
    Engine::Object owner;
    delay->CallInQueue(
        &owner, [&] { ran.push_back(1); }, list);
    // The same owner again replaces its first entry, which also releases the gate. An empty list
    // has nothing to wait for, so only the second call runs.
    delay->CallInQueue(
        &owner, [&] { ran.push_back(2); }, std::make_shared<Delay::ConditionSet>());
    EXPECT_EQ(gate->subscribed, 0);
    EXPECT_EQ(delay->Entries().size(), 1u);
    EXPECT_TRUE(ran.empty());
    Frame();  // the check waits 0.05 s, less than a frame here
    EXPECT_EQ(ran, (std::vector<int>{2}));

    // Without a list the entry waits for the defaults.
    auto window = std::make_shared<Switch>();
    Delay::Condition::Defaults()->push_back(window);
    delay->CallInQueue([&] { ran.push_back(3); });
    // With a delay of 0 a late call waits for the default conditions too, unlike the one of 5
    // seconds in the test of late entries below.
    Delay::CallInQueueLate([&] { ran.push_back(4); }, {}, 0);
    RunFor(0.5);
    EXPECT_EQ(ran.size(), 1u);
    window->Set(true);
    RunFor(0.2);
    EXPECT_EQ(ran, (std::vector<int>{2, 3, 4}));
}

TEST_F(DelayTest, ManyEnqueuesLeadToOneCheckAndFailuresDoNotStopTheWalk) {
    Frame();
    auto counter = std::make_shared<Switch>();
    counter->on = true;
    int ran = 0;
    for (int i = 0; i < 10; ++i) {
        delay->CallInQueue([&] { ++ran; }, std::make_shared<Delay::ConditionSet>(Delay::ConditionSet{counter}));
    }
    delay->CallInQueue([] { throw std::runtime_error("bad entry"); }, std::make_shared<Delay::ConditionSet>());
    delay->CallInQueue([&] { ++ran; }, std::make_shared<Delay::ConditionSet>());
    Frames(2);
    // Ten entries behind the open condition and the one after the failing entry make 11, so the
    // failure did not end the walk.
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DelayTest, LateEntriesWaitForTheGameClockAlone) {
    Frame();
    auto window = std::make_shared<Switch>();  // a closed window must not hold the timed entry back
    Delay::Condition::Defaults()->push_back(window);
    const int64_t start = Clocks::time();
    int64_t ranAt = 0;
    Delay::CallInQueueLate([&] { ranAt = Clocks::time(); }, "bonus", 5);
    RunFor(4.5);
    EXPECT_EQ(ranAt, 0);
    EXPECT_TRUE(delay->IsQueued("bonus"));
    RunFor(1.0);
    // The clock counts whole seconds while frames take a tenth, hence a range of one second
    // instead of an exact time.
    EXPECT_GE(ranAt, start + 5);
    EXPECT_LE(ranAt, start + 6);

    Delay::CallInQueueLate([&] { ranAt = -1; }, "dropped", 5);
    // Removal by key reports whether an entry was there, so the second attempt is false. Had the
    // entry survived, it would set -1 in the wait below.
    EXPECT_TRUE(Delay::RemoveQueue("dropped"));
    EXPECT_FALSE(Delay::RemoveQueue("dropped"));
    RunFor(6);
    EXPECT_NE(ranAt, -1);
}

TEST_F(DelayTest, WithoutALiveQueueEntriesAreDroppedWithAnError) {
    // An inactive host takes its queue out of service: entries are dropped with a log line and a
    // routine gets an empty handle.
    host->SetActive(false);
    EXPECT_EQ(Delay::Queue(), nullptr);
    Delay::CallInQueueLate([] {}, {}, 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"Delay not loaded Yet"}));
    EXPECT_FALSE(Delay::Routine(Idle()));
}

TEST_F(DelayTest, FocusAndPauseMakeOnePausedFlag) {
    std::vector<bool> changes;
    Engine::Object listener;
    Delay::OnPaused.Add(&listener, [&](bool paused) { changes.push_back(paused); });
    Engine::World::Main().BroadcastFocus(false);
    Engine::World::Main().BroadcastPause(true);
    EXPECT_TRUE(Delay::isPaused());
    Engine::World::Main().BroadcastPause(false);
    Engine::World::Main().BroadcastFocus(true);
    // Four broadcasts make two changes, since a pause that arrives while focus is already lost
    // does not report true again.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    Engine::World::Main().BroadcastQuit();
    EXPECT_TRUE(Delay::isQuitting());
    // Init clears the quit flag, which would otherwise stay set after the broadcast.
    Delay::Init();
    EXPECT_FALSE(Delay::isQuitting());
}

TEST_F(DelayTest, CollectionsAreThrottledToOnePerTwoSeconds) {
    Frame();
    const int64_t now = Clocks::time();
    // Two seconds back is just far enough for the first collection to be allowed at once.
    GCF::lastCleanTime = now - 2;
    const int64_t before = GCF::collections;
    GCF::Collect();
    EXPECT_EQ(GCF::collections, before + 1);
    EXPECT_EQ(GCF::lastCleanTime, now);
    GCF::Collect();
    EXPECT_EQ(GCF::collections, before + 1);
    RunFor(1.0);
    ASSERT_EQ(Clocks::time(), now + 1);
    GCF::Collect();  // one second after: retried a second later
    EXPECT_EQ(GCF::collections, before + 1);
    // These twelve frames carry the clock past now + 2. The two refused requests together lead to
    // one more collection, not two.
    RunFor(1.2);
    EXPECT_EQ(GCF::collections, before + 2);
    EXPECT_EQ(GCF::lastCleanTime, now + 2);
}
