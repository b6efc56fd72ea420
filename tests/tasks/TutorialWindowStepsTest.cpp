/*
 * Tests the steps that open, close and wait for windows, show the tutorial panel or the black text
 * screen, and queue a check until no window is in the way. The window events drive most conditions
 * directly, while a wait for all windows to close goes through the delay queue, so those tests
 * must advance frames before looking. The panel receives a list of keyed data entries and hands
 * each to the parts registered under its key. A sequence's position is the usual evidence: the
 * index of the waiting step, or that of the closing Hold step.
 */
#include "tasks/tutorial_steps/TutorialWindowSteps.h"

#include <gtest/gtest.h>

#include "TutorialStepsFixture.h"
#include "entities/EntityData.h"
#include "gui/requests/GUIController.h"
#include "player/startup/ExQueueConditions.h"
#include "quests/stages/TutorialSteps.h"
#include "tasks/tutorial_steps/TutorialTargetSteps.h"
#include "tasks/tutorial_steps/TutorialWindowConditions.h"
#include "town/GameCamera.h"

namespace Dravik {
namespace {

using TutorialTesting::WindowA;
using TutorialTesting::WindowB;
using TutorialTesting::WindowC;

class TutorialWindowStepsTest : public TutorialTesting::TutorialStepsFixture {
protected:
    // Stands in for the interface's own condition: the queue waits while any window is open.
    class NoWindowOpen : public Delay::Condition {
    public:
        bool IsValid() const override { return WindowBase::Opened().empty(); }
        // The condition can turn from false to true only when a window closes, so that is the one
        // event it reports.
        void Subscribe() override {
            WindowBase::OnClosed.Add(static_cast<const Engine::Object*>(this),
                                     [this](WindowBase*) { CallConditionModified(); });
        }
        // Removal goes by key and not by handler, so the lambda passed to Add need not be stored.
        void Unsubscribe() override { WindowBase::OnClosed.RemoveAll(Engine::Key(this)); }
    };

    void SetUp() override {
        TutorialStepsFixture::SetUp();
        ExQueueConditions::ResetStatics();
        // Provided after the reset, which would otherwise discard it. The function makes a new
        // condition on each call, so no subscription is shared between uses.
        ExQueueConditions::Provide(QueueConditions::Windows, [] { return std::make_shared<NoWindowOpen>(); });
    }
    void TearDown() override {
        TutorialStepsFixture::TearDown();
        // Reset after the base fixture has taken the scene down, the reverse of the order in
        // SetUp.
        ExQueueConditions::ResetStatics();
    }

