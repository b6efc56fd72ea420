/*
 * Exercises the arrows, hands and frames that FloatingGUI hands out per owner key, on a screen
 * whose pool supplies them. One group of tests follows which registered pointer holds the screen
 * as owners show, hide, lose their target or visit another player. The other places pointers
 * against their targets and checks that they vanish while the target is covered or off the screen.
 * Tests of covering go through DrawnFrame, which prepares the canvases before the frame runs; the
 * others read the active flag or use a plain frame.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "PointerScreen.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "gui/pointers/FloatingGUI.h"
#include "player/Player.h"

namespace Dravik {
namespace {

// Holds a screen with two targets, A and B, and the two owner keys used by most tests. Each target
// is 100 x 50, and they stand 200 units left and right of the window's centre, so a pointer placed
// on the wrong one is 400 units out.
class PointersTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        screen = Testing::MakePointerScreen(
            R"({ "name": "Window", "RectTransform": { "sizeDelta": [800, 800] }, "Canvas": {}, "children": [
              { "name": "A", "RectTransform": { "sizeDelta": [100, 50], "anchoredPosition": [-200, 0] } },
              { "name": "B", "RectTransform": { "sizeDelta": [100, 50], "anchoredPosition": [200, 0] } } ] })");
    }
    // Looked up by path on each call, so the fixture keeps no pointer to a target that a test may
    // destroy.
    Engine::Node* Target(const char* name) { return screen->Find(std::string("Window/") + name); }
    // Reads the pointer node's own active flag, which tells whether the pointer has been given the
    // screen. It says nothing about covering, for which Drawn is used. A null pointer counts as
    // not on screen.
    static bool OnScreen(FloatingElement* pointer) { return pointer && pointer->GetNode().ActiveSelf(); }
    // Where the pointer stands relative to its target's centre after a frame.
    Engine::Vec2 FromTarget(FloatingElement* pointer, const char* name) {
        Frame();
        return Engine::Vec2(pointer->GetNode().WorldPosition() - Target(name)->WorldPosition());
    }

    /// Adds an object under `parent` (the screen by default), at the end of its children.
    Engine::Node* Add(std::string_view json, Engine::Node* parent = nullptr) {
        return Make(json, parent ? parent : screen);
    }
    // A null parent puts the object outside the screen, which is how the test of world objects
    // makes its camera and target.
    static Engine::Node* Make(std::string_view json, Engine::Node* parent) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, parent);
    }
    // A frame that sees the interface as drawn, as the game's frames do.
    void DrawnFrame() {
        // The canvases are prepared at the screen's size before the frame, so that the pointers
        // judge covers as the test has just added, moved or removed them.
        Engine::Canvas::PrepareAll(Engine::IVec2(1080, 1920));
        Frame();
    }
    // A pointer counts as drawn only if its direct children are active and it does not report
    // itself covered. The hand's template has no children, so for a hand the answer rests on
    // IsCovered. The node's own flag is not looked at here.
    static bool Drawn(FloatingElement* pointer) {
        for (const auto& part : pointer->GetNode().Children())
            if (!part->ActiveSelf()) return false;
        return !pointer->IsCovered();
    }

    Engine::Node* screen = nullptr;
    const Engine::Key tutorial{"tutorial"}, quest{"quest"};
};

TEST_F(PointersTest, AnOwnerHasOnePointerAndTheNewestIsOnScreen) {
    FloatingElement* first = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    FloatingElement* again = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    EXPECT_EQ(FloatingGUI::Get(tutorial), again);
    EXPECT_EQ(first, again);  // the first went back to the pool and was handed out again
    EXPECT_EQ(Engine::SpawnPool::Named("gui").SpawnedCount(), 1u);

    FloatingElement* second = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    EXPECT_FALSE(OnScreen(again));
    EXPECT_TRUE(OnScreen(second));
    // Hiding the newest pointer gives the screen back to the one it had displaced, which was
    // registered all along.
    FloatingGUI::Hide(quest);
    EXPECT_TRUE(OnScreen(again));
    EXPECT_FALSE(FloatingGUI::DoesExists(quest));
    // The arrow stands 0.85 of the target's height above its centre: 0.85 x 50 = 42.5.
    EXPECT_NEAR(FromTarget(again, "A").y, 42.5f, 1e-3f);
}

TEST_F(PointersTest, AHandHoldsTheScreenUntilItIsHidden) {
    FloatingElement* hand = FloatingGUI::HandBegin(tutorial, Target("A"), nullptr, {0, 0, 0});
    FloatingGUI::HandAppend(tutorial, Target("B"), nullptr, {0, 0, 0});
    FloatingGUI::HandAppend(tutorial, Target("A"), nullptr, {0, 0, 0});
    EXPECT_EQ(hand->PointCount(), 4u);
    FloatingElement* arrow = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    // A hand is the exception to the rule that the newest pointer wins: the arrow is registered
    // later but has to wait until the hand is hidden.
    EXPECT_TRUE(OnScreen(hand));
    EXPECT_FALSE(OnScreen(arrow));
    FloatingGUI::Hide(tutorial);
    EXPECT_TRUE(OnScreen(arrow));
}

TEST_F(PointersTest, VisibilityIsKeptPerOwner) {
    // Set before the owner has any pointer, so the choice has to be remembered under the key and
    // applied to the arrow when it is shown.
    FloatingGUI::SetVisible(tutorial, false);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    EXPECT_FALSE(OnScreen(arrow));
    FloatingGUI::SetVisible(tutorial, true);
    EXPECT_TRUE(OnScreen(arrow));
}

TEST_F(PointersTest, NoPointerShowsOverAnotherPlayersTownAndEachComesBackAtHome) {
    auto* own = scene->CreateRoot("Own")->AddComponent<Player>();
    auto* visited = scene->CreateRoot("Visited")->AddComponent<Player>();
    // Creating the second player does not make it current; the test relies on the first one being
    // the player's own town.
    ASSERT_EQ(Player::Current(), own);
    // This owner opts out before the visit, so the return home can be seen to restore only
    // pointers that were allowed on screen.
    FloatingGUI::SetVisible(quest, false);
    FloatingElement* hidden = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    ASSERT_TRUE(OnScreen(arrow));

    Player::Active(visited);
    EXPECT_FALSE(OnScreen(arrow));
    // Shown during the visit, it waits for the own town as well.
    FloatingElement* later = FloatingGUI::FrameShow(Engine::Key("camera"), Target("B"), {0, 0, 0}, {}, 0, true, false);
    EXPECT_FALSE(OnScreen(later));

    Player::Active(own);
    // Of the pointers that may show, this one is the newest, so it takes the screen at home and
    // the arrow comes back only after it is hidden.
    EXPECT_TRUE(OnScreen(later));
    EXPECT_FALSE(OnScreen(hidden));  // its owner's own choice still holds
    FloatingGUI::Hide(Engine::Key("camera"));
    EXPECT_TRUE(OnScreen(arrow));
    // Player::Active is a static call, so the choice is cleared here and does not stay on a player
    // belonging to this test.
    Player::Active(nullptr);
}

TEST_F(PointersTest, APointerWhoseTargetDiesLetsTheOthersBack) {
    FloatingElement* hand = FloatingGUI::HandBegin(tutorial, Target("A"), nullptr, {0, 0, 0});
    FloatingElement* arrow = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    // The hand is what keeps the arrow off the screen. Its target is destroyed without a call to
    // Hide, so the following frame has to notice the loss, drop the owner and free the screen.
    Target("A")->DestroyNow();
    Frame();
    EXPECT_FALSE(FloatingGUI::DoesExists(tutorial));
    EXPECT_FALSE(hand->GetNode().ActiveSelf());
    EXPECT_TRUE(OnScreen(arrow));
    // Returned to the pool once: the next hand reuses it and the arrow stays registered.
    EXPECT_EQ(FloatingGUI::HandBegin(tutorial, Target("B"), nullptr, {0, 0, 0}), hand);
    // The two are the arrow and the reused hand.
    EXPECT_EQ(Engine::SpawnPool::Named("gui").SpawnedCount(), 2u);
}

TEST_F(PointersTest, AFrameOutlinesItsTargetWithPadding) {
    FloatingElement* frame =
        FloatingGUI::FrameShow(tutorial, Target("B"), {0, 0, 0}, {10, 10, 10, 10}, 90, true, false);
    EXPECT_NEAR(glm::length(FromTarget(frame, "B")), 0, 1e-3f);
    // The padding of 10 is added on all four sides: 100 + 20 = 120 wide and 50 + 20 = 70 high.
    EXPECT_EQ(frame->GetNode().Find("Outline")->GetComponent<Engine::RectTransform>()->SizeDelta(),
              Engine::Vec2(120, 70));
    // An angle of 90 puts the frame's arrow at the middle of the left edge, which is the anchor
    // (0, 0.5).
    const Engine::Vec2 anchor =
        frame->GetNode().Find("Outline/Arrow")->GetComponent<Engine::RectTransform>()->AnchorMin();
    EXPECT_NEAR(anchor.x, 0, 1e-6f);
    EXPECT_NEAR(anchor.y, 0.5f, 1e-6f);
}

TEST_F(PointersTest, APointerSortsAboveAnOverridingCanvasOnItsTargetsPath) {
    auto* window = Target("A")->Parent()->GetComponent<Engine::Canvas>();
    // The window's sorting is set before the arrow is shown, since the arrow takes its own canvas
    // settings from the target's path at that point.
    window->SetOverrideSorting(true);
    window->SetSortingLayer("UI");
    window->SetSortingOrder(7);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    const auto* own = arrow->GetComponent<Engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Component::Enabled());
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayer(), "UI");
    // The order is the window's own 7 and not one higher; the arrow is also made a child of the
    // window's node.
    EXPECT_EQ(own->SortingOrder(), 7);
    EXPECT_EQ(arrow->GetNode().Parent(), &window->GetNode());

    // Once the window stops overriding, a newly shown pointer's canvas must not override either.
    window->SetOverrideSorting(false);
    FloatingElement* hand = FloatingGUI::HandBegin(quest, Target("B"), nullptr, {0, 0, 0});
    EXPECT_FALSE(hand->GetComponent<Engine::Canvas>()->OverrideSorting());
}

// Covers for target A, which stands at (340, 960) on the 1080 x 1920 screen, 100 x 50 in size.
constexpr const char* kVeil =
    R"({ "name": "Veil", "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
         "Image": {} })";
// Bars all round A, leaving a hole from (300, 940) to (380, 980).
constexpr const char* kVeilWithHole =
    R"({ "name": "Veil", "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
         "children": [
           { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 1920] }, "Image": {} },
           { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [380, 0], "sizeDelta": [700, 1920] }, "Image": {} },
           { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [1080, 940] }, "Image": {} },
           { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 980], "sizeDelta": [1080, 940] }, "Image": {} }
         ] })";

TEST_F(PointersTest, APointerIsOffScreenWhileSomethingThatTakesTapsIsDrawnOverItsTarget) {
    // One cover over target A and whether it should hide the arrow. The text in what is printed on
    // failure, so that a failing row can be told from the others.
    struct Case {
        const char* what;
        const char* cover;
        bool first;  // drawn before the targets' window
        bool onCanvasAbove;
        bool covered;
    };
    // The rows vary drawing order, canvas sorting, shape and the backdrop mark. The hole is
    // smaller than the target: A spans 290 to 390 by 935 to 985, the hole 300 to 380 by 940 to
    // 980. The bars therefore overlap A's edges, yet its centre at (340, 960) is clear and it does
    // not count as covered. The last panel fills the screen after the window, but its
    // PointerBackdrop exempts it.
    const Case cases[] = {
        {"a window's veil drawn after it", kVeil, false, false, true},
        {"a veil drawn before it", kVeil, true, false, false},
        {"a veil on a canvas sorted above it", kVeil, true, true, true},
        {"a veil with a hole around it", kVeilWithHole, false, false, false},
        {"a panel that speaks of it", R"({ "name": "Panel", "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [0, 0] }, "Image": {}, "PointerBackdrop": {} })",
         false, false, false},
    };
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    DrawnFrame();
    EXPECT_TRUE(Drawn(arrow)) << "nothing over it";
    for (const Case& c : cases) {
        Engine::Node* cover = Add(c.cover);
        // As the first sibling the cover is drawn before the window and lies under it, unless the
        // canvas added below lifts it with its higher sorting order.
        if (c.first) cover->SetSiblingIndex(0);
        if (c.onCanvasAbove) {
            auto* canvas = cover->AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(5);
        }
        DrawnFrame();
        EXPECT_EQ(arrow->IsCovered(), c.covered) << c.what;
        EXPECT_EQ(Drawn(arrow), !c.covered) << c.what;
        // The cover is removed and the arrow seen again before the next row, so no row starts from
        // a pointer that is already hidden.
        cover->DestroyNow();
        DrawnFrame();
        EXPECT_TRUE(Drawn(arrow)) << c.what << ", once it is gone";
    }
    EXPECT_TRUE(FloatingGUI::DoesExists(tutorial)) << "a covered pointer stays registered";
}

// A display part that hides swaps its pivot and back; an arrow placed on it meanwhile still stands above it once it
// is back.
TEST_F(PointersTest, AnArrowStandsAboveItsTargetAtTheTargetsPivotOfNow) {
    auto* rect = Target("A")->GetComponent<Engine::RectTransform>();
    // The pivot is at the top while the arrow is shown and at the bottom when it is measured. An
    // offset worked out once from the first pivot would leave the arrow in the wrong place.
    rect->SetPivot({0.5f, 1});
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    rect->SetPivot({0.5f, 0});
    const Engine::Vec2 fromBottom = FromTarget(arrow, "A");
    EXPECT_NEAR(fromBottom.x, 0, 1e-3f);
    // The target's world position is now its bottom edge, so half the height is added: 25 + 42.5 =
    // 67.5.
    EXPECT_NEAR(fromBottom.y, 25 + 50 * 0.85f, 1e-3f) << "0.85 of its height above its centre";
}

TEST_F(PointersTest, APointerIsOffScreenWhileItsTargetHasSlidOffTheScreen) {
    FloatingElement* arrow = FloatingGUI::ArrowShow(quest, Target("A"), {0, 1, 0}, 0);
    auto* rect = Target("A")->GetComponent<Engine::RectTransform>();
    // From the screen's centre at (540, 960), the first offset puts the target's centre at y = 960
    // - 1200 = -240, and the second at x = 540 - 900 = -360. Both are further out than the
    // target's half size, so no part of it remains in view.
    for (const Engine::Vec2 away : {Engine::Vec2(-200, -1200), Engine::Vec2(-900, 0)}) {
        rect->SetAnchoredPosition(away);
        DrawnFrame();
        EXPECT_FALSE(Drawn(arrow)) << away.x << ", " << away.y;
        rect->SetAnchoredPosition({-200, 0});
        DrawnFrame();
        EXPECT_TRUE(Drawn(arrow)) << "back on the screen";
    }
}

TEST_F(PointersTest, ATargetsOwnPartsDoNotCoverItButAPanelOverOneOfAHandsPointsDoes) {
    // The label is an image drawn over A, but as A's child it belongs to the target and must not
    // count as a cover.
    Add(R"({ "name": "Label", "RectTransform": {}, "Image": {} })", Target("A"));
    FloatingElement* hand = FloatingGUI::HandBegin(tutorial, Target("A"), nullptr, {0, 0, 0});
    FloatingGUI::HandAppend(tutorial, Target("B"), nullptr, {0, 0, 0});
    DrawnFrame();
    EXPECT_TRUE(Drawn(hand));
    // A panel over B alone, the end of the hand's path.
    Add(R"({ "name": "Panel", "RectTransform": { "sizeDelta": [200, 200], "anchoredPosition": [200, 0] }, "Image": {} })");
    DrawnFrame();
    // The panel spans x from 640 to 840, around B at 740, while A ends at 390. One covered point
    // is enough to hide the whole hand.
    EXPECT_FALSE(Drawn(hand));
}

TEST_F(PointersTest, AnObjectInTheWorldIsCoveredByInterfaceThatTakesTapsOverIt) {
    // 200 pixels to the world unit: the object shows 200 pixels above the centre of the 1080 x 1920 screen.
    Engine::SceneCamera::SetScreenSize({1080, 1920});
    // The camera size is half the height of the view, so 1920 / (2 x 4.8) = 200 pixels to the
    // unit.
    Make(R"({ "name": "Camera", "position": [0, 0, -10], "WorldCamera": { "size": 4.8 } })", nullptr);
    Engine::Node* thing = Make(R"({ "name": "Thing", "position": [0, 1, 0] })", nullptr);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, thing, {0, 1, 0}, 0);
    // At the centre the panel reaches only 50 pixels up, well short of the object at 200. Moved up
    // by 200 it spans 150 to 250 and lies over it.
    Engine::Node* panel = Add(R"({ "name": "Panel", "RectTransform": { "sizeDelta": [100, 100] }, "Image": {} })");
    DrawnFrame();
    EXPECT_TRUE(Drawn(arrow)) << "the panel is below it";
    panel->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 200});
    DrawnFrame();
    EXPECT_FALSE(Drawn(arrow));
}

}  // namespace
}  // namespace Dravik
