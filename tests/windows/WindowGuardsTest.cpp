#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/conditions/UnlockCondition.h"
#include "core/requests/Messages.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/views/EntityStateViewController.h"
#include "entities/views/ITargetedWindow.h"
#include "gui/windows/WindowBase.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/buttons/UISpeedUpButton.h"
#include "windows/guards/WindowBlocker.h"

namespace Dravik {
namespace {

/// A window about the entities a test names.
class TargetedTestWindow : public WindowBase, public ITargetedWindow {
    DESCRIBED(TargetedTestWindow, WindowBase)

public:
    std::vector<EntityBase*> GetTargets() const override { return targets; }
    // Plain pointers that own nothing; the test keeps the entities alive through its own shared
    // pointers.
    std::vector<EntityBase*> targets;
};

DESCRIBE(TargetedTestWindow)
void TargetedTestWindow::Describe(Engine::Type<TargetedTestWindow>&) {}

/// Unlocked while a test says so.
class SwitchCondition : public UnlockCondition {
public:
    bool IsDynamicCondition() const override { return true; }
    // Nothing to undo, as the condition subscribes to nothing and `open` is simply read at each
    // check.
    void Unsubscribe() override {}
    bool open = false;
    int messages = 0;

protected:
    bool CheckUnlocked(bool showLockMessage) override {
        // Counts only refusals where a message was asked for, so the blocker test can tell whether
        // the condition or the blocker did the talking.
        if (!open && showLockMessage) ++messages;
        return open;
    }
};

class WindowGuardsTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        UISpeedUpButton::ResetStatics();
        HudFixture::SetUp();
        Messages::OnMessageShowRequested.Add(Engine::Key("test"),
                                             [this](const std::string& text, float) { toasts.push_back(text); });
    }
    void TearDown() override {
        // The handler holds `this`, so it has to go before the fixture does.
        Messages::OnMessageShowRequested.RemoveAll(Engine::Key("test"));
        HudFixture::TearDown();
        UISpeedUpButton::ResetStatics();
    }
    std::vector<std::string> toasts;
};

TEST_F(WindowGuardsTest, TheLatestEnabledSpeedUpButtonAnswersForTheEntitiesOfItsOpenWindow) {
    // "NoCloseallOnOpen" lets B open on top of A without closing it, which the return to A's
    // button later depends on. B also has a secondary button, so the two kinds can be told apart.
    Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
        { "name": "A", "active": false, "RectTransform": {}, "TargetedTestWindow": { "settings": ["NoCloseallOnOpen"] },
          "children": [ { "name": "SpeedUp", "RectTransform": {}, "UISpeedUpButton": {} } ] },
        { "name": "B", "active": false, "RectTransform": {}, "TargetedTestWindow": { "settings": ["NoCloseallOnOpen"] },
          "children": [ { "name": "SpeedUp", "RectTransform": {}, "UISpeedUpButton": {} },
                        { "name": "Extra", "RectTransform": {}, "UISpeedUpButton": { "IsSecondary": true } } ] } ] })");
    auto* a = root->Find("A")->GetComponent<TargetedTestWindow>();
    auto* b = root->Find("B")->GetComponent<TargetedTestWindow>();
    auto bakery = std::make_shared<EntityBase>(), well = std::make_shared<EntityBase>();
    // Only A gets a target. B's list stays empty, which is what the later check on B relies on.
    a->targets = {bakery.get()};
    // Closed windows and their buttons sleep.
    a->GetNode().SetActive(false);
    b->GetNode().SetActive(false);
    int shown = 0, hidden = 0;
    UISpeedUpButton::OnShow.Add(Engine::Key("test"), [&shown] { ++shown; });
    UISpeedUpButton::OnHide.Add(Engine::Key("test"), [&hidden] { ++hidden; });

    // The message dereferences the button, but gtest evaluates it only when the check fails, and
    // then there is a button to name.
    EXPECT_EQ(UISpeedUpButton::Current(true), nullptr) << UISpeedUpButton::Current(true)->GetNode().Path();
    EXPECT_FALSE(UISpeedUpButton::GotTarget(true, std::vector<EntityBase*>{bakery.get()})) << "no button";
    ASSERT_TRUE(a->Open(false));
    RunFor(0.5);
    auto* first = root->Find("A/SpeedUp")->GetComponent<UISpeedUpButton>();
    EXPECT_EQ(UISpeedUpButton::Current(true), first);
    EXPECT_EQ(UISpeedUpButton::Current(false), first) << "no secondary button: the main one";
    EXPECT_EQ(shown, 1);
    // One match is enough: the well is no target of A, but the bakery is. The well on its own
    // gives false.
    EXPECT_TRUE(UISpeedUpButton::GotTarget(true, std::vector<EntityBase*>{well.get(), bakery.get()}));
    EXPECT_FALSE(UISpeedUpButton::GotTarget(true, std::vector<EntityBase*>{well.get()}));

    ASSERT_TRUE(b->Open(false));
    RunFor(0.5);
    EXPECT_EQ(UISpeedUpButton::Current(true), root->Find("B/SpeedUp")->GetComponent<UISpeedUpButton>());
    EXPECT_EQ(UISpeedUpButton::Current(false), root->Find("B/Extra")->GetComponent<UISpeedUpButton>());
    // The bakery is still a target of A, and A is still open, but only the window of the current
    // button is asked.
    EXPECT_FALSE(UISpeedUpButton::GotTarget(true, std::vector<EntityBase*>{bakery.get()}))
        << "its window names no entity";

    b->Close();
    RunFor(1);
    // A was never reopened, so its button must have stayed registered beneath B's.
    EXPECT_EQ(UISpeedUpButton::Current(true), first) << "the earlier one again";
    EXPECT_GE(hidden, 2);
    a->Close();
    RunFor(1);
    EXPECT_EQ(UISpeedUpButton::Current(true), nullptr);
}