    // Returns the base type, so text entries and entries of other kinds can be mixed in one list
    // for Show.
    static std::shared_ptr<UITutorialData> Line(std::string key, std::string text) {
        auto data = std::make_shared<UITutorialText::UIData>();
        data->key = std::move(key);
        data->text.Tag(std::move(text));
        return data;
    }
    // Sets the key on data of any kind and passes the same object on, so that an entry can be
    // written inline.
    static std::shared_ptr<UITutorialData> Keyed(std::shared_ptr<UITutorialData> data, std::string key) {
        data->key = std::move(key);
        return data;
    }
    static std::function<void(Engine::Node&)> Show(std::vector<std::shared_ptr<UITutorialData>> data) {
        // The step shares the data objects with the captured list; the pointers are copied, not
        // the entries.
        return [data](Engine::Node& node) { node.AddComponent<UITutorialShow>()->data = data; };
    }
};

const Engine::TypeInfo* A() { return &WindowA::StaticType(); }
const Engine::TypeInfo* B() { return &WindowB::StaticType(); }
const Engine::TypeInfo* C() { return &WindowC::StaticType(); }

// Each case opens `before`, starts the condition, then opens `after`: whether it completed at once, and after.
struct OpenCase {
    const char* name;
    std::function<void(Engine::Node&)> condition;
    std::vector<const Engine::TypeInfo*> before;
    bool atOnce;
    std::vector<const Engine::TypeInfo*> after;
    bool later;
};

TEST_F(TutorialWindowStepsTest, WindowOpenConditionsTable) {
    // A null type leaves the condition without a class, which makes it accept a window of any
    // class.
    auto opened = [](const Engine::TypeInfo* type) {
        return
            [type](Engine::Node& node) { node.AddComponent<TutorialConditionWindowOpened>()->WindowType.Type(type); };
    };
    auto excluding = [](std::vector<const Engine::TypeInfo*> list) {
        return [list](Engine::Node& node) {
            auto* step = node.AddComponent<TutorialConditionWindowOpenedExclude>();
            for (const auto* type : list) step->blackList.emplace_back(type);
        };
    };
    // What is open at the start and what opens later are judged differently. WindowC derives from
    // WindowA: if it is open already, a wait for A is met at once, but if it opens during the
    // wait, it does not count. A wait without a class ignores windows that are open already and
    // needs a new opening.
    const std::vector<OpenCase> cases = {
        {"any ignores a window open already", opened(nullptr), {A()}, false, {B()}, true},
        {"a class is met by a derived window open already", opened(A()), {C()}, true, {}, true},
        {"later only the exact class counts", opened(A()), {}, false, {C()}, false},
        {"later the exact class", opened(A()), {B()}, false, {A()}, true},
        {"a listed class is ignored", excluding({A()}), {}, false, {A()}, false},
        {"an unlisted class counts", excluding({A()}), {}, false, {A(), B()}, true},
    };
    for (const OpenCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Windows belong to the shared interface, so those of the previous row are closed before
        // this one opens its own.
        root->CloseAllWindows(true);
        Frames(2);
        for (const auto* type : test.before) root->GetWindow(*type)->Open();
        TutorialBase* sequence = Sequence({test.condition});
        sequence->Begin();
        // The condition is step 0 and Hold step 1, so reaching position 1 means it has been met.
        // No frame runs between opening a window and the check: the step reacts within the opening
        // itself.
        EXPECT_EQ(Current(*sequence) == 1, test.atOnce);
        for (const auto* type : test.after) root->GetWindow(*type)->Open();
        // For rows with an empty after list this repeats the first check, so their two expected
        // values are the same.
        EXPECT_EQ(Current(*sequence) == 1, test.later);
        sequence->GetNode().DestroyNow();
    }
}

TEST_F(TutorialWindowStepsTest, WindowClosedWaitsForItsClassOrForTheQueue) {
    TutorialBase* notOpen =
        Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionWindowClosed>()->WindowType.Type(A()); }});
    notOpen->Begin();
    EXPECT_EQ(Current(*notOpen), 1) << "a window that is not open completes at once";

    Window<WindowA>()->Open();
    Window<WindowB>()->Open();
    TutorialBase* byClass =
        Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionWindowClosed>()->WindowType.Type(A()); }});
    // Without a class the step waits in the queue for the Windows condition, that is, until no
    // window at all is open.
    TutorialBase* anyWindow = Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionWindowClosed>(); }});
    byClass->Begin();
    anyWindow->Begin();
    // The step for class A completes inside Close, with no frame needed. The other one has its
    // frames run and still waits, because B keeps the queue condition false.
    Window<WindowA>()->Close();
    EXPECT_EQ(Current(*byClass), 1);
    Frames(3);
    EXPECT_EQ(Current(*anyWindow), 0) << "B is still open";
    Window<WindowB>()->Close();
    Frames(3);
    EXPECT_EQ(Current(*anyWindow), 1);
}

TEST_F(TutorialWindowStepsTest, NoWindowsWaitsUntilNoneIsOpenAndChecksAgainEachFrame) {
    Window<WindowA>()->Open();
    TutorialBase* sequence = Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionNoWindows>(); }});
    sequence->Begin();
    Frames(5);
    EXPECT_EQ(Current(*sequence), 0);
    // With no set ignored, the Windows condition is what the step has combined for the queue to
    // wait on.
    EXPECT_EQ(StepOf<TutorialConditionNoWindows>(*sequence, 0)->mergedCondition, QueueConditions::Windows);
    Window<WindowA>()->Close();
    Frames(3);
    EXPECT_EQ(Current(*sequence), 1);

    TutorialBase* ignoring = Sequence({[](Engine::Node& n) {
        auto* step = n.AddComponent<TutorialConditionNoWindows>();
        step->IgnoreWindows = true;
    }});
    // The window is opened again before Begin, so the sequence can only get through if the open
    // window is really ignored.
    Window<WindowA>()->Open();
    ignoring->Begin();
    // Even with nothing to wait for, the check goes through the queue, so frames must pass before
    // it completes.
    Frames(3);
    EXPECT_EQ(Current(*ignoring), 1) << "with every set ignored it completes at the first queue run";
}

