/*
 * Checks the main interface from a single visibility rule up to whole widgets. Records are first
 * tested alone with parts switched by hand; then a built interface slides its elements in on a
 * player load and reacts to GUIManager hiding parts. The remaining tests raise the static refresh
 * and booster events, or change the player's items, and read what the indicators show. Those
 * events and the news report are shared between tests, so handlers and changes made here are
 * undone at the end of each test that makes them.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "effects/flights/StorageIndicator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/shop/ComponentShop.h"
#include "gui/indicators/ResourceIndicator.h"
#include "gui/indicators/UIExpSlider.h"
#include "windows/hud/UIMainInterface.h"

namespace Dravik {
namespace {

using Mode = UIPartTransform::Mode;

/// A record over a rectangle of its own, with every listed part visible at first.
struct Record {
    // The rectangle serves both as the element to move and as the host component that Init asks
    // for. Its node belongs to the scene; this struct only points at it.
    explicit Record(Engine::Scene& scene) {
        Engine::Node* node = scene.CreateRoot("Element");
        rect = node->AddComponent<Engine::RectTransform>();
        host = rect;
    }
    // The fields are filled before record.Init, which refuses a record without its Transform. The
    // returned reference points into this object, so the Record has to outlive its use.
    UIPartTransform& Init(std::vector<std::string> showIf, Mode showMode, std::vector<std::string> hideIf,
                          Mode hideMode) {
        record.Transform = rect;
        record.ShowIf = std::move(showIf);
        record.ShowIfMode = showMode;
        record.HideIf = std::move(hideIf);
        record.HideIfMode = hideMode;
        EXPECT_TRUE(record.Init(host));
        return record;
    }
    Engine::RectTransform* rect;
    Engine::Component* host;
    UIPartTransform record;
};

class MainInterfaceTest : public HudTesting::HudFixture {};

// An element is visible when its show rule holds and its hide rule does not; an empty list neither
// demands nor hides anything. With A off and B on, Any over A and B holds and All fails. With P on
// and Q off, a hide rule of All does not apply yet. When both rules apply, hiding wins.
TEST_F(MainInterfaceTest, ShowAndHideRulesCombineTheirParts) {
    struct Case {
        const char* what;
        std::vector<std::string> showIf;
        Mode showMode;
        std::vector<std::string> hideIf;
        Mode hideMode;
        std::vector<std::pair<std::string, bool>> changes;
        bool visible;
    } cases[] = {
        {"no rule", {}, Mode::Any, {}, Mode::Any, {}, true},
        {"any of A, B with B visible", {"A", "B"}, Mode::Any, {}, Mode::Any, {{"A", false}}, true},
        {"all of A, B with B visible", {"A", "B"}, Mode::All, {}, Mode::Any, {{"A", false}}, false},
        {"hidden by all of P, Q: only P", {}, Mode::Any, {"P", "Q"}, Mode::All, {{"P", true}}, true},
        {"hidden by all of P, Q: both", {}, Mode::Any, {"P", "Q"}, Mode::All, {{"P", true}, {"Q", true}}, false},
        {"hidden by any of P, Q: only Q", {}, Mode::Any, {"P", "Q"}, Mode::Any, {{"Q", true}}, false},
        {"shown by A but hidden by P", {"A"}, Mode::Any, {"P"}, Mode::Any, {{"P", true}}, false},
    };
    for (const Case& c : cases) {
        Record made(*scene);
        UIPartTransform& record = made.Init(c.showIf, c.showMode, c.hideIf, c.hideMode);
        // Hiding entries start as not visible parts.
        for (const std::string& part : c.hideIf) record.SetVisible(part, false, false);
        // Runs after the hiding parts were switched off. Otherwise Q would still be visible in the
        // "only P" case, and the record would wrongly count as hidden by both.
        for (const auto& [part, visible] : c.changes) record.SetVisible(part, visible, false);
        EXPECT_EQ(record.IsVisible(), c.visible) << c.what;
    }
}

TEST_F(MainInterfaceTest, AnUnlistedPartChangesNothingAndARecordWithoutItsRectangleRefuses) {
    Record made(*scene);
    UIPartTransform& record = made.Init({"A"}, Mode::Any, {}, Mode::Any);
    record.SetVisible("B", false, false);
    EXPECT_TRUE(record.IsVisible());
    // A valid host is not enough: with no Transform, Init has to return false.
    UIPartTransform empty;
    EXPECT_FALSE(empty.Init(made.host));
}

/// A display with two elements: the top shows with "Main", the badge hides while "Bubbles" is visible.
class MainInterfaceSceneTest : public MainInterfaceTest {
protected:
    // The shown places are the ones written in the RectTransforms, (0, -20) and (10, 10). Top also
    // changes its pivot between hidden and shown, so the slide has to restore both values. Badge
    // names no hidden pivot and is switched off when hidden.
    UIMainInterface* MakeInterface() {
        Engine::Node* node = Build(R"({ "name": "Hud", "RectTransform": {},
            "UIMainInterface": { "tweeners": [
              { "Transform": "@Top", "ShowIf": ["Main"], "HiddenPivot": [0.5, 0], "HiddenAnchoredPosition": [0, 300] },
              { "Transform": "@Badge", "HideIf": ["Bubbles"], "HiddenAnchoredPosition": [0, -500], "DisableOnHide": true } ] },
            "children": [
              { "name": "Top", "RectTransform": { "pivot": [0.5, 1], "anchoredPosition": [0, -20] } },
              { "name": "Badge", "RectTransform": { "anchoredPosition": [10, 10] } } ] })");
        top = node->Find("Top")->GetComponent<Engine::RectTransform>();
        badge = node->Find("Badge")->GetComponent<Engine::RectTransform>();
        return node->GetComponent<UIMainInterface>();
    }
    Engine::RectTransform* top = nullptr;
    Engine::RectTransform* badge = nullptr;
};

TEST_F(MainInterfaceSceneTest, ALoadSlidesTheElementsInAndAPartNamedOnlyAmongTheHidingOnesMovesItsElement) {
    UIMainInterface* hud = MakeInterface();
    ASSERT_EQ(UIMainInterface::MainInterface(), hud);
    // The slide takes one second of frame time: 60 of the fixture's frames, which count a sixtieth of a second.
    hud->OnPlayerLoaded(owner, false);
    EXPECT_EQ(top->AnchoredPosition(), Engine::Vec2(0, 300)) << "starts from its hidden place";
    Frames(30);
    // Half of the slide has passed. The exact point is left open, so the test does not depend on
    // the easing; it only must not have arrived yet.
    EXPECT_NE(top->AnchoredPosition(), Engine::Vec2(0, -20));
    // Together 65 frames, five more than the 60 the slide needs, so rounding of the frame time
    // cannot leave it short.
    Frames(35);
    EXPECT_EQ(top->AnchoredPosition(), Engine::Vec2(0, -20));
    EXPECT_EQ(top->Pivot(), Engine::Vec2(0.5f, 1));
    EXPECT_FALSE(badge->GetNode().ActiveSelf()) << "the bubbles are visible, so the badge is away";

    // "Bubbles" appears in no ShowIf list, only in the badge's HideIf, so this checks that such a
    // part is still followed.
    GUIManager::UIHide(Engine::Key("test"), {"Bubbles"});
    Frames(65);
    EXPECT_TRUE(badge->GetNode().ActiveSelf()) << "reached without a new profile load";
    EXPECT_EQ(badge->AnchoredPosition(), Engine::Vec2(10, 10));

    GUIManager::UIHide(Engine::Key("test"), {"Main"});
    // Only a tenth of a second passes, so the slide out has barely begun when the node is
    // disabled, and the hidden place can only be reached by a jump.
    RunFor(0.1);
    hud->GetNode().SetActive(false);
    EXPECT_EQ(top->AnchoredPosition(), Engine::Vec2(0, 300)) << "disabling puts every element away at once";
    // The accessor gives null while the interface is disabled, so its users have to allow for
    // that.
    EXPECT_EQ(UIMainInterface::MainInterface(), nullptr);
}

// The start and the lapse each cause one refresh. The counting handler refers to a local, so it is
// removed before the test ends.
TEST_F(MainInterfaceSceneTest, ABoosterThatStartsOrLapsesRedrawsTheWidgets) {
    MakeInterface();
    int redrawn = 0;
    UIMainInterface::callRefresh.Add(Engine::Key("redrawn"), [&] { ++redrawn; });
    StorageIndicator::OnVIPBoosterActiveChanged.Raise(4, true);
    StorageIndicator::OnVIPBoosterActiveChanged.Raise(4, false);
    UIMainInterface::callRefresh.RemoveAll(Engine::Key("redrawn"));
    EXPECT_EQ(redrawn, 2);
}

}  // namespace
}  // namespace Dravik

namespace Dravik {
namespace {

TEST_F(MainInterfaceTest, TheNewShopItemsCounterCountsNewEntitiesAndRaisedCapacities) {
    Engine::Node* node = Build(R"({ "name": "News", "RectTransform": {},
        "NewShopItemsIndicator": { "count": "@Count", "pattern": "+{0}" },
        "children": [ { "name": "Count", "RectTransform": {}, "Text": {} } ] })");
    // The report a profile load leaves behind.
    NewsReport::Init();
    Player::OnAfterLoaded.Raise(owner, false);
    // Taken by reference, so the edits below change the very report the indicator reads.
    NewsReport& report = NewsReport::CurrentReport();
    UIMainInterface::callRefresh.Raise();
    EXPECT_FALSE(node->ActiveSelf());

    // Only the sizes matter, which is why null entities will do: two new entities and one raised
    // capacity give "+3". The indicator has switched its own node off at zero, and still has to
    // hear the next refresh to come back.
    report.NewEntities = {nullptr, nullptr};
    report.IncreasedCapacity.emplace_back();
    UIMainInterface::callRefresh.Raise();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->Find("Count")->GetComponent<Engine::Text>()->GetText(), "+3");
    // Clears the shared report through the reference, so the null entities do not reach a later
    // test.
    report = NewsReport();
    Player::OnAfterLoaded.RemoveAll(Engine::Key("NewsReport"));
}

// Experience is added before the build, so the bar has to take its first value from the held items
// and not from a change event.
TEST_F(MainInterfaceTest, TheCountersStartFromTheHeldItemsAndFollowEachGain) {
    items->AddItem(Exp, 40);
    Engine::Node* node = Build(R"({ "name": "Counters", "RectTransform": {},
        "HudCounters": { "experienceBar": "@Level", "counters": [ { "item": 1, "indicator": "@Gems" } ] },
        "children": [ { "name": "Level", "prefab": "ui/level_ring" }, { "name": "Gems", "prefab": "ui/counter" } ] })");
    auto* bar = node->Find("Level")->GetComponent<UIExpSlider>();
    auto* gems = node->Find("Gems")->GetComponent<ResourceIndicator>();
    ASSERT_TRUE(bar && gems);
    EXPECT_EQ(bar->Value(), 40);
    EXPECT_EQ(bar->MaxValue(), 100);
    EXPECT_EQ(gems->Value(), 10);

    items->AddItem(Exp, 30);
    items->AddItem(Gems, 5);
    // The gem counter is read at once, while the experience bar is given two seconds to finish its
    // move.
    EXPECT_EQ(gems->Value(), 15);
    RunFor(2);
    EXPECT_EQ(bar->Value(), 70);
    EXPECT_EQ(node->Find("Level/Caption")->GetComponent<Engine::Text>()->GetText(), "70/100");
    // Spending moves the bar back down; a change of another item leaves it alone.
    items->RemoveItem(Exp, 20);
    items->AddItem(Coins, 50);
    RunFor(2);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(gems->Value(), 15);
}

}  // namespace
}  // namespace Dravik