TEST_F(WindowGuardsTest, ABlockedWindowStaysShutWithItsMessageUntilTheConditionHoldsThenStepsAsideUntilTheNextLoad) {
    // The level condition only fills the slot and is replaced in each case below. The window type
    // is taken from StaticType, so the JSON follows the class if its name changes.
    Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
        { "name": "Shop", "active": false, "RectTransform": {}, "TargetedTestWindow": {} },
        { "name": "Guard", "WindowBlocker": { "condition": { "class": "UnlockConditionLevel", "RequiredLevel": 1 },
                                              "windowType": ")" +
                               TargetedTestWindow::StaticType().FullName() + R"(" } } ] })");
    auto* shop = root->Find("Shop")->GetComponent<TargetedTestWindow>();
    auto* guard = root->Find("Guard")->GetComponent<WindowBlocker>();
    // Exactly one side speaks per refusal: with a custom message one toast and no message from the
    // condition, otherwise the reverse.
    struct Case {
        bool custom;
        size_t toasts;
        int lockMessages;
    } cases[] = {{true, 1, 0}, {false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custom ? "its own message" : "the condition's message");
        // A new condition per case starts locked and with its message count at zero.
        auto condition = std::make_shared<SwitchCondition>();
        guard->condition = condition;
        guard->useCustomMessage = c.custom;
        guard->message = "Not yet";
        toasts.clear();
        // The condition and message settings are in place before this event, which also arms the
        // blocker again after the previous case made it step aside.
        Player::OnAfterLoaded.Raise(owner, false);  // arms anew
        ASSERT_TRUE(guard->Armed());
        ASSERT_EQ(guard->window.Get(), shop);
        EXPECT_FALSE(shop->Open(false));
        EXPECT_EQ(toasts.size(), c.toasts);
        EXPECT_EQ(condition->messages, c.lockMessages);

        condition->open = true;
        // This successful opening is what disarms the blocker.
        EXPECT_TRUE(shop->Open(false));
        EXPECT_FALSE(guard->Armed()) << "steps aside for good";
        shop->Close();
        RunFor(1);
        // Locked again, yet the window opens, because a disarmed blocker no longer asks the
        // condition.
        condition->open = false;
        EXPECT_TRUE(shop->Open(false)) << "until the next load";
        // Leaves the window shut, so the next case's refused Open starts from a closed window.
        shop->Close();
        RunFor(1);
    }
}

TEST_F(WindowGuardsTest, AnEntityStateShowsTheModeOfItsNameOrModeZero) {
    // Modes are numbered by position: IDLE 0, PRODUCE 1, BROKEN 2.
    Engine::Node* root = Build(R"({ "name": "House", "RectTransform": {},
        "ModeSwitcher": { "ModeObjects": [ { "ModeName": "IDLE" }, { "ModeName": "PRODUCE" }, { "ModeName": "BROKEN" } ] },
        "EntityStateViewController": { "_modeSwitcher": "@" } })");
    auto* view = root->GetComponent<EntityStateViewController>();
    auto* switcher = root->GetComponent<ModeSwitcher>();
    auto house = std::make_shared<EntityBase>(), other = std::make_shared<EntityBase>();
    EntityData definition;
    view->Init(*house, definition);
    // The order matters, as two cases expect the mode to stay at 2 from BROKEN. In the third,
    // another entity changes state and is ignored, or the mode would be 1. In the fourth, MOVE_OUT
    // has no mode of its name and the default is off. The last also lacks a mode, but with the
    // default on it falls back to 0.
    struct Case {
        EntityBase* entity;
        EntityState state;
        bool useDefault;
        int mode;
    } cases[] = {
        {house.get(), EntityState::PRODUCE, true, 1},      {house.get(), EntityState::BROKEN, true, 2},
        {other.get(), EntityState::PRODUCE, true, 2},      {house.get(), EntityState::MOVE_OUT, false, 2},
        {house.get(), EntityState::MOVE_OUT_SAD, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EntityStateViewController::StateName(c.state)));
        // Set before StateChange, because the mode is read right after that call and the view must
        // already know which rule applies.
        view->useDefaultMode = c.useDefault;
        c.entity->StateChange(c.state);
        EXPECT_EQ(switcher->Mode(), c.mode);
    }
    // States without a mode of their name have been passed through by now, and they do not count
    // as an error.
    EXPECT_FALSE(view->ErrorModeSwitcher());
}

}  // namespace
}  // namespace Dravik
