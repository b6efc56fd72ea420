/*
 * Builds a subscription window from an inline JSON template and drives it with the bundles and the
 * clock of the billing fixture. The template takes a bundle tag, so one builder serves both a pass
 * that exists and a tag that names nothing. A test opens the window, starts or ends a bundle from
 * outside it, and reads the mode, the captions and the entry count back from the node tree. Frames
 * run after opening, buying and moving the clock, before the result is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "../billing/BillingFixture.h"
#include "billing/bonuses/BonusBundle.h"
#include "billing/bundles/GoodBundleController.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/subscription/UISubscribe.h"

namespace Dravik {
namespace {

/// The subscription window of the given bundle tag: a look per state, the buy button with its caption, the time
/// left, the end and a list of bonus entries.
std::string SubscriptionWindow(const std::string& tag) {
    // The tag is spliced in between two raw strings without escaping, so it must hold no quote or
    // backslash. The order of ModeObjects fixes the numbers the tests compare: active comes first
    // and is mode 0, inactive is mode 1. The window itself starts inactive, so nothing shows until
    // a test calls Open().
    return R"({ "name": "Pass", "active": false, "RectTransform": {},
    "UISubscribe": { "modeSwitcher": "@:ModeSwitcher", "subscribeButton": "@Subscribe", "subscribeText": "@Subscribe/Label",
                     "subscribeTag": "bank_pass_subscribe", "timeText": "@Time", "bonusItems": "@Bonuses",
                     "untilText": "@Until", "untilTag": "bank_pass_until",
                     "subscriptionBundle": ")" +
           tag + R"(" },
    "ModeSwitcher": { "ModeObjects": [ { "ModeName": "active", "Data": [ { "class": "SwitchObjects", "Objects": ["@Time"] } ] },
                                       { "ModeName": "inactive", "Data": [] } ] },
    "children": [
      { "name": "Subscribe", "RectTransform": {}, "Button": {}, "children": [ { "name": "Label", "RectTransform": {}, "Text": {} } ] },
      { "name": "Time", "RectTransform": {}, "Text": {} },
      { "name": "Until", "RectTransform": {}, "Text": {} },
      { "name": "Bonuses", "RectTransform": {}, "GUIList": { "prefab": "@../Templates/Bonus" } },
      { "name": "Templates", "active": false, "RectTransform": {}, "children": [
        { "name": "Bonus", "RectTransform": {}, "UISubscribeItem": { "Image": "@Icon", "Text": "@Title" },
          "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Title", "RectTransform": {}, "Text": {} } ] } ] } ] })";
}

class SubscriptionWindowTest : public BillingTesting::BillingFixture {
protected:
    void SetUp() override {
        // The manager's statics are cleared before the base fixture starts and once more after it
        // has ended, so that no test sees a manager left by another.
        GUIManager::ResetStatics();
        BillingFixture::SetUp();
    }
    void TearDown() override {
        BillingFixture::TearDown();
        GUIManager::ResetStatics();
    }
    UISubscribe& Build(const std::string& tag) {
        Engine::Node* root = scene->CreateRoot("GUI");
        // The root stays inactive until both the manager and the window are in place, and two
        // frames run after it is switched on, before a test gets the window.
        root->SetActive(false);
        root->AddComponent<GUIManager>();
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(SubscriptionWindow(tag))->TryObject(),
                                                       loading);
        // Errors gathered while reading the template are raised here, so a broken template stops
        // the test before anything is instantiated from it.
        loading.ThrowIfErrors();
        Engine::Node* window = Engine::World::Main().Instantiate(*made, root);
        root->SetActive(true);
        Frames(2);
        return *window->GetComponent<UISubscribe>();
    }
    // The path is relative to the window's own node and must lead to a node with a Text, since
    // neither lookup is checked.
    static std::string TextOf(UISubscribe& window, const char* path) {
        return std::string(window.GetNode().Find(path)->GetComponent<Engine::Text>()->GetText());
    }
    static int Mode(UISubscribe& window) { return window.GetNode().GetComponent<ModeSwitcher>()->Mode(); }
    // Counts what the list holds, whether or not an entry's node is active.
    static int Entries(UISubscribe& window) {
        return static_cast<int>(window.GetNode().Find("Bonuses")->GetComponent<GUIList>()->Items().size());
    }
};

TEST_F(SubscriptionWindowTest, ItSellsThePassAtItsPriceThenCountsDownUntilThePassEnds) {
    UISubscribe& window = Build("innkeeper_pass");
    ASSERT_TRUE(window.Open());
    Frames(2);
    EXPECT_EQ(Mode(window), 1) << "not subscribed";
    EXPECT_TRUE(window.GetNode().Find("Subscribe")->ActiveSelf());
    EXPECT_EQ(TextOf(window, "Subscribe/Label"), Language::Get("bank_pass_subscribe", {"4.99 $"}));
    EXPECT_EQ(Entries(window), 3) << "the roulette and trader flag, the daily gems and the advert block";

    // Invoking the click event runs the window's own purchase path, so the bundle is bought by the
    // button and not by the test.
    window.GetNode().Find("Subscribe")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    BonusBundle& pass = Bundle("innkeeper_pass");
    ASSERT_TRUE(pass.IsActive());
    EXPECT_EQ(Mode(window), 0);
    EXPECT_EQ(Entries(window), 3) << "drawn again, not added to";
    // A week is 604800 s. The bound of 604795 s leaves room for the time that the frames since the
    // purchase may have used.
    EXPECT_GT(pass.TimeRemain(), 7 * 86400 - 5);
    EXPECT_EQ(TextOf(window, "Time"), Language::SecToTime(static_cast<float>(pass.TimeRemain())));
    // Bought at noon on the first of March, it is not offered again, even though the desktop's store renews
    // nothing: the window says that it runs until noon a week later.
    EXPECT_FALSE(window.GetNode().Find("Subscribe")->ActiveSelf());
    EXPECT_EQ(TextOf(window, "Until"),
              Language::Get("bank_pass_until", {Language::DateToString(DateTime(2027, 3, 8, 12, 0))}));
    // Two hours on, with the window open all along.
    clock.Skip(7200);
    Frames(2);
    // 604800 - 7200 + 5 is 597605 s, so this holds only if the skipped two hours were taken off
    // the pass.
    EXPECT_LT(pass.TimeRemain(), 7 * 86400 - 7200 + 5);
    EXPECT_EQ(TextOf(window, "Time"), Language::SecToTime(static_cast<float>(pass.TimeRemain())))
        << "the time left follows the clock while open";

    GoodBundleController::Deactivate(pass);
    // No frame runs after the deactivation, so the window has to redraw within that call.
    EXPECT_EQ(Mode(window), 1) << "the end of the pass draws the window again";
    EXPECT_TRUE(window.GetNode().Find("Subscribe")->ActiveSelf());
}

TEST_F(SubscriptionWindowTest, AWindowWhoseTagNamesNoBundleRefusesToOpenAndIgnoresOtherBundles) {
    UISubscribe& window = Build("no_such_pass");
    // The refusal comes from Open() itself, and the later checks show that the window stays empty
    // as well as closed.
    EXPECT_FALSE(window.Open());
    // Another bundle starting and ending reaches every subscription window; this one has nothing to draw.
    GoodBundleController::Purchase("innkeeper_pass");
    GoodBundleController::Deactivate(Bundle("innkeeper_pass"));
    EXPECT_EQ(Entries(window), 0);
    EXPECT_EQ(TextOf(window, "Subscribe/Label"), "");
}

}  // namespace
}  // namespace Dravik
