/*
 * Checks the helpers that start, stop and delay coroutines on a host component, and how routines
 * wait for tasks. The coroutines at the top are the material: one that never ends, one with a
 * result and one that fails after two frames. The tests count steps per stepped frame of 0.1 s, so
 * the expected numbers depend on a routine running up to its first wait as soon as it is started.
 */
#include "core/helpers/ExRoutine.h"
#include "core/helpers/ExTask.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/queue/SmartRoutine.h"

using namespace Dravik;

namespace {
Engine::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await Engine::NextFrame();
    }
}
Engine::Task<std::string> Answer() {
    co_await Engine::NextFrame();
    co_return "done";
}
Engine::Task<int> Breaks() {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    throw std::runtime_error("broken on its way");
}
/// Waits for each task in turn, seeing only that it ended, and counts the tasks it saw end.
Engine::Routine SeeEach(std::vector<Engine::Task<int>> tasks, int* seen) {
    for (const auto& task : tasks) {
        co_await ExTask::ToYield(task);
        // The state is tested first because a default-made task has none; it counts as ended.
        if (!task.State() || task.IsDone()) ++*seen;
    }
}
Engine::Routine AwaitEach(std::vector<Engine::Task<int>> tasks, int* seen) {
    for (auto& task : tasks) {
        // Unlike ToYield, a direct await passes the task's exception on, which ends this routine
        // before it counts.
        co_await task;
        ++*seen;
    }
}
}  // namespace

using ExRoutineTest = CoreTesting::CoreFixture;

TEST_F(ExRoutineTest, DelayedCallsWaitAndNeedALiveHost) {
    Frame();
    int calls = 0;
    EXPECT_TRUE(ExRoutine::CallTimeout(
        delay, [&] { ++calls; }, 0));
    EXPECT_EQ(calls, 0);  // not at once
    Frame();
    EXPECT_EQ(calls, 1);

    ExRoutine::CallTimeout(
        delay, [&] { ++calls; }, 0.5f);
    RunFor(0.4);
    EXPECT_EQ(calls, 1);
    RunFor(0.2);
    EXPECT_EQ(calls, 2);

    const int64_t before = Clocks::time();
    while (Clocks::time() == before) Frame();  // start on a whole second
    const int64_t start = Clocks::time();
    int64_t calledAt = 0;
    // The game clock counts whole seconds, and the fraction of the delay is dropped: 2.9 is due at
    // start + 2.
    ExRoutine::CallTimeoutByClock(
        delay, [&] { calledAt = Clocks::time(); }, 2.9f);
    RunFor(1.5);
    EXPECT_EQ(calledAt, 0);
    RunFor(2);
    EXPECT_EQ(calledAt, start + 2);

    Engine::Node* sleeping = scene->CreateRoot("Sleeping");
    auto* host = sleeping->AddComponent<SmartRoutineComponent>();
    sleeping->SetActive(false);
    // A sleeping or null host is refused with false, and the call is discarded, not kept for
    // later.
    EXPECT_FALSE(ExRoutine::CallTimeout(
        host, [&] { ++calls; }, 0));
    EXPECT_FALSE(ExRoutine::CallTimeout(
        nullptr, [&] { ++calls; }, 0));
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(ExRoutineTest, AHandleFieldHoldsOneRunAtATime) {
    Frame();
    int first = 0, second = 0;
    Engine::RoutineHandle field;
    EXPECT_FALSE(ExRoutine::StopRoutine(*delay, field));
    ExRoutine::StartRoutine(*delay, Forever(&first), field);
    // Starting into a field in use stops the routine held there. The first one had taken only its
    // immediate step, so it stays at 1, while the second takes that step and three more, which
    // makes 4.
    ExRoutine::StartRoutine(*delay, Forever(&second), field);
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 4);
    EXPECT_TRUE(ExRoutine::StopRoutine(*delay, field));
    EXPECT_FALSE(field.State());
    Frames(2);
    EXPECT_EQ(second, 4);

    auto answer = ExRoutine::StartRoutine(*delay, Answer());
    // The result holder exists from the start and stays empty until the task has finished.
    EXPECT_FALSE(*answer.Result);
    Frames(2);
    EXPECT_EQ(answer.Result->value_or(""), "done");
}

TEST_F(ExRoutineTest, SmartRoutinesHandTheirResultToTheCallback) {
    std::string got;
    SmartRoutine<std::string> runner(Answer(), [&](std::string value) { got = std::move(value); });
    EXPECT_TRUE(runner.Handle());
    EXPECT_TRUE(got.empty());
    Frames(2);
    EXPECT_EQ(got, "done");
}

TEST_F(ExRoutineTest, ARoutineWaitingForTasksGoesOnHoweverEachEnds) {
    Frame();
    int seen = 0, awaited = 0;
    delay->StartRoutine(SeeEach({Breaks(), Engine::Task<int>(), Breaks()}, &seen));
    delay->StartRoutine(AwaitEach({Breaks(), Breaks()}, &awaited));
    EXPECT_EQ(seen, 0) << "still waiting for the first";
    Frames(8);
    EXPECT_EQ(seen, 3) << "a failure and a missing task end the wait alone";
    EXPECT_EQ(awaited, 0) << "awaited directly, the first failure ends the routine";
    // Four failures are logged although AwaitEach ended at its first: tasks run on their own once
    // made, so its second one fails and logs as well.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "task: broken on its way"), 4) << "each task logs its own";
}
