/*
 * Checks a background that gives open windows an element of their own, by opening and closing two
 * windows and asking the static GetElement which element each one holds. The fixture builds the
 * background around a switched-off template element with one solid panel. The window-to-element
 * lookup is static and outlasts a single test, so the fixture resets it both before building the
 * scene and after the test. A separate test calls the vignette when no instance exists.
 */
#include <gtest/gtest.h>

#include "GUIFixture.h"
#include "engine/ui/RectTransform.h"
#include "gui/backgrounds/GUIVignette.h"
#include "gui/backgrounds/WindowBackgroundLayered.h"

using namespace Dravik;
using namespace GUITesting;

namespace {

class LayeredTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        WindowBackgroundLayeredElement::ResetStatics();
        MakeRoot();
        Engine::Node* node = gui->AddChild("Layered");
        layered = node->AddComponent<WindowBackgroundLayered>();
        Engine::Node* templateNode = node->AddChild("Element");
        templateNode->SetActive(false);
        templateNode->AddComponent<Engine::RectTransform>();
        auto* element = templateNode->AddComponent<WindowBackgroundLayeredElement>();
        Engine::Node* solid = templateNode->AddChild("Solid");
        solid->AddComponent<Engine::RectTransform>();
        solid->AddComponent<Engine::Ui::Image>();
        element->solidBackground = solid->AddComponent<ShowHidePanel>();
        // With this speed a fade takes several frames, which the reopening test needs: one frame
        // after Close the element must still belong to its window.
        element->speed = 4;
        layered->element = element;
        a = AddWindow<WindowA>("A");
        // NoCloseallOnOpen lets B open without closing A, so that both hold an element at the same
        // time.
        b = AddWindow<WindowB>("B", WindowSettings::Secondary | WindowSettings::NoCloseallOnOpen);
        Start();
    }
    void TearDown() override {
        WindowBackgroundLayeredElement::ResetStatics();
        GUIFixture::TearDown();
    }

    WindowBackgroundLayered* layered = nullptr;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
};

TEST_F(LayeredTest, EachWindowGetsItsOwnElementJustBelowIt) {
    a->Open();
    b->Open();
    WindowBackgroundLayeredElement* forA = WindowBackgroundLayeredElement::GetElement(a);
    WindowBackgroundLayeredElement* forB = WindowBackgroundLayeredElement::GetElement(b);
    ASSERT_TRUE(forA && forB) << "a secondary window gets an element too";
    EXPECT_NE(forA, forB);
    // The element sits one sibling place before its window, so it is drawn under that window but
    // over the siblings before it.
    EXPECT_EQ(forA->GetNode().SiblingIndex() + 1, a->GetNode().SiblingIndex());
    EXPECT_EQ(forB->GetNode().SiblingIndex() + 1, b->GetNode().SiblingIndex());
}

TEST_F(LayeredTest, AWindowReopenedWhileItsElementFadesGetsItBackAndAFadedOneReturnsToThePool) {
    a->Open();
    Frames(4);
    WindowBackgroundLayeredElement* first = WindowBackgroundLayeredElement::GetElement(a);
    a->Close();
    Frame();
    ASSERT_EQ(WindowBackgroundLayeredElement::GetElement(a), first) << "still fading out";
    a->Open();
    // Reopening during the fade must reuse the same element; a second one would leave two for the
    // same window.
    EXPECT_EQ(WindowBackgroundLayeredElement::GetElement(a), first);
    a->Close();
    // Long enough for the fade to end, after which the lookup forgets A and the element is
    // switched off but not destroyed, so B can take the same pointer below.
    Frames(30);
    EXPECT_EQ(WindowBackgroundLayeredElement::GetElement(a), nullptr);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    b->Open();
    EXPECT_EQ(WindowBackgroundLayeredElement::GetElement(b), first) << "taken from the pool";
}

TEST(GUIVignetteWithoutOne, ShowAndHideDoNothing) {
    GUIVignette::Show(1);
    GUIVignette::Hide(1);
    EXPECT_EQ(GUIVignette::Main(), nullptr);
}

}  // namespace
