/*
 * Drives routines and tasks by hand, one scheduler frame at a time, and reads from small logs how
 * far each has come. Host owns the routines started on it, and Frame moves the shared main
 * scheduler. Its time carries on from one test to the next, so the tests count frames from their
 * own start.
 */
#include "base/Routine.h"

#include <gtest/gtest.h>

#include "base/Log.h"

#include <vector>

using namespace Engine;

namespace {

struct Host : Object {
    std::vector<int> log;
    RoutineHandle self;

    Routine Steps() {
        log.push_back(1);
        co_await NextFrame();
        log.push_back(2);
        co_await Seconds(1.0);
        log.push_back(3);
    }
    Routine StopsItself() {
        // Start runs a routine to its first wait before it returns the handle, so this wait gives
        // the test time to store self before Stop is called on it.
        co_await NextFrame();
        log.push_back(10);
        self.Stop();
        co_await NextFrame();
        log.push_back(11);  // never reached
    }
    Routine Child() {
        co_await NextFrame();
        log.push_back(21);
    }
    Routine Parent() {
        co_await Child();
        log.push_back(22);
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

Task<int> Add(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

Task<int> Twice(int a) {
    const int once = co_await Add(a, a);
    co_return once * 2;
}

void Frame(double dt = 0.1) {
    auto& s = RoutineScheduler::Main();
    s.BeginFrame(dt, dt);
    s.ResumeFrame();
    s.ResumeEndOfFrame();
}

}  // namespace

TEST(Routine, RunsToTheFirstWaitAtOnceThenByFrameAndTime) {
    Host host;
    RoutineScheduler::Main().Start(host.Steps(), host);
    EXPECT_EQ(host.log, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(host.log, (std::vector<int>{1, 2}));
    // Nine frames of 0.1 make 0.9 seconds, short of the wait. The last frame of 0.2 brings 1.1,
    // clear of any rounding.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_EQ(host.log.size(), 2u);
    Frame(0.2);
    EXPECT_EQ(host.log, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, AWaitOfWholeFramesEndsOnItsFrameHoweverLongTheGameRan) {
    // The scheduler's time is a running total of frame times, which gathers rounding as the frames add up.
    struct Waiter : Object {
        int frames = 0;
        bool done = false;
        Routine Wait() {
            co_await Seconds(0.05);
            done = true;
        }
    };
    // Each wait moves the total on by about 0.05, so the 300 waits start from differently rounded
    // totals. The limit of 10 frames keeps a wait that never ends from hanging the test.
    for (int start = 0; start < 300; ++start) {
        Waiter waiter;
        RoutineScheduler::Main().Start(waiter.Wait(), waiter);
        while (!waiter.done && waiter.frames < 10) {
            Frame(0.01);
            ++waiter.frames;
        }
        ASSERT_EQ(waiter.frames, 5) << "after " << start << " waits";
    }
}

TEST(Routine, StopsFromInsideAndWithItsHost) {
    auto host = std::make_unique<Host>();
    host->self = RoutineScheduler::Main().Start(host->StopsItself(), *host);
    Frame();
    Frame();
    EXPECT_EQ(host->log, (std::vector<int>{10}));
    EXPECT_FALSE(host->self.IsRunning());

    auto handle = RoutineScheduler::Main().Start(host->Steps(), *host);
    // The host goes while its routine is waiting, so the next frame must not resume code that uses
    // it.
    host.reset();
    Frame();
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, AwaitsChildrenAndSurvivesFailures) {
    Host host;
    Log::SetQuiet(true);
    // Runs beside Parent on the same host, so the log shows that an exception ends its own routine
    // only.
    auto failing = RoutineScheduler::Main().Start(host.Throws(), host);
    RoutineScheduler::Main().Start(host.Parent(), host);
    Frame();
    Frame();
    Log::SetQuiet(false);
    EXPECT_EQ(host.log, (std::vector<int>{21, 22}));
    EXPECT_FALSE(failing.IsRunning());
}

TEST(Task, GivesResultsAndCancels) {
    auto task = Twice(3);
    EXPECT_FALSE(task.IsDone());
    for (int i = 0; i < 3 && !task.IsDone(); ++i) Frame();
    ASSERT_TRUE(task.IsDone());
    // Add gives 3 + 3 = 6 after a frame, and Twice doubles it to 12.
    EXPECT_EQ(task.Result(), 12);

    auto cancelled = Add(1, 2);
    cancelled.Cancel();
    Frame();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_THROW(cancelled.Result(), TaskCancelled);
}

TEST(Task, GateLetsOneThroughAtATime) {
    // Statics need no capture, so the worker's coroutine does not depend on the lambda object
    // staying alive.
    static Gate gate;
    static std::vector<int> order;
    auto worker = [](int id) -> Task<> {
        // The permit is held across the frame wait and given back when the coroutine's scope ends,
        // so worker 2 logs nothing before -1.
        auto permit = co_await gate.Enter();
        order.push_back(id);
        co_await NextFrame();
        order.push_back(-id);
    };
    auto a = worker(1);
    auto b = worker(2);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(order, (std::vector<int>{1, -1, 2, -2}));
}
