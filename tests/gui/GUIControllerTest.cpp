/*
 * Exercises the static request layer through which code asks for interface without knowing who
 * shows it. A request goes to handlers registered on events such as CallDialog and CallAwait; the
 * tests register small lambdas in place of real windows and look at what arrives. Without a
 * handler most requests here do nothing, but an awaited task is still run and completed.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "gui/requests/GUIController.h"

using namespace Dravik;

namespace {

class GUIControllerTest : public CoreTesting::CoreFixture {
protected:
    // The events are static and the handlers capture locals of a test by reference, so a handler
    // left behind would write to variables that are gone.
    void TearDown() override {
        GUIController::CallDialog.Clear();
        GUIController::CallAwait.Clear();
        CoreFixture::TearDown();
    }
};

TEST_F(GUIControllerTest, ADialogReachesItsServerWithTheListFirst) {
    std::string seen;
    GUIController::CallDialog.Add(Engine::Key("test"), [&](std::shared_ptr<DialogList> list, const std::string& title,
                                                           GUIController::Callback, GUIController::Callback) {
        // The text records both arguments: a list of two parts gives "Bakery 2", a null list gives
        // "Bakery close".
        seen = title + (list ? " " + std::to_string(list->size()) : " close");
    });
    auto parts = std::make_shared<DialogList>(
        DialogList{GUIController::AddTitle("Roof"), GUIController::AddButtonConfirm({}, true)});
    GUIController::ShowDialog("Bakery", parts);
    EXPECT_EQ(seen, "Bakery 2");
    GUIController::ShowDialog("Bakery", nullptr);
    EXPECT_EQ(seen, "Bakery close") << "a missing list asks the dialog to close";
    EXPECT_TRUE(dynamic_cast<ButtonDefault*>((*parts)[1].get())) << "a confirm button is a default button";
}

TEST_F(GUIControllerTest, ProgressRecordsComputeTheirParts) {
    auto storage = std::dynamic_pointer_cast<StorageProgressbar>(GUIController::AddStorageProgressbar(50, 40, {}));
    // The addition is the second value minus the first: 40 - 50 = -10.
    EXPECT_EQ(storage->Addition, -10);
    const int64_t now = Clocks::time();
    // Current is the time passed out of the length, 60 minus what remains. An end 5 behind now
    // gives 60 + 5 = 65, above Max; an end 60 ahead gives 0.
    auto past =
        std::dynamic_pointer_cast<TimerProgressbar>(GUIController::AddTimerProgressbar(now - 5, 60, {}, {}, {}));
    EXPECT_GT(past->Current, past->Max) << "a timer already past its end";
    auto fresh =
        std::dynamic_pointer_cast<TimerProgressbar>(GUIController::AddTimerProgressbar(now + 60, 60, {}, {}, {}));
    EXPECT_EQ(fresh->Current, 0);
    // An end this far ahead makes the passed time hugely negative, and it must keep its sign when
    // stored.
    auto far = std::dynamic_pointer_cast<TimerProgressbar>(
        GUIController::AddTimerProgressbar(std::numeric_limits<int64_t>::max() / 2, 60, {}, {}, {}));
    EXPECT_LT(far->Current, 0) << "saturates instead of wrapping";
}

TEST_F(GUIControllerTest, AwaitWithoutAWindowRunsTheTaskThenCompletes) {
    int completed = 0, cancelled = 0;
    // An empty task is accepted: with no handler there is nothing to wait for, so the returned
    // task is already done and only the completion callback has run.
    Engine::Task<void> direct = GUIController::ShowAwaitUI(
        {}, [&] { ++completed; }, [&] { ++cancelled; });
    EXPECT_TRUE(direct.IsDone());
    EXPECT_EQ(completed, 1);

    bool served = false;
    GUIController::CallAwait.Add(Engine::Key("test"), [&](GUIController::AwaitedTask, GUIController::Callback,
                                                          GUIController::Callback) { served = true; });
    // Once a handler exists, the callbacks are its responsibility. This one ignores them, so the
    // count stays at 1.
    Engine::Task<void> handed = GUIController::ShowAwaitUI({}, [&] { ++completed; }, {});
    EXPECT_TRUE(served);
    EXPECT_EQ(completed, 1) << "the waiting window calls back itself";
    EXPECT_EQ(cancelled, 0);
}

TEST_F(GUIControllerTest, UnservedRequestsDoNothing) {
    GUIController::ShowBank(3);
    GUIController::CloseHint();
    GUIController::ShowProgress(std::any(), 0, 1, "x", {}, {}, {});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
