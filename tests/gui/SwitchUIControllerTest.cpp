/*
 * Tests the component that makes a button open and close one window, named by its type. The
 * fixture sets up a root with two windows and starts the GUI; AddSwitch then adds a button with a
 * controller pointing at a window type. Taps are simulated by invoking the button's click event,
 * and the windows' opened state and the logged errors are checked.
 */
#include <gtest/gtest.h>

#include "GUIFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "gui/windows/SwitchUIController.h"

using namespace Dravik;
using namespace GUITesting;

namespace {

class SwitchUIControllerTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MakeRoot();
        gui->AddComponent<Engine::RectTransform>();
        a = AddWindow<WindowA>("A");
        c = AddWindow<WindowC>("C");
        Start();
    }
    /// A button under the root whose switch names `target`; `withButton` false leaves its link out.
    Engine::Button* AddSwitch(const std::string& name, const Engine::TypeInfo* target, bool withButton = true) {
        Engine::Node* node = gui->AddChild(name);
        // The node stays inactive until the button and the target are set, so that the controller
        // finds its links in place when it is activated.
        node->SetActive(false);
        auto* button = node->AddComponent<Engine::Button>();
        auto* controller = node->AddComponent<SwitchUIController>();
        if (withButton) controller->button = Engine::Ref<Engine::Button>(button);
        controller->Target = TypeSerialized(target);
        node->SetActive(true);
        return button;
    }

    WindowA* a = nullptr;
    WindowC* c = nullptr;
};

TEST_F(SwitchUIControllerTest, EachTapOpensOrClosesExactlyItsWindow) {
    Engine::Button* button = AddSwitch("Toggle", &WindowA::StaticType());
    button->onClick.Invoke();
    EXPECT_TRUE(a->IsOpened());
    EXPECT_FALSE(c->IsOpened()) << "the window of that exact class, not one derived from it";
    button->onClick.Invoke();
    EXPECT_FALSE(a->IsOpened());
    // A veto still holds: the switch opens as any unforced opening does.
    a->allowOpen = false;
    button->onClick.Invoke();
    EXPECT_FALSE(a->IsOpened());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SwitchUIControllerTest, WithoutItsLinksItSaysSoAndStaysInert) {
    Engine::Button* lonely = AddSwitch("Lonely", &WindowA::StaticType(), false);
    // A null type stands for a switch whose target was never chosen.
    AddSwitch("Aimless", nullptr);
    // One report for each switch, already made on activation and before any tap.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[SwitchUIController: Lonely] The button or the target is not linked");
    EXPECT_EQ(errors[1], "[SwitchUIController: Aimless] The button or the target is not linked");
    // This switch does have a target; without its button link the tap still reaches nothing.
    lonely->onClick.Invoke();
    EXPECT_FALSE(a->IsOpened());
}

}  // namespace
