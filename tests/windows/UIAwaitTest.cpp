/*
 * Runs the await window over coroutine tasks of known length and judges it by a log of its
 * callbacks. ShowAwaitUI gets a function that makes the task, a completion callback and a cancel
 * callback; Wait() puts one name into both log entries, so the log tells which request ended and
 * how. The tests let simulated time pass, then compare the whole log, which also shows that no
 * further callback ran.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "gui/GUIManager.h"
#include "visuals/tweens/TweenScaleMulti.h"
#include "windows/await/UIAwait.h"

namespace Dravik {
namespace {

Engine::Task<void> Sleep(double seconds) {
    Engine::Seconds wait(seconds);
    co_await wait;
}

Engine::Task<void> Fail() {
    // One frame is awaited before the throw, so the task fails while under way and not at its
    // first step.
    Engine::NextFrame next;
    co_await next;
    throw std::runtime_error("the server is gone");
}

class UIAwaitTest : public DialogTesting::DialogFixture {
protected:
    std::vector<std::string> Prefabs() const override { return {"dialogs/dialog", "dialogs/await"}; }
    void SetUp() override {
        DialogFixture::SetUp();
        window = UIAwait::instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window without checking it.
        ASSERT_NE(window, nullptr);
    }
    /// Asks for a wait of `seconds`, logging its callbacks under `name`.
    void Wait(double seconds, const std::string& name) {
        // The lambdas copy the seconds and the name because they run after this method has
        // returned. The returned request goes out of scope here while the wait carries on.
        [[maybe_unused]] auto request = GUIController::ShowAwaitUI(
            [seconds] { return Sleep(seconds); }, [this, name] { log.push_back(name + " done"); },
            [this, name] { log.push_back(name + " cancelled"); });
    }
    std::string Shown() const {
        return window->GetNode().Find("Body/Seconds")->GetComponent<Engine::Text>()->GetText();
    }
    float CancelScale() const { return window->GetNode().Find("Body/Cancel")->LocalScale().x; }

    UIAwait* window = nullptr;
    std::vector<std::string> log;
};

TEST_F(UIAwaitTest, AShortTaskClosesTheWindowByItself) {
    Wait(3, "short");
    Frames(1);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(UIAwait::isReady());
    RunFor(3.5);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(log, (std::vector<std::string>{"short done"}));
    // Three seconds is short of the five after which the button appears, so it is still at scale
    // 0.
    EXPECT_EQ(CancelScale(), 0);
    EXPECT_TRUE(UIAwait::isReady());
}

TEST_F(UIAwaitTest, TheCancelButtonGrowsInAfterFiveSecondsAndALateCompletionIsIgnored) {
    Wait(9, "first");
    std::vector<std::string> texts;
    for (int second = 0; second < 6; ++second) {
        texts.push_back(Shown());
        // Each pass reads first and then runs a second, so the readings fall at 0 to 5 s. The
        // scale is left out at 5 s, when the button starts to grow.
        if (second < 5) {
            EXPECT_EQ(CancelScale(), 0) << second;
        }
        RunFor(1);
    }
    EXPECT_EQ(texts.front(), Language::Get("time_s", {"0"}));
    EXPECT_EQ(texts.back(), Language::Get("time_s", {"5"}));
    RunFor(1);
    EXPECT_GT(CancelScale(), 0.9);
    // Cancelled at 7 s; a second wait starts before the first task ends at 9 s and is not closed by it.
    window->GetNode().Find("Body/Cancel")->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"first cancelled"}));
    RunFor(1);
    // This wait starts at 8 s and ends at 12 s. The check at 10 s is past the first task's end at
    // 9 s, and the last one is at 13 s.
    Wait(4, "second");
    RunFor(2);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(log, (std::vector<std::string>{"first cancelled"}));
    RunFor(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first cancelled", "second done"}));
}

TEST_F(UIAwaitTest, ClosingEveryWindowLeavesTheWaitToItsTaskUnlessForced) {
    GUIManager* manager = GUIManager::Instance();
    ASSERT_NE(manager, nullptr);
    Wait(2, "load");
    Frames(1);
    manager->CloseAllWindows(false);  // as a window that starts a load closes the others
    EXPECT_TRUE(window->IsOpened());
    RunFor(2.5);
    EXPECT_EQ(log, (std::vector<std::string>{"load done"}));
    Wait(2, "forced");
    Frames(1);
    manager->CloseAllWindows(true);
    // No time passes between the forced close and this check, so the cancel callback runs within
    // the close.
    EXPECT_EQ(log, (std::vector<std::string>{"load done", "forced cancelled"}));
}

TEST_F(UIAwaitTest, AWaitDuringAWaitIsDroppedAndARefusedWindowStillCompletes) {
    Wait(2, "first");
    Wait(1, "dropped");
    // Three seconds would be enough for either task, yet the second request logs neither a
    // completion nor a cancel.
    RunFor(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first done"}));

    // The handler refuses through the reference it is given. The window stays shut, but the task
    // still runs and reports its completion.
    window->CanOpen.Add(Engine::Key("test"), [](bool& allowed) { allowed = false; });
    Wait(1, "refused");
    EXPECT_FALSE(window->IsOpened());
    RunFor(1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "refused done"}));
    EXPECT_TRUE(UIAwait::isReady());
    window->CanOpen.RemoveAll(Engine::Key("test"));
    Wait(1, "after");
    RunFor(1.5);
    EXPECT_EQ(log.back(), "after done");
}

TEST_F(UIAwaitTest, AFailedTaskIsLoggedAndLeavesTheWindowToBeCancelled) {
    [[maybe_unused]] auto request = GUIController::ShowAwaitUI([] { return Fail(); }, [this] { log.push_back("done"); },
                                                               [this] { log.push_back("cancelled"); });
    RunFor(1);
    EXPECT_TRUE(window->IsOpened());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("the server is gone"), std::string::npos);
    errors.clear();
    window->Close();
    // A failed task calls neither callback by itself; the cancel comes only from closing the
    // window.
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
}

}  // namespace
}  // namespace Dravik
