/*
 * Exercises hints from two sides: where a bubble lands next to its target, and what it shows and
 * when it closes. SetUp builds one interface tree with an item hint, a bare hint for placement, a
 * window and a target. Tests fill the item hint through its Init forms or GUIController::ShowHint,
 * then read the bubble's parts back by path. Repeating Init on the target of an open hint closes
 * it, so tests that show several hints close each one first or change the target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ItemViewsFixture.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/LayoutElement.h"
#include "entities/EntityDatabase.h"
#include "entities/production/ItemCraftData.h"
#include "gui/GUIManager.h"
#include "items/definitions/ItemData.h"
#include "town/GameCamera.h"
#include "windows/hints/UIItemHint.h"

namespace Dravik {

/// A hint whose placement the test sets.
class PlacedHint : public UIHint {
    DESCRIBED(PlacedHint, UIHint)

public:
    // Sets the flag for all cases together with the current state, so the test decides whether the
    // bubble goes beside the target or above and below it. The bounds limit the vertical pivot: x
    // is the lowest value, y the highest.
    void Set(bool vertical, Engine::Vec2 bounds) {
        useVerticalHint = true;
        verticalForAllCases = vertical;
        isVertical = vertical;
        pivotBounds = bounds;
    }
};

DESCRIBE(PlacedHint)
void PlacedHint::Describe(Engine::Type<PlacedHint>&) {}

namespace {

// An interface root 1000 by 2000 units, with no camera: screen points are the root's own coordinates.
constexpr const char* kRoot = R"({ "name": "GUI", "RectTransform": { "sizeDelta": [1000, 2000], "pivot": [0, 0] },
  "GUIManager": {}, "children": [
    { "name": "Owner", "active": false, "RectTransform": {}, "WindowBase": {} },
    { "name": "Hint", "active": false, "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0] },
      "UIItemHint": { "hintTransform": "@Bubble", "arrow": "@Bubble/Arrow", "verticalArrow": "@Bubble/Down",
                      "useVerticalHint": true, "sourceImage": "@Bubble/Icon", "titleText": "@Bubble/Title",
                      "descriptionText": "@Bubble/Description", "componentsItems": "@Bubble/Entries",
                      "freeText": "@Bubble/Free", "timePanel": "@Bubble/Time", "timeText": "@Bubble/Time/Left",
                      "timeDescription": "@Bubble/Time/Caption", "ShowButton": "@Bubble/Show" },
      "children": [ { "name": "Bubble", "RectTransform": { "sizeDelta": [200, 100] }, "children": [
        { "name": "Arrow", "RectTransform": {} }, { "name": "Down", "RectTransform": {} },
        { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Title", "RectTransform": {}, "Text": {} },
        { "name": "Description", "RectTransform": {}, "Text": {}, "LayoutElement": {} },
        { "name": "Entries", "RectTransform": {}, "GUIList": { "prefab": "@../Entry" } },
        { "name": "Entry", "active": false, "RectTransform": {},
          "ItemPrefab": { "Text": "@Label" }, "children": [ { "name": "Label", "RectTransform": {}, "Text": {} } ] },
        { "name": "Free", "RectTransform": {}, "Text": {} },
        { "name": "Time", "RectTransform": {}, "children": [
          { "name": "Left", "RectTransform": {}, "Text": {} }, { "name": "Caption", "RectTransform": {}, "Text": {} } ] },
        { "name": "Show", "RectTransform": {}, "Button": {} } ] } ] },
    { "name": "Placed", "active": false, "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0] },
      "PlacedHint": { "hintTransform": "@Bubble", "arrow": "@Bubble/Arrow", "verticalArrow": "@Bubble/Down",
                      "cursorOffset": [8, 8], "verticalCursorOffset": [8, 8] },
      "children": [ { "name": "Bubble", "RectTransform": { "sizeDelta": [200, 100] }, "children": [
        { "name": "Arrow", "RectTransform": {} }, { "name": "Down", "RectTransform": {} } ] } ] },
    { "name": "Target", "RectTransform": { "sizeDelta": [100, 100], "anchoredPosition": [500, 500] } }
  ] })";

class ItemHintTest : public WindowsTesting::ItemViewsFixture {
protected:
    void SetUp() override {
        ItemViewsFixture::SetUp();
        GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
        // The same size as the root in kRoot; with another size a screen point would no longer be
        // the same point in the root's coordinates.
        Engine::Input::Main().SetScreen({1000, 2000}, 160);
        // Drops whatever listens under this key, so that ShowHint in the tests is answered by the
        // hint built below.
        GUIController::CallHint.RemoveAll(Engine::Key("test"));
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(kRoot)->TryObject(), context);
        context.ThrowIfErrors();
        gui = Engine::World::Main().Instantiate(*made);
        Frames(3);
        hint = gui->Find("Hint")->GetComponent<UIItemHint>();
        target = gui->Find("Target");
    }
    void TearDown() override {
        ItemViewsFixture::TearDown();
        GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
    }
    bool Shown(const std::string& part) const { return gui->Find("Hint/Bubble/" + part)->ActiveSelf(); }
    std::string Text(const std::string& part) const {
        return gui->Find("Hint/Bubble/" + part)->GetComponent<Engine::Text>()->GetText();
    }
    float Width() const {
        return gui->Find("Hint/Bubble/Description")->GetComponent<Engine::LayoutElement>()->PreferredWidth();
    }
    // Sends one pointer event in a frame of its own, so a press and its release fall into
    // different frames. The point lies far from the target at (500, 500), which makes it a press
    // elsewhere.
    void Press(bool down) {
        Engine::InputEvent event;
        event.type = down ? Engine::InputEventType::PointerDown : Engine::InputEventType::PointerUp;
        event.position = {900, 1900};
        Engine::Input::Main().BeginFrame();
        Engine::Input::Main().Apply(event);
        Frame();
    }

    Engine::Node* gui = nullptr;
    UIItemHint* hint = nullptr;
    Engine::Node* target = nullptr;
};

TEST_F(ItemHintTest, PlacementFollowsTheTargetsSideOfTheScreen) {
    gui->Find("Placed")->SetActive(true);
    auto* placed = gui->Find("Placed")->GetComponent<PlacedHint>();
    auto* bubble = gui->Find("Placed/Bubble")->GetComponent<Engine::RectTransform>();
    struct Case {
        bool vertical;
        Engine::Vec2 bounds, point, pivot, position;
    };
    // In the side cases the vertical pivot is the point's height over the screen's, kept in
    // bounds: 1000 / 2000 gives 0.5, and 2000 / 2000 gives 1, cut to 0.8. The expected y offset
    // fits 8 * (1 - 2 * pivot): 0 at 0.5 and -4.8 at 0.8, hence 1995.2.
    for (const Case& c : {
             // Below the middle, above or below: the bubble goes above, 8 over the target.
             Case{true, {0, 1}, {300, 400}, {0.5f, 0}, {308, 408}},
             // Beside, on the right half: the bubble opens to the left, 8 from the target.
             Case{false, {0, 1}, {800, 1000}, {1, 0.5f}, {792, 1000}},
             // At the very top the vertical pivot stops at its upper bound.
             Case{false, {0.2f, 0.8f}, {200, 2000}, {0, 0.8f}, {208, 1995.2f}},
         }) {
        placed->Set(c.vertical, c.bounds);
        placed->SetPosition(Engine::Vec3(c.point, 0));
        EXPECT_EQ(bubble->Pivot(), c.pivot) << c.point.x;
        EXPECT_NEAR(bubble->GetNode().LocalPosition().x, c.position.x, 1e-3) << c.point.x;
        EXPECT_NEAR(bubble->GetNode().LocalPosition().y, c.position.y, 1e-3) << c.point.x;
    }
    // A bubble above its target points down at it, so the vertical arrow is in use, anchored to
    // the middle of the bubble's lower edge, and the side arrow is off.
    placed->Set(true, {0, 1});
    placed->SetPosition(Engine::Vec3(300, 400, 0));
    placed->UpdateArrow();
    auto* down = gui->Find("Placed/Bubble/Down")->GetComponent<Engine::RectTransform>();
    EXPECT_TRUE(down->GetNode().ActiveSelf());
    EXPECT_FALSE(gui->Find("Placed/Bubble/Arrow")->ActiveSelf());
    EXPECT_EQ(down->AnchorMin(), Engine::Vec2(0.5f, 0));
}

TEST_F(ItemHintTest, ATapOnTheSameTargetClosesAndTheNextPressAnywhereToo) {
    hint->Init(Item::Get(Wood), target);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(Text("Title"), ExLocalization::CapitalLocalize("wood"));
    EXPECT_TRUE(Shown("Show"));
    hint->Init(Item::Get(Wood), target);
    EXPECT_FALSE(hint->IsOpened());

    // Opens again on the same target, so a closed hint no longer counts that target as shown.
    hint->Init(Item::Get(Wood), target);
    Press(true);
    EXPECT_TRUE(hint->IsOpened());
    // The press alone leaves the hint open; it is gone once the release and one more frame have
    // passed.
    Press(false);
    Frame();
    EXPECT_FALSE(hint->IsOpened());
}

TEST_F(ItemHintTest, ClosesWithTheWindowItWasOpenedOver) {
    auto* owner = gui->Find("Owner")->GetComponent<WindowBase>();
    // The window has to be open before the hint, which takes the window it appears over as its
    // owner.
    owner->Open();
    hint->Init(Item::Get(Wood), target);
    EXPECT_EQ(hint->owner(), owner);
    owner->Close();
    EXPECT_FALSE(hint->IsOpened());
}

TEST_F(ItemHintTest, UniqueItemsAndARestrictedInterfaceGetNoShowButton) {
    hint->Init(Item::Get(Energy), target);
    EXPECT_FALSE(Shown("Show"));
    hint->Close();
    // The show button is decided inside Init, so the block only has to hold during that call;
    // lifting it afterwards does not bring the button back.
    GameCamera::Block(hint, GameCamera::Restrictions::UI);
    hint->Init(Item::Get(Wood), target);
    GameCamera::Unblock(hint);
    EXPECT_FALSE(Shown("Show"));
}

TEST_F(ItemHintTest, ANewTargetStartsFromAnEmptyBubble) {
    ItemCraftData recipe(Item::Get(Bread));
    recipe.Components = {Item(Wood, 1)};
    recipe.Time = 60;
    hint->Init(&recipe, target, false);
    EXPECT_EQ(gui->Find("Hint/Bubble/Entries")->GetComponent<GUIList>()->Count(), 1);
    EXPECT_TRUE(Shown("Entries"));
    EXPECT_TRUE(Shown("Time"));
    EntityData* bakery = (*EntityDatabase::Instance())["bakery"];
    ASSERT_NE(bakery, nullptr);
    // The hint is still open with the recipe's parts filled in. Another node serves as the target,
    // because a repeated call on the same one can close the hint instead of redrawing it.
    hint->Init(bakery, gui->Find("Owner"));
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(Text("Title"), ExLocalization::CapitalLocalize("entity_bakery"));
    EXPECT_EQ(gui->Find("Hint/Bubble/Entries")->GetComponent<GUIList>()->Count(), 0);
    // An empty row would keep its height in the bubble, a blank band above the buttons.
    EXPECT_FALSE(Shown("Entries"));
    EXPECT_FALSE(Shown("Time"));
    EXPECT_FALSE(Shown("Icon"));
}

TEST_F(ItemHintTest, LongDescriptionsWidenTheBubble) {
    struct Case {
        size_t length;
        bool items;
        float width;
    };
    // At 249 characters the width is still 245; at 250 it jumps to about 300. The plain text cases
    // from there on fit 245 * sqrt(length * 3 / 500), so 500 characters give sqrt(3), about 424.
    // In the form that takes an item list, 500 characters give only sqrt(2), about 346, even
    // though the list is empty.
    for (const Case& c : {Case{249, false, 245}, Case{250, false, 245 * std::sqrt(1.5f)},
                          Case{500, false, 245 * std::sqrt(3.0f)}, Case{500, true, 245 * std::sqrt(2.0f)}}) {
        const std::string description(c.length, 'a');
        const std::vector<Item> none;
        if (c.items)
            hint->Init("Title " + std::to_string(c.length), &none, &description, target);
        else
            hint->Init(nullptr, &description, Engine::SpriteHandle(), target, nullptr);
        EXPECT_NEAR(Width(), c.width, 1e-2) << c.length;
        hint->Close();
    }
}

TEST_F(ItemHintTest, TheLaterWidthFlagWins) {
    // Each flag sets the width outright, 2 * 245 = 490 or 3 * 245 = 735, and the last one in the
    // list stays.
    for (const auto& [flags, width] : {std::pair{std::vector{HintFlags::WideX2, HintFlags::WideX3}, 735.0f},
                                       std::pair{std::vector{HintFlags::WideX3, HintFlags::WideX2}, 490.0f}}) {
        HintData data;
        data.flags = flags;
        GUIController::ShowHint(target, data);
        EXPECT_EQ(Width(), width);
        hint->Close();
    }
}

TEST_F(ItemHintTest, TimersCountDownOrStandStill) {
    HintData passed;
    // A timer answers its end time, here 10 s in the past at every call, so the panel is hidden.
    passed.timer = [] { return Clocks::time() - 10; };
    GUIController::ShowHint(target, passed);
    EXPECT_FALSE(Shown("Time"));
    hint->Close();

    HintData running;
    // Taken once outside the lambda, so the end stays put while the clock moves on; 90 s remain
    // when the hint opens.
    const int64_t end = Clocks::time() + 90;
    running.timer = [end] { return end; };
    GUIController::ShowHint(target, running);
    EXPECT_TRUE(Shown("Time"));
    EXPECT_EQ(Text("Time/Left"), Language::SecToTime(90));
    hint->Close();

    HintData stopped;
    stopped.flags = {HintFlags::TimerStopped};
    // With TimerStopped the number is the time left itself, not an end time, so 75 is shown as it
    // is.
    stopped.timer = [] { return int64_t{75}; };
    GUIController::ShowHint(target, stopped);
    EXPECT_EQ(Text("Time/Left"), Language::SecToTime(75));
    clock.Skip(5);
    RunFor(2);
    EXPECT_EQ(Text("Time/Left"), Language::SecToTime(75));
}

}  // namespace
}  // namespace Dravik
