/*
 * Sends dialogs to one shared window by three ways: requests through GUIController, the Messages
 * hub, and UIDialog::Show called directly. The records of a dialog become lines under Elements,
 * Buttons and Backgrounds, which the tests read back as strings of class and text. Because the
 * window is shared, a new dialog replaces the content and callbacks of the one before, unless it
 * is queued. The tests follow this through view reuse, closing, waiting in the queue and
 * rebuilding when items change.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "base/Describe.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "gui/windows/QueueConditionWindows.h"

namespace Dravik {
namespace {

using DialogTesting::DialogFixture;
using Strings = std::vector<std::string>;

/// A kind of line the window has no template for.
class UnknownLine : public DialogParts::Data {
    DESCRIBED(UnknownLine, DialogParts::Data)
};
DESCRIBE(UnknownLine)
void UnknownLine::Describe(Engine::Type<UnknownLine>&) {}

// Passes the elements on as they are, so a list may be empty or hold null entries, and the tests
// use both.
std::shared_ptr<DialogList> List(std::initializer_list<std::shared_ptr<DialogElement>> elements) {
    return std::make_shared<DialogList>(elements);
}

class UIDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // As in the game: queued dialogs wait until no window is open.
        Delay::Condition::Defaults()->push_back(std::make_shared<QueueConditionWindows>());
    }
};

TEST_F(UIDialogTest, RecordsBecomeLinesInTheirOrderAndViewsAreReused) {
    GUIController::ShowDialog(
        "Storm news", List({GUIController::AddTextLabel("first"), GUIController::AddButtonBlue("Later", {}, false),
                            GUIController::AddTitle("heading"), GUIController::AddButtonDefault("Go", {}, false),
                            GUIController::AddSocialCheckBoxes("skipped", false, false), nullptr}));
    Frames(2);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(dialog->TitleText(), "Storm news");
    // Text and button records go to separate panels, each keeping the order of the request. The
    // social check boxes and the null entry leave no line behind.
    EXPECT_EQ(Lines("Elements"), (Strings{"Label:first", "Heading:heading"}));
    EXPECT_EQ(Lines("Buttons"), (Strings{"ButtonBlue:Later", "Button:Go"}));
    EXPECT_TRUE(dialog->GetNode().Find("Buttons")->ActiveSelf());
    EXPECT_EQ(Lines("Backgrounds").size(), 1u);
    // Kept only to compare identity later: the same address in the next dialog proves that the
    // view was reused.
    const auto* firstLabel = dialog->Existing().front().Prefab.Get();

    // A new request replaces the content at once; its lines reuse the free views of their classes, moved last.
    GUIController::ShowDialog("", List({GUIController::AddTitle("again"), GUIController::AddTextLabel("one"),
                                        GUIController::AddTextLabel("two")}));
    Frames(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Lines("Elements"), (Strings{"Heading:again", "Label:one", "Label:two"}));
    EXPECT_TRUE(Lines("Buttons").empty());
    EXPECT_FALSE(dialog->GetNode().Find("Buttons")->ActiveSelf()) << "no empty row for buttons at the foot";
    EXPECT_EQ(dialog->Existing()[1].Prefab.Get(), firstLabel);
    // An empty title hides its whole node, and the label is emptied too, so "Storm news" does not
    // linger in it.
    EXPECT_FALSE(dialog->GetNode().Find("Title")->ActiveSelf());
    EXPECT_EQ(dialog->GetNode().Find("Title/Label")->GetComponent<Engine::Text>()->GetText(), "");
    // The first dialog made five views: a label, a heading, two buttons and a background. The
    // second reuses the label, the heading and the background and makes one more label, which
    // gives six, with the two unused buttons still counted.
    EXPECT_EQ(dialog->Existing().size() + dialog->Pool().size(), 6u);
}

TEST_F(UIDialogTest, ABackgroundOfTheRequestReplacesTheDefaultOne) {
    struct Case {
        std::shared_ptr<DialogList> list;
        Strings backgrounds;
    };
    // The default background is added only if the request brings none. A request with both kinds
    // gets both, in its own order.
    const Case cases[] = {
        {List({}), {"Background:"}},
        {List({GUIController::AddBackgroundAlt()}), {"BackgroundAlt:"}},
        {List({GUIController::AddBackgroundAlt(), GUIController::AddBackgroundDefault()}),
         {"BackgroundAlt:", "Background:"}},
    };
    for (const Case& c : cases) {
        GUIController::ShowDialog("t", c.list);
        Frames(1);
        EXPECT_EQ(Lines("Backgrounds"), c.backgrounds);
    }
    // Without the request bus every dialog gets the default background after its records.
    UIDialog::Show("t", UIDialog::Records{std::make_shared<UIDialog::BackgroundAlt>()});
    // The lines are read without running a frame, so Show() builds them before it returns.
    EXPECT_EQ(Lines("Backgrounds"), (Strings{"BackgroundAlt:", "Background:"}));
}

TEST_F(UIDialogTest, AButtonClosesFirstThenActsAndTheCancelRunsOnlyOnOtherCloses) {
    Strings log;
    auto show = [&] {
        // The action of Keep logs "keep open" if the dialog is still open when it runs, so a plain
        // "keep" proves that the closing came first. Its last argument, true, also makes it the
        // action for a close without a button.
        GUIController::ShowDialog("t",
                                  List({GUIController::AddButtonDefault(
                                            "Keep", [&] { log.push_back(IsOpen() ? "keep open" : "keep"); }, true),
                                        GUIController::AddButtonRed(
                                            "Drop", [&] { log.push_back("drop"); }, false)}),
                                  [&] { log.push_back("cancel"); });
        Frames(1);
    };
    show();
    Press("Keep");
    EXPECT_EQ(log, (Strings{"keep"}));
    Frames(10);
    show();
    CloseByCross();
    // The cross runs the cancel callback first and then the action of Keep. Pressing Keep had
    // logged a single "keep" and no cancel.
    EXPECT_EQ(log, (Strings{"keep", "cancel", "keep"}));
    Frames(10);
    show();
    // Replaced: the old cancel and the old close action are dropped.
    GUIController::ShowDialog("new", List({GUIController::AddTextLabel("x")}));
    Frames(1);
    CloseByCross();
    // The log has not grown: replacing the dialog ran neither of its actions, and closing the new
    // one ran neither of them later.
    EXPECT_EQ(log, (Strings{"keep", "cancel", "keep"}));
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIDialogTest, TheMessageHubAnswersThePressedIndexOrMinusOne) {
    std::vector<int> results;
    const Messages::ResultCallback onResult = [&](int index) { results.push_back(index); };
    Messages::ShowDialog("Ask", onResult, "Really?", {"", "No", "Maybe"});
    Frames(1);
    EXPECT_EQ(Lines("Elements"), (Strings{"Label:Really?"}));
    // The empty caption turns into a confirm button without text, while the named ones become
    // plain buttons. All keep their index in the list.
    EXPECT_EQ(Lines("Buttons"), (Strings{"ButtonConfirm:", "Button:No", "Button:Maybe"}));
    Press("");
    Frames(10);
    Messages::ShowDialog("Ask", onResult, "Really?", {"", "No", "Maybe"});
    Frames(1);
    Press("Maybe");
    Frames(10);
    Messages::ShowDialog("Ask", onResult, {"Yes"});
    Frames(1);
    CloseByCross();
    Frames(10);
    // The confirm button answers 0 and "Maybe" answers 2, their places in the list. The cross
    // belongs to no button and answers -1.
    EXPECT_EQ(results, (std::vector<int>{0, 2, -1}));
}

TEST_F(UIDialogTest, AQueuedHubDialogWaitsForTheOpenDialogToClose) {
    std::vector<int> results;
    GUIController::ShowDialog("first", List({GUIController::AddTextLabel("a")}));
    Frames(1);
    Messages::ShowDialogQueued("second", [&](int index) { results.push_back(index); }, "b", {"Ok"});
    Frames(10);
    // Ten frames have passed and the queued dialog has still not taken the window from the open
    // one.
    EXPECT_EQ(dialog->TitleText(), "first");
    CloseByCross();
    Frames(20);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(dialog->TitleText(), "second");
    Press("Ok");
    EXPECT_EQ(results, (std::vector<int>{0}));
}

TEST_F(UIDialogTest, ARequestDialogRebuildsOnItemChangesUntilAHubDialogReplacesIt) {
    int refreshes = 0;
    std::vector<int> results;
    // A std::function is needed because the lambda names itself to show the dialog again. It
    // captures by reference, so it and the counter must live as long as the dialog can call back.
    std::function<void()> showRequest = [&] {
        GUIController::ShowDialog("Barn", List({GUIController::AddTextLabel("size")}), {}, [&] {
            ++refreshes;
            showRequest();
        });
    };
    showRequest();
    Frames(1);
    items->AddItem(Wood, 2);
    // One item change gives one refresh, although the refresh shows the dialog anew and registers
    // the same callback again. No frame is needed in between.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dialog->TitleText(), "Barn");

    Messages::ShowDialog("Hub", [&](int index) { results.push_back(index); }, "hello", {"Ok"});
    Frames(1);
    items->AddItem(Wood, 2);
    // The count stays at 1, since the hub's dialog has taken over and brings no refresh of its
    // own.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dialog->TitleText(), "Hub");
    Press("Ok");
    EXPECT_EQ(results, (std::vector<int>{0}));

    // A closed request dialog no longer listens either.
    showRequest();
    Frames(1);
    CloseByCross();
    items->AddItem(Wood, 2);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(UIDialogTest, ALineWithoutATemplateFailsTheRequestAndOpensNothing) {
    EXPECT_THROW(
        UIDialog::Show("t", UIDialog::Records{std::make_shared<UIDialog::Label>(), std::make_shared<UnknownLine>()}),
        std::runtime_error);
    // The label ahead of the unknown line is valid, yet it is not shown alone: one bad record
    // refuses the whole dialog.
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIDialogTest, ProgressLinesShowTheirFigures) {
    bool reached = false;
    // The timer is given an end five seconds in the past, so it is already over when the line is
    // drawn.
    GUIController::ShowDialog(
        "t", List({GUIController::AddStorageProgressbar(20, 30, {}), GUIController::AddProgressbar(2.5, 10, {}),
                   GUIController::AddTimerProgressbar(Clocks::time() - 5, 60, [&] { reached = true; }, {}, {})}));
    Frames(1);
    Engine::Node* panel = dialog->GetNode().Find("Elements");
    auto caption = [&](size_t line) {
        // The index is the child's place in the Elements panel, which follows the order of the
        // records.
        return panel->Child(line)->Find("Bar/Caption")->GetComponent<Engine::Text>()->GetText();
    };
    auto slider = [&](size_t line) { return panel->Child(line)->Find("Bar")->GetComponent<UIValueSlider>(); };
    // The caption and the slider differ here: the caption gives the limit of 30 with +10, while
    // the slider holds 20 out of 30.
    EXPECT_EQ(caption(0), "30+10");
    EXPECT_DOUBLE_EQ(slider(0)->Value(), 20);
    EXPECT_DOUBLE_EQ(slider(0)->MaxValue(), 30);
    EXPECT_EQ(caption(1), "2.5/10");
    EXPECT_TRUE(reached);
    // The time left stops at zero and does not become minus five, and the speed-up button goes
    // away with it.
    EXPECT_EQ(caption(2), Language::SecToTime(0));
    EXPECT_FALSE(panel->Child(2)->Find("SpeedUp")->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
