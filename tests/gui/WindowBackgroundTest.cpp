/*
 * Checks one background shared by all open windows: which of its panels show, where it sits among
 * its siblings and whether its click area is on. The fixture puts a solid panel, a vignette panel
 * and the click area on one node beside windows A and B. The tests change window settings, open
 * and close the windows, and read the background afterwards. Two further tests cover closing the
 * top window and a queued window that waits for its turn.
 */
#include <gtest/gtest.h>

#include "GUIFixture.h"
#include "engine/ui/RectTransform.h"
#include "gui/backgrounds/WindowBackground.h"
#include "gui/windows/QueueConditionWindows.h"

using namespace Dravik;
using namespace GUITesting;
using Mode = WindowBackgroundBase::Mode;

namespace {

class WindowBackgroundTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MakeRoot();
        Engine::Node* node = gui->AddChild("Background");
        node->AddComponent<Engine::RectTransform>();
        click = node->AddComponent<Engine::Ui::Image>();
        background = node->AddComponent<WindowBackground>();
        background->solidBackground = Panel(*node, "Solid");
        background->vignetteBackground = Panel(*node, "Vignette");
        background->clickArea = click;
        // Speed 0 lets a panel settle within the single frame that Shown waits.
        background->speed = 0;
        a = AddWindow<WindowA>("A");
        b = AddWindow<WindowB>("B", WindowSettings::NoCloseallOnOpen);
        Start();
    }
    ShowHidePanel* Panel(Engine::Node& parent, const std::string& name) {
        Engine::Node* node = parent.AddChild(name);
        node->AddComponent<Engine::RectTransform>();
        node->AddComponent<Engine::Ui::Image>();
        return node->AddComponent<ShowHidePanel>();
    }
    // Runs a frame before it reads the panel, so each call also moves the scene on by one frame.
    bool Shown(ShowHidePanel* panel) {
        Frame();
        return !panel->IsHidden();
    }

    Engine::Ui::Image* click = nullptr;
    WindowBackground* background = nullptr;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
};

TEST_F(WindowBackgroundTest, UnitesTheWishesOfOpenWindowsUnderTheLatestRegistered) {
    EXPECT_FALSE(Shown(background->solidBackground.Get()));
    EXPECT_FALSE(click->Enabled());
    b->SetSettings(WindowSettings::NoCloseallOnOpen | WindowSettings::UseVignetteBack);
    // A brings the solid panel and B the vignette. With both open both panels show, while the
    // position follows B, which opened last.
    a->Open();
    b->Open();
    EXPECT_TRUE(Shown(background->solidBackground.Get()));
    EXPECT_TRUE(Shown(background->vignetteBackground.Get()));
    EXPECT_TRUE(click->Enabled());
    EXPECT_EQ(background->GetNode().SiblingIndex() + 1, b->GetNode().SiblingIndex()) << "drawn just below B";

    // Closing B withdraws its own wish alone: the vignette goes and the background moves back to
    // just below A.
    b->Close();
    EXPECT_FALSE(Shown(background->vignetteBackground.Get()));
    EXPECT_EQ(background->GetNode().SiblingIndex() + 1, a->GetNode().SiblingIndex());
    a->Close();
    EXPECT_FALSE(Shown(background->solidBackground.Get()));
    EXPECT_FALSE(click->Enabled());
}

TEST_F(WindowBackgroundTest, WindowsWithoutABackgroundAreSkipped) {
    a->SetSettings(WindowSettings::HideDarkBack);
    a->Open();
    EXPECT_FALSE(Shown(background->solidBackground.Get()));
    EXPECT_FALSE(click->Enabled());
    a->SetSettings(WindowSettings::Secondary);
    // Left unset on purpose of the checks below: it is read after the second call, which returns
    // true, and not after the first, which reports that no background is wanted.
    Mode mode;
    EXPECT_FALSE(WindowBackgroundBase::GetMode(WindowSettings::Popup, mode));
    EXPECT_TRUE(WindowBackgroundBase::GetMode(WindowSettings::UseVignetteBack, mode));
    EXPECT_EQ(mode, Mode::VignetteClickable);
}

TEST_F(WindowBackgroundTest, TapClosesTheTopWindowUnlessItIsManualCloseOnly) {
    a->Open();
    b->Open();
    // B opened last and is the top window, so this call closes it and leaves A open.
    WindowBackground::CloseTopWindow();
    EXPECT_TRUE(a->IsOpened());
    EXPECT_FALSE(b->IsOpened());
    // NoCloseallOnOpen has to stay in the new settings. Without it, opening B would already close
    // A, and the last check would say nothing about CloseTopWindow.
    b->SetSettings(WindowSettings::NoCloseallOnOpen | WindowSettings::ManualCloseOnly);
    b->Open();
    WindowBackground::CloseTopWindow();
    EXPECT_TRUE(b->IsOpened()) << "the manual window stays; the others close";
    EXPECT_FALSE(a->IsOpened());
}

TEST_F(WindowBackgroundTest, QueuedWindowWaitsForTheOpenOneToClose) {
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    a->Open();
    b->OpenWindowQueued(conditions, Delay::Priority::Normal);
    // This wait is longer than the 0.3 s that B gets after A has closed, so B is held back by the
    // condition and not by a slow queue.
    RunFor(1);
    EXPECT_FALSE(b->IsOpened());
    a->Close();
    RunFor(0.3);
    EXPECT_TRUE(b->IsOpened());
}

}  // namespace
