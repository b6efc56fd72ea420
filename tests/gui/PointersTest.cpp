#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "PointerScreen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "gui/pointers/FloatingGUI.h"

namespace Dravik {
namespace {

class PointersTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        screen = Testing::MakePointerScreen(
            R"({ "name": "Window", "RectTransform": { "sizeDelta": [800, 800] }, "Canvas": {}, "children": [
              { "name": "A", "RectTransform": { "sizeDelta": [100, 50], "anchoredPosition": [-200, 0] } },
              { "name": "B", "RectTransform": { "sizeDelta": [100, 50], "anchoredPosition": [200, 0] } } ] })");
    }
    Engine::Node* Target(const char* name) { return screen->Find(std::string("Window/") + name); }
    static bool OnScreen(FloatingElement* pointer) { return pointer && pointer->GetNode().ActiveSelf(); }
    // Where the pointer stands relative to its target's centre after a frame.
    Engine::Vec2 FromTarget(FloatingElement* pointer, const char* name) {
        Frame();
        return Engine::Vec2(pointer->GetNode().WorldPosition() - Target(name)->WorldPosition());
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
    FloatingGUI::Hide(quest);
    EXPECT_TRUE(OnScreen(again));
    EXPECT_FALSE(FloatingGUI::DoesExists(quest));
    EXPECT_NEAR(FromTarget(again, "A").y, 42.5f, 1e-3f);
}

TEST_F(PointersTest, AHandHoldsTheScreenUntilItIsHidden) {
    FloatingElement* hand = FloatingGUI::HandBegin(tutorial, Target("A"), nullptr, {0, 0, 0});
    FloatingGUI::HandAppend(tutorial, Target("B"), nullptr, {0, 0, 0});
    FloatingGUI::HandAppend(tutorial, Target("A"), nullptr, {0, 0, 0});
    EXPECT_EQ(hand->PointCount(), 4u);
    FloatingElement* arrow = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    EXPECT_TRUE(OnScreen(hand));
    EXPECT_FALSE(OnScreen(arrow));
    FloatingGUI::Hide(tutorial);
    EXPECT_TRUE(OnScreen(arrow));
}

TEST_F(PointersTest, VisibilityIsKeptPerOwner) {
    FloatingGUI::SetVisible(tutorial, false);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    EXPECT_FALSE(OnScreen(arrow));
    FloatingGUI::SetVisible(tutorial, true);
    EXPECT_TRUE(OnScreen(arrow));
}

TEST_F(PointersTest, APointerWhoseTargetDiesLetsTheOthersBack) {
    FloatingElement* hand = FloatingGUI::HandBegin(tutorial, Target("A"), nullptr, {0, 0, 0});
    FloatingElement* arrow = FloatingGUI::ArrowShow(quest, Target("B"), {0, 1, 0}, 0);
    Target("A")->DestroyNow();
    Frame();
    EXPECT_FALSE(FloatingGUI::DoesExists(tutorial));
    EXPECT_FALSE(hand->GetNode().ActiveSelf());
    EXPECT_TRUE(OnScreen(arrow));
    // Returned to the pool once: the next hand reuses it and the arrow stays registered.
    EXPECT_EQ(FloatingGUI::HandBegin(tutorial, Target("B"), nullptr, {0, 0, 0}), hand);
    EXPECT_EQ(Engine::SpawnPool::Named("gui").SpawnedCount(), 2u);
}

TEST_F(PointersTest, AFrameOutlinesItsTargetWithPadding) {
    FloatingElement* frame =
        FloatingGUI::FrameShow(tutorial, Target("B"), {0, 0, 0}, {10, 10, 10, 10}, 90, true, false);
    EXPECT_NEAR(glm::length(FromTarget(frame, "B")), 0, 1e-3f);
    EXPECT_EQ(frame->GetNode().Find("Outline")->GetComponent<Engine::RectTransform>()->SizeDelta(),
              Engine::Vec2(120, 70));
    const Engine::Vec2 anchor =
        frame->GetNode().Find("Outline/Arrow")->GetComponent<Engine::RectTransform>()->AnchorMin();
    EXPECT_NEAR(anchor.x, 0, 1e-6f);
    EXPECT_NEAR(anchor.y, 0.5f, 1e-6f);
}

TEST_F(PointersTest, APointerSortsAboveAnOverridingCanvasOnItsTargetsPath) {
    auto* window = Target("A")->Parent()->GetComponent<Engine::Canvas>();
    window->SetOverrideSorting(true);
    window->SetSortingLayer("UI");
    window->SetSortingOrder(7);
    FloatingElement* arrow = FloatingGUI::ArrowShow(tutorial, Target("A"), {0, 1, 0}, 0);
    const auto* own = arrow->GetComponent<Engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Component::Enabled());
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayer(), "UI");
    EXPECT_EQ(own->SortingOrder(), 7);
    EXPECT_EQ(arrow->GetNode().Parent(), &window->GetNode());

    window->SetOverrideSorting(false);
    FloatingElement* hand = FloatingGUI::HandBegin(quest, Target("B"), nullptr, {0, 0, 0});
    EXPECT_FALSE(hand->GetComponent<Engine::Canvas>()->OverrideSorting());
}

}  // namespace
}  // namespace Dravik