TEST_F(TutorialWindowStepsTest, AQueuedCheckIsDroppedWhenTheStepEnds) {
    Window<WindowA>()->Open();
    TutorialBase* closed = Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionWindowClosed>(); }});
    TutorialBase* none = Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionNoWindows>(); }});
    closed->Begin();
    none->Begin();
    // Lets both checks reach the queue, where the open window holds them back.
    Frames(2);
    auto* closedStep = StepOf<TutorialStage>(*closed, 0);
    auto* noneStep = StepOf<TutorialStage>(*none, 0);
    closed->Stop();
    none->Stop();
    // The queue entry is keyed by the step, so each step can withdraw its own check without
    // touching others.
    EXPECT_FALSE(delay->IsQueued(Engine::Key(closedStep)));
    EXPECT_FALSE(delay->IsQueued(Engine::Key(noneStep)));
    // Closing the window now makes the condition true. A check left behind would run here on a
    // stopped sequence.
    Window<WindowA>()->Close();
    Frames(5);
    EXPECT_EQ(Current(*closed), -1);
    EXPECT_TRUE(delay->IsEmpty());
}

TEST_F(TutorialWindowStepsTest, OpenAndCloseWindowSteps) {
    // Four steps run within one Begin: the window opens, the wait finds it open already, the third
    // step closes it, and the fourth names a class that is no window. That last one logs an error
    // and still completes, so the sequence reaches position 4.
    TutorialBase* sequence = Sequence({
        [](Engine::Node& n) { n.AddComponent<TutorialActionUIOpen>()->Target.Type(A()); },
        [](Engine::Node& n) { n.AddComponent<TutorialConditionWindowOpened>()->WindowType.Type(A()); },
        [](Engine::Node& n) { n.AddComponent<TutorialActionUIClose>()->WindowType.Type(A()); },
        [](Engine::Node& n) { n.AddComponent<TutorialActionUIOpen>()->Target.Type(&UITutorialShow::StaticType()); },
    });
    sequence->Begin();
    EXPECT_EQ(Current(*sequence), 4);
    EXPECT_FALSE(Window<WindowA>()->IsOpened());
    EXPECT_TRUE(Errors("no window of class UITutorialShow")) << "a class without a window is reported";
    // The displayed names are made from the chosen class, so they also confirm that the type was
    // stored.
    EXPECT_EQ(StepOf<TutorialActionUIClose>(*sequence, 2)->name(), "CloseWindow WindowA");
    EXPECT_EQ(StepOf<TutorialConditionWindowOpened>(*sequence, 1)->name(), "WindowOpen: WindowA");
}

TEST_F(TutorialWindowStepsTest, AnEntityWindowOpensForTheFirstEntityTargetWhenAsked) {
    // Held by the test for both passes, as the target is given as a raw pointer and the window
    // refers to the same object.
    auto inn = std::make_shared<EntityBase>();
    for (bool forTarget : {false, true}) {
        SCOPED_TRACE(forTarget ? "for the target" : "plainly");
        TutorialBase* sequence = Sequence({[inn](Engine::Node& n) {
                                               auto* step = n.AddComponent<TutorialActionExecute>();
                                               // An entity cannot be named by an interface path, so
                                               // an execute step puts it into the target list
                                               // before the window step runs.
                                               step->Action = [step, inn] { step->Targets().emplace_back(inn.get()); };
                                           },
                                           [forTarget](Engine::Node& n) {
                                               auto* step = n.AddComponent<TutorialActionUIOpen>();
                                               step->Target.Type(&TutorialTesting::EntityWindowD::StaticType());
                                               step->OpenForTarget = forTarget;
                                           }});
        sequence->Begin();
        auto* window = Window<TutorialTesting::EntityWindowD>();
        EXPECT_TRUE(window->IsOpened());
        // The target is present in both passes; without OpenForTarget the window opens with no
        // entity even so.
        EXPECT_EQ(window->CurrentEntity(), forTarget ? inn.get() : nullptr);
        window->Close();
        sequence->GetNode().DestroyNow();
    }
}

