/*
 * Follows windows from registration to destruction: opening, closing, the flags that decide which
 * ones stay open, vetoes, the back key, holds, queueing and interrupted animations. The fixture
 * builds three windows of different classes, WindowC being a subclass of WindowA, but does not
 * start the interface. Each test does that itself, so it can first add components, a close button
 * or a duplicate window. The windows write their steps to a shared log, which a test clears just
 * before the step whose order it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "GUIFixture.h"
#include "core/requests/Messages.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScaleWithScreen.h"
#include "gui/windows/WindowCloseButton.h"
#include "gui/windows/WindowHold.h"
#include "gui/windows/WindowModeSwitcher.h"

using namespace Dravik;
using namespace GUITesting;
using Strings = std::vector<std::string>;

namespace {

class WindowBaseTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MakeRoot();
        gui->AddComponent<Engine::RectTransform>();
        canvas = gui->AddComponent<Engine::Canvas>();
        a = AddWindow<WindowA>("A");
        b = AddWindow<WindowB>("B");
        c = AddWindow<WindowC>("C");
    }

    Engine::Canvas* canvas = nullptr;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
    WindowC* c = nullptr;
};

TEST_F(WindowBaseTest, RegistrationWakesEveryWindowForOneFrameAndDrawsOnlyAfterIt) {
    // Switches the interface on directly instead of calling Start, so that the state between
    // registration and the first frame can be examined.
    gui->SetActive(true);
    EXPECT_TRUE(GUIManager::IsInitializing());
    EXPECT_FALSE(canvas->Component::Enabled());
    EXPECT_TRUE(a->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(c->IsCreated());
    // Indexes start at 0 and follow the order in which the windows were added, so the third one
    // has 2.
    EXPECT_EQ(c->WindowIndex(), 2);
    // Opened while registration is still going on. The next frame switches off the windows woken
    // for registration, and it has to spare this one.
    b->Open();
    Frame();
    EXPECT_FALSE(GUIManager::IsInitializing());
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_TRUE(b->GetNode().ActiveSelf()) << "a window opened between the two steps stays";
    EXPECT_FALSE(canvas->Component::Enabled()) << "the interface draws 0.1 s after registration";
    Frames(2);
    EXPECT_TRUE(canvas->Component::Enabled());

    // Exact classes only for GetWindow; subclasses too for the family queries.
    EXPECT_EQ(root->GetWindow<WindowA>(), a);
    EXPECT_EQ(root->GetWindow<WindowC>(), c);
    EXPECT_EQ(root->GetWindows(WindowA::StaticType()), (std::vector<WindowBase*>{a, c}));
    // The registered windows are of classes WindowA, WindowB and WindowC, so an exact match for
    // LoggedWindow finds nothing.
    EXPECT_EQ(root->GetWindow(LoggedWindow::StaticType()), nullptr);
}

TEST_F(WindowBaseTest, TwoWindowsOfOneClassStopRegistration) {
    AddWindow<WindowA>("A2");
    // This is a second WindowB, yet the single error names WindowA: registration stops at the
    // first duplicate and does not get as far as this window, whose index stays -1.
    WindowB* late = AddWindow<WindowB>("Late");
    gui->SetActive(true);
    // In a normal start one frame ends the initializing state; here it must last through three.
    Frames(3);
    EXPECT_TRUE(GUIManager::IsInitializing());
    EXPECT_EQ(late->WindowIndex(), -1) << "the elements after the duplicate are not initialised";
    ASSERT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_NE(errors[0].find("WindowA"), std::string::npos);
}

TEST_F(WindowBaseTest, OpeningAnotherWindowClosesTheFirstCompletelyBeforeIt) {
    Start();
    EXPECT_TRUE(a->Open());
    log.clear();
    // No frame runs between this call and the check of the log, so A has finished and closed
    // inside B's Open, before B's own open step.
    EXPECT_TRUE(b->Open());
    // Without animations a closing window is already inactive when its OnClose runs.
    EXPECT_EQ(log, (Strings{"A finish", "A close inactive", "closed A", "B open", "opened B"}));
    EXPECT_FALSE(a->IsOpened());
    EXPECT_FALSE(b->Open()) << "an open window does not open again";
}

TEST_F(WindowBaseTest, AWindowModeSwitcherFollowsTheWindowsOnItsObject) {
    auto* switcher = a->GetNode().AddComponent<WindowModeSwitcher>();
    // The reported mode is an index into ModeObjects. The entry named WindowA is at index 2, so
    // opening A reports 2. Opening B reports nothing although an entry bears its name, because B
    // lives on another node.
    switcher->ModeObjects.resize(3);
    switcher->ModeObjects[1].ModeName = "WindowB";
    switcher->ModeObjects[2].ModeName = "WindowA";
    std::vector<int> modes;
    // The handler holds a reference to the local vector, so it is taken off again before the test
    // body ends.
    switcher->OnSetMode.Add(Engine::Key("test"), [&modes](int mode) { modes.push_back(mode); });
    Start();
    b->Open();
    EXPECT_TRUE(modes.empty()) << "a window on another object";
    a->Open();
    EXPECT_EQ(modes, (std::vector<int>{2}));
    switcher->OnSetMode.RemoveAll(Engine::Key("test"));
}

TEST_F(WindowBaseTest, FlagsDecideWhoStaysOpen) {
    Start();
    b->SetSettings(WindowSettings::NoCloseallOnOpen);
    c->SetSettings(WindowSettings::ManualCloseOnly);
    c->Open();
    // A keeps its default settings and would close the other windows, but C is marked
    // ManualCloseOnly. B then opens without closing anything, which makes three.
    a->Open();
    EXPECT_TRUE(c->IsOpened()) << "a manual-close-only window survives another opening";
    b->Open();
    EXPECT_EQ(WindowBase::Opened().size(), 3u);
    EXPECT_EQ(GUIManager::GetOpened({&WindowA::StaticType()}), a) << "A is listed before its subclass C";
    EXPECT_EQ(GUIManager::GetOpened({&WindowB::StaticType(), &WindowA::StaticType()}), b);
    EXPECT_TRUE(GUIManager::IsWindowOpened(false, {&WindowA::StaticType(), &WindowA::StaticType()}));

    c->allowClose = false;
    // A and B close, while C refuses through allowClose and is the one left in the list.
    root->CloseAllWindows(true);
    EXPECT_EQ(WindowBase::Opened().size(), 1u) << "a forced close-all still asks TryClose";
    c->allowClose = true;
    // Once C permits it, a forced close-all does close it, in spite of its ManualCloseOnly flag.
    root->CloseAllWindows(true);
    EXPECT_FALSE(root->AnyWindowsOpened(false));
}

TEST_F(WindowBaseTest, VetoesRefuseWithoutSideEffects) {
    Start();
    a->Open();
    int globalAsked = 0;
    WindowBase::CanOpenGlobal.Add(Engine::Key("test"), [&](WindowBase*, bool&) { ++globalAsked; });
    b->CanOpen.Add(Engine::Key("test"), [](bool& allowed) { allowed = false; });
    log.clear();
    // The vetoes are asked before other windows are closed. A refused opening therefore leaves A
    // open and the log empty.
    EXPECT_FALSE(b->Open());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->IsOpened());
    EXPECT_EQ(globalAsked, 0) << "the global vetoes are not asked after a window's own said no";

    b->CanOpen.RemoveAll(Engine::Key("test"));
    b->allowOpen = false;
    EXPECT_FALSE(b->Open());
    EXPECT_TRUE(b->OpenForced()) << "a forced opening skips TryOpen and the vetoes";
    // Forcing gets past the refusals, but not past the rule that an open window does not open
    // again.
    EXPECT_FALSE(b->OpenForced());

    b->allowClose = false;
    b->Close();
    EXPECT_TRUE(b->IsOpened());
    // A forced Close on the window itself overrides its refusal, which a forced close-all does not
    // do.
    b->Close(true);
    EXPECT_FALSE(b->IsOpened());
}

TEST_F(WindowBaseTest, BackKeyClosesWhatItMayAndReports) {
    Start();
    std::vector<bool> returns;
    GUIManager::OnReturn.Add(Engine::Key("test"), [&](bool anyOpen) { returns.push_back(anyOpen); });
    a->SetSettings(WindowSettings::Secondary | WindowSettings::NoCloseallOnOpen);
    a->Open();
    Back();
    EXPECT_TRUE(a->IsOpened()) << "only secondary windows open: the back key closes nothing";

    b->SetSettings(WindowSettings::ManualCloseOnly | WindowSettings::NoCloseallOnOpen);
    b->Open();
    // Now that B, a window that is not secondary, is open, the key does close something: it passes
    // over B, which is ManualCloseOnly, and closes the secondary A.
    Back();
    EXPECT_TRUE(b->IsOpened());
    EXPECT_FALSE(a->IsOpened());
    // One report for each press: false while just the secondary A was open, true once B was open
    // too, even though B itself stayed.
    EXPECT_EQ(returns, (std::vector<bool>{false, true}));
}

TEST_F(WindowBaseTest, AHeldWindowHidesItsCloseButtonAndTheBackKeySaysWhy) {
    // The button is added before Start, so it is already on the window when the interface
    // registers.
    Engine::Node* close = a->GetNode().AddChild("Close");
    close->AddComponent<WindowCloseButton>();
    Start();
    std::vector<std::string> said;
    Messages::OnMessageShowRequested.Add(Engine::Key("test"),
                                         [&](const std::string& text, float) { said.push_back(text); });
    Engine::Node* lesson = scene->CreateRoot("Lesson");
    a->Open();
    ASSERT_TRUE(close->ActiveSelf());
    WindowHold::Hold(*a, *lesson, "lesson_hold_errand");
    // No frame has passed since Hold, so the button has to disappear within that call and not at
    // the next opening.
    EXPECT_FALSE(close->ActiveSelf());
    Back();
    EXPECT_TRUE(a->IsOpened());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("lesson_hold_errand"), std::string::npos) << said[0];

    // Over the held window the back key closes what was opened after it, and says nothing.
    b->SetSettings(WindowSettings::NoCloseallOnOpen);
    b->Open();
    Back();
    EXPECT_FALSE(b->IsOpened());
    EXPECT_TRUE(a->IsOpened());
    // Still the one message from the first press, so closing B over the held window added none.
    EXPECT_EQ(said.size(), 1u);

    // The hold ends with its owner; the next opening shows the button again, and the back key closes.
    lesson->DestroyNow();
    EXPECT_FALSE(WindowHold::IsHeld(*a));
    a->Close();
    a->Open();
    EXPECT_TRUE(close->ActiveSelf());
    Back();
    EXPECT_FALSE(a->IsOpened());
    Messages::OnMessageShowRequested.RemoveAll(Engine::Key("test"));
}

TEST_F(WindowBaseTest, QueuedWindowOpensOnceNoWindowIsOpenAndQueuesOnce) {
    Start();
    auto noWindow = std::make_shared<Delay::ConditionSet>();
    a->Open();
    b->OpenWindowQueued(Delay::Priority::Low);
    // Queueing the same window again does not add a second entry. The one that remains has the
    // priority of this later call, High instead of Low.
    b->OpenWindowQueued(noWindow, Delay::Priority::High);
    ASSERT_EQ(delay->Entries().size(), 1u);
    EXPECT_EQ(delay->Entries()[0].Priority, Delay::Priority::High);
    EXPECT_TRUE(GUIManager::IsWindowQueued(WindowB::StaticType()));
    // A is not closed in this test, and B opens all the same, since the later call queued it with
    // an empty condition set.
    RunFor(0.5);
    EXPECT_TRUE(b->IsOpened());
    EXPECT_FALSE(GUIManager::IsWindowQueued(WindowB::StaticType()));
}

TEST_F(WindowBaseTest, WindowDestroyedWhileOpenLeavesQuietly) {
    Start();
    a->SetSettings(WindowSettings::HideMainUI);
    a->Open();
    EXPECT_TRUE(GUIManager::IsUIHidden("Main"));
    log.clear();
    // A window can be destroyed without being closed first. It must then leave the opened list and
    // give back the interface parts it had hidden, at once and without a frame in between.
    a->GetNode().DestroyNow();
    EXPECT_TRUE(WindowBase::Opened().empty());
    EXPECT_FALSE(GUIManager::IsUIHidden("Main"));
    EXPECT_TRUE(log.empty()) << "no closed events for a destroyed window";
    EXPECT_FALSE(root->AnyWindowsOpened(true));
}

TEST_F(WindowBaseTest, HideMainUIWindowHidesEveryPartExceptItsOwnList) {
    Start();
    a->SetSettings(WindowSettings::HideMainUI);
    a->Open();
    EXPECT_TRUE(GUIManager::IsUIHidden("Main"));
    EXPECT_TRUE(GUIManager::IsUIHidden("Bubbles"));
    a->Close();
    // Asks about all parts at once, so a part left hidden under a name not listed above would be
    // noticed as well.
    EXPECT_FALSE(GUIManager::IsAnyUIHidden());
}

TEST_F(WindowBaseTest, AWindowSwitchedOffWhileItClosesHasClosed) {
    // A window with the game's show and hide animations: its hide ends in AnimatorFinish. The animator moves a
    // sixtieth of a second a frame here.
    struct ContentRoots {
        // The asset roots are global state. Setting them through a local object clears them again
        // on every way out of the test, including the early return of a failed ASSERT.
        ContentRoots() {
            Engine::Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content"});
        }
        ~ContentRoots() { Engine::Assets::Main().SetRoots({}); }
    } roots;
    Engine::Node& node = a->GetNode();
    auto* group = node.AddComponent<Engine::CanvasGroup>();
    node.AddComponent<Engine::ScaleWithScreen>();
    auto* animator = node.AddComponent<Engine::Animator>();
    animator->controller = Engine::Assets::Main().Load<Engine::AnimatorController>("anim/window");
    Start();
    // Both actions strike while the hide animation is still running. The text says which one
    // failed when a check below does not hold.
    const std::vector<std::pair<std::string, std::function<void()>>> interruptions{
        {"closed once more (a second tap on its close button)", [&] { a->Close(); }},
        {"the interface switched off and on",
         [&] {
             // Switching the parent off cuts the hide animation short, so its end would not
             // arrive. Unless the window finishes closing at that moment, switching the parent
             // back on shows it again.
             gui->SetActive(false);
             gui->SetActive(true);
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(a->Open());
        Frames(30);
        a->Close();
        // Makes sure that the interruption really meets a window in the middle of closing; on one
        // already closed the checks below would prove nothing.
        ASSERT_TRUE(a->IsClosing());
        log.clear();
        interrupt();
        Frames(30);
        EXPECT_FALSE(node.ActiveSelf()) << "the closed window stays on screen, shown anew";
        EXPECT_FALSE(a->IsClosing());
        // A count of 0 would mean that the closing was lost with the interruption, and 2 that the
        // interruption and the animation had both ended it.
        EXPECT_EQ(std::count(log.begin(), log.end(), "A finish"), 1) << "its closing ends once";
        EXPECT_FALSE(a->IsOpened());
    }
    // Opened afterwards it shows whole and closes as before.
    ASSERT_TRUE(a->Open());
    Frames(30);
    // An interrupted hide can leave the group partly transparent, so the next opening has to bring
    // the alpha back to 1.
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    a->Close();
    Frames(30);
    EXPECT_FALSE(node.ActiveSelf());
    // The message reads the first error just when the check fails, and then the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
