/*
 * Exercises small input widgets: a button that shrinks when pressed, one that reports press and
 * release, a sprite toggle and a tab. Widget makes the nodes, and each test adds and wires the
 * components in code, then calls the pointer handlers directly instead of going through real
 * input. The results are read from the scale, colour or sprite of a node, from recorded callbacks
 * and from the errors the core fixture collects. Widgets that need their links on activation are
 * built on an inactive node, which is switched on once wired.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/widgets/EnhancedButton.h"
#include "gui/widgets/HoldableButton.h"
#include "gui/widgets/SpriteToggle.h"
#include "gui/widgets/TabItem.h"
#include "visuals/switchers/ModeSwitcher.h"

using namespace Dravik;

namespace {

class WidgetsTest : public CoreTesting::CoreFixture {
protected:
    Engine::Node* Widget(const std::string& name, Engine::Node* parent = nullptr) {
        // Without a parent the node goes under the fixture's `host`.
        Engine::Node* node = (parent ? parent : host)->AddChild(name);
        node->AddComponent<Engine::RectTransform>();
        return node;
    }
    Engine::PointerEventData pointer;
};

TEST_F(WidgetsTest, APressShrinksWithTheDefaultLookAndTheReleaseRestores) {
    std::vector<std::string> sounds;
    AudioController::OnAudioRequested2D.Add(Engine::Key("test"),
                                            [&](const std::string& id, float) { sounds.push_back(id); });
    Engine::Node* node = Widget("Buy");
    // Inactive until the tweener is linked, so that the button wakes with its list complete.
    node->SetActive(false);
    auto* squash = node->AddComponent<Engine::TweenScale>();
    auto* button = node->AddComponent<EnhancedButton>();
    button->buttonType = 7;  // no table in the scene: the defaults
    button->scaleTweener = {squash};
    node->SetActive(true);
    std::vector<bool> taps;
    button->OnTap.Add(Engine::Key("test"), [&](bool pressed) { taps.push_back(pressed); });

    button->OnPointerDown(pointer);
    Frames(20);  // tweens run on the frame time of the engine clock, a sixtieth here
    // The default look shrinks to nine tenths; 20 frames are a third of a second, enough for the
    // tween to settle.
    EXPECT_NEAR(node->LocalScale().x, 0.9f, 1e-4);
    button->OnPointerUp(pointer);
    Frames(20);  // tweens run on the frame time of the engine clock, a sixtieth here
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
    // The sound belongs to the press: the release adds none.
    EXPECT_EQ(sounds, (std::vector<std::string>{"tap"}));
    // The scene is torn down after the test and releases the button once more.
    button->OnTap.RemoveAll(Engine::Key("test"));
    // The handler writes into `sounds`, a local of this test, and the event outlives both.
    AudioController::OnAudioRequested2D.RemoveAll(Engine::Key("test"));
}

TEST_F(WidgetsTest, MissingTweenersAreReportedAndSkipped) {
    Engine::Node* node = Widget("Broken");
    node->SetActive(false);
    auto* button = node->AddComponent<EnhancedButton>();
    // One empty entry, as a list slot that was never linked.
    button->scaleTweener.emplace_back();
    node->SetActive(true);
    // Must go through despite the empty slot: the tweener is passed over and the press does not
    // fail.
    button->OnPress(true);
    // One report gives the index in the list, the other the name of the node.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Scale Tweeened [0] is null");
    EXPECT_EQ(errors[1], "[name:Broken]:NULL into tweener");
}

TEST_F(WidgetsTest, AHoldableButtonDisabledWhileHeldReportsTheRelease) {
    Engine::Node* node = Widget("Hold");
    auto* button = node->AddComponent<HoldableButton>();
    std::vector<std::string> seen;
    button->onPress.Listeners().Add(Engine::Key("test"), [&] { seen.push_back("press"); });
    button->onRelease.Listeners().Add(Engine::Key("test"), [&] { seen.push_back("release"); });
    button->OnPointerDown(pointer);
    // No pointer-up follows, so disabling has to deliver the release itself; otherwise a listener
    // would believe the button is still held.
    button->SetEnabled(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release"}));
    // The listener refers to the local `seen`, so it must not be called when the scene is torn
    // down later.
    button->onRelease.RemoveAllListeners();
}

}  // namespace

namespace {

TEST_F(WidgetsTest, ASpriteToggleSwapsItsSpriteOrDimsWithoutAPassiveOne) {
    Engine::Node* node = Widget("Sound");
    auto* image = node->AddComponent<Engine::Ui::Image>();
    auto* toggle = node->AddComponent<SpriteToggle>();
    toggle->image = image;
    toggle->activeSprite = Engine::SpriteHandle("ui/toggle_on");
    toggle->Active(false);
    // With no passive sprite to swap in, the off state is shown by halving the opacity.
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
    // From here on the off state has a sprite of its own, and the same call swaps to it.
    toggle->passiveSprite = Engine::SpriteHandle("ui/toggle_off");
    toggle->Active(false);
    EXPECT_EQ(image->GetSprite().Path(), "ui/toggle_off");
    toggle->Active(true);
    EXPECT_EQ(image->GetSprite().Path(), "ui/toggle_on");
    EXPECT_TRUE(toggle->Active());
}

/// A tab whose button and badge are wired by the test.
class WiredTab : public TabModeSwitcher {
    DESCRIBED(WiredTab, TabModeSwitcher)

public:
    // Sets the two links the tab otherwise keeps to itself; call it before the node is activated.
    void Wire(Engine::Button* button, Engine::Text* count) {
        myButton = Engine::Ref<Engine::Button>(button);
        CountOfNew = Engine::Ref<Engine::Text>(count);
    }
};

DESCRIBE(WiredTab)
void WiredTab::Describe(Engine::Type<WiredTab>&) {}

TEST_F(WidgetsTest, TabsReportTheirNumberAndMirrorSelectionIntoTheSwitcher) {
    Engine::Node* node = Widget("Tab");
    node->SetActive(false);
    auto* button = node->AddComponent<Engine::Button>();
    auto* badge = Widget("Badge", node);
    auto* count = Widget("Count", badge)->AddComponent<Engine::Text>();
    auto* switcher = node->AddComponent<ModeSwitcher>();
    // Two modes are enough: 0 for an unselected tab and 1 for a selected one. The entries
    // themselves stay empty.
    switcher->ModeObjects.resize(2);
    auto* tab = node->AddComponent<WiredTab>();
    tab->Wire(button, count);
    node->SetActive(true);

    std::vector<int> clicked;
    // The 7 is the number the tab hands to the click callback, and the count of 0 keeps the badge
    // hidden.
    tab->Init(
        Engine::SpriteHandle(), 0, true, 7, [&clicked](int number) { clicked.push_back(number); }, "Shop");
    // Init goes on without a switcher and logs the lack of it as a single error.
    ASSERT_EQ(errors.size(), 1u) << "no switcher linked yet";
    EXPECT_FALSE(badge->ActiveSelf());
    tab->modeSwitcher = Engine::Ref<ModeSwitcher>(switcher);
    // Selects the tab with 3 new items: the switcher goes to mode 1 and the badge appears with the
    // count.
    tab->Reset(true, 3);
    EXPECT_EQ(switcher->Mode(), 1);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(count->GetText(), "3");
    Engine::PointerEventData pointer;
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicked, (std::vector<int>{7}));
    // Deselects the tab; a count of -1 means that the badge is not touched, whereas 0 would hide
    // it.
    tab->Reset(false, -1);
    EXPECT_EQ(switcher->Mode(), 0);
    EXPECT_TRUE(badge->ActiveSelf()) << "-1 leaves the badge";
    node->SetActive(false);
    EXPECT_FALSE(tab->IsSelected());
}

}  // namespace