TEST_F(TutorialWindowStepsTest, OlderDataNamingAWindowObjectIsReadAsItsClass) {
    Engine::Node* node = sequences->AddChild("Old");
    node->SetActive(false);
    auto* step = node->AddChild("Wait")->AddComponent<TutorialConditionWindowOpened>();
    // Set while the node is inactive, as loading from content would do. Once the root is active,
    // the reference has been turned into the window's class and emptied, so just one of the two
    // fields remains in use.
    step->Target = Engine::Ref<WindowBase>(Window<WindowB>());
    node->AddComponent<TutorialBase>();
    node->SetActive(true);
    EXPECT_EQ(step->WindowType.Type(), B());
    EXPECT_FALSE(step->Target);
}

TEST_F(TutorialWindowStepsTest, TheBlackScreenStepCompletesWhenTheScreenHasClosed) {
    TutorialBase* sequence =
        Sequence({[](Engine::Node& n) { n.AddComponent<TutorialActionShowTextInBlackBG>()->text.Tag("storm_night"); }});
    sequence->Begin();
    auto* black = Window<BlackWindowWithTextHandler>();
    EXPECT_TRUE(black->IsOpened());
    // The check looks for the tag inside the shown text, so it does not depend on how a tag
    // without a translation is decorated.
    EXPECT_NE(black->textBox->GetText().find("storm_night"), std::string::npos);
    EXPECT_EQ(Current(*sequence), 0);
    black->Close();
    // Completes inside Close; while the screen was open the step stayed at position 0.
    EXPECT_EQ(Current(*sequence), 1);
    // A second opening and closing by someone else must not move the sequence, which now rests at
    // Hold.
    black->Open("");
    black->Close();
    EXPECT_EQ(Current(*sequence), 1) << "the ended step no longer listens";
}

TEST_F(TutorialWindowStepsTest, ThePanelShowsItsDataAndTheStepEndsWhenItCloses) {
    // The second entry has a key no part is registered under. It is reported, and the line before
    // it still gets its text. The next step names only the badge, which shows that parts left out
    // of a showing are reset.
    TutorialBase* sequence =
        Sequence({Show({Line("line", "odile_hello"), Keyed(std::make_shared<UITutorialText::UIData>(), "nobody")}),
                  Show({Keyed(std::make_shared<UITutorialText::UIData>(), "badge")})});
    sequence->Begin();
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_NE(line->text->GetText().find("odile_hello"), std::string::npos);
    // The badge is a switch: it is active only during a showing that has an entry for it.
    EXPECT_FALSE(badge->GetNode().ActiveSelf());
    EXPECT_TRUE(Errors("Wrong UITutorialData key \"nobody\"")) << "the other entries are still shown";
    panel->Close();
    // The first step ends with the panel's closing, and these frames let the second step open it
    // again with its own data.
    Frames(3);
    EXPECT_EQ(Current(*sequence), 1);
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_EQ(line->text->GetText(), "") << "each showing first resets every part";
    EXPECT_TRUE(badge->GetNode().ActiveSelf());
    // Signals the end of the showing through the controller and not through the window; the second
    // step completes in the same call.
    GUIController::CloseTutorial();
    EXPECT_EQ(Current(*sequence), 2);
    EXPECT_TRUE(GUIController::OnUITutorialNext.Empty()) << "an ended step no longer listens for the next signal";
}

TEST_F(TutorialWindowStepsTest, AnInstantEntryMovesOnWhileThePanelStaysOpen) {
    // The instant entry completes the step during its own showing, so the hide step follows within
    // the same Begin and the sequence is at position 2 without anyone closing the panel.
    TutorialBase* sequence = Sequence(
        {Show({Line("line", "odile_look"), Keyed(std::make_shared<UITutorialInstantComplete::UIData>(), "instant")}),
         [](Engine::Node& n) { n.AddComponent<UITutorialHide>(); }});
    sequence->Begin();
    EXPECT_EQ(Current(*sequence), 2);
    EXPECT_FALSE(panel->IsOpened()) << "the hide step closed it";

    // The same entry without a hide step: the sequence goes on, but the panel is left open. Moving
    // on and closing are separate things.
    TutorialBase* stays = Sequence({Show({Keyed(std::make_shared<UITutorialInstantComplete::UIData>(), "instant")})});
    stays->Begin();
    EXPECT_EQ(Current(*stays), 1);
    EXPECT_TRUE(panel->IsOpened());
}

TEST_F(TutorialWindowStepsTest, TheTutorialsOwnWindowsStayTappableThroughItsRestrictions) {
    // The restriction comes first and has no targets, so nothing would be tappable if the
    // tutorial's windows were not let through.
    TutorialBase* sequence =
        Sequence({[](Engine::Node& n) { n.AddComponent<TutorialActionCtrl>(); }, Show({Line("line", "odile_hello")}),
                  [](Engine::Node& n) { n.AddComponent<TutorialActionShowTextInBlackBG>()->text.Tag("storm_night"); }});
    sequence->Begin();
    auto* black = Window<BlackWindowWithTextHandler>();
    EXPECT_FALSE(GameCamera::CheckUIClickBlocked(&line->GetNode(), true));
    EXPECT_TRUE(GameCamera::CheckUIClickBlocked(&black->GetNode(), true));
    // Closing the panel completes its step, and the black screen opens in the same call. The
    // permission passes from one window to the other without a frame between them, so the checks
    // can follow directly.
    panel->Close();
    EXPECT_TRUE(GameCamera::CheckUIClickBlocked(&line->GetNode(), true)) << "only while it is open";
    EXPECT_FALSE(GameCamera::CheckUIClickBlocked(&black->GetNode(), true));
    black->Close();
    EXPECT_EQ(Current(*sequence), 3);
    // With its step ended the screen is blocked again, while the restriction itself holds on, as
    // the sequence still runs.
    EXPECT_TRUE(GameCamera::CheckUIClickBlocked(&black->GetNode(), true));
}

TEST_F(TutorialWindowStepsTest, AnIconPartShowsTheIconOfItsEntityAndIsClearedByTheNextShowing) {
    Engine::Node* well = scene->CreateRoot("Well");
    well->SetActive(false);  // a part registers when it is created, under the key content gave it
    // The part sits outside the panel's tree, which shows that parts are found by their key and
    // not by their place in the scene.
    auto* icon = well->AddComponent<UITutorialEntityIcon>();
    icon->key = "icon";
    icon->icon = well->AddComponent<Engine::Ui::Image>();
    well->SetActive(true);
    EntityData tulip;
    tulip.IconGUI = Engine::SpriteHandle("items/tulip");
    auto data = std::make_shared<UITutorialEntityIcon::UIData>();
    data->key = "icon";
    // The data keeps a plain pointer, so the entity must outlive the showing; here it lives until
    // the end of the test.
    data->entity = &tulip;
    UITutorialController::Open({std::any(std::shared_ptr<UITutorialData>(data))});
    EXPECT_EQ(icon->icon->GetSprite().Path(), "items/tulip");
    // This showing has no entry for the icon, and the sprite is emptied by the reset that precedes
    // each showing.
    UITutorialController::Open({std::any(Line("line", "odile_hello"))});
    EXPECT_TRUE(icon->icon->GetSprite().Empty());
}

TEST_F(TutorialWindowStepsTest, ADestroyedPartLeavesTheIndex) {
    EXPECT_EQ(UITutorialController::PartsOf("badge").size(), 1u);
    badge->GetNode().DestroyNow();
    EXPECT_TRUE(UITutorialController::PartsOf("badge").empty());
    // The key itself is removed with its last part, not kept with an empty list, so a later
    // showing treats it as unknown and reports it.
    EXPECT_FALSE(UITutorialController::index.contains("badge"));
    UITutorialController::Open({std::any(Keyed(std::make_shared<UITutorialText::UIData>(), "badge"))});
    EXPECT_TRUE(Errors("Wrong UITutorialData key \"badge\""));
}

}  // namespace
}  // namespace Dravik
