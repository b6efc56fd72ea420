/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a place
 * inside its parent, and how changes travel from there. A parent's resize reaches stretched
 * children and their components, and a position written straight to the node flows back into the
 * anchored position. The cases share a 400 x 200 parent whose local origin is its lower left
 * corner, so expected rectangles read as plain offsets.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Counts the resize notices its node receives, so that a test can tell a resize from a mere move.
class ResizeCounter : public Component {
    DESCRIBED(ResizeCounter, Component)

public:
    int resized = 0;

protected:
    void OnRectResized() override { ++resized; }
};

DESCRIBE(ResizeCounter)
void ResizeCounter::Describe(Type<ResizeCounter>&) {}

// A 400 x 200 parent with its pivot at the lower left, so that its local rectangle starts at (0, 0).
class Rects : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // AddRect returns a reference to a component that the scene owns; the fixture only keeps
        // its address.
        parent = &AddRect(Root(), "Parent", {400, 200});
        parent->SetPivot({0, 0});
    }
    RectTransform* parent = nullptr;
};

TEST_F(Rects, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, at;
        Rect inParent;  // the child's rectangle in the parent's local units
    };
    // In the last case the anchors span 0.25 to 0.75 of 400, from 100 to 300. The width is 200 +
    // 10 = 210, and the pivot at the left edge puts x at 100 + 5 = 105.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {150, 75, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -5}, {290, 145, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 380, 160}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {0, 170, 400, 30}},
        {{0.25f, 0}, {0.75f, 0}, {0, 0}, {10, 40}, {5, 0}, {105, 0, 210, 40}},
    };
    for (const Case& c : cases) {
        RectTransform& child = AddRect(parent->GetNode(), "Child", c.sizeDelta, c.at, c.anchorMin, c.anchorMax);
        // Changing the pivot keeps the anchored position and shifts the rectangle around it, so it
        // may be set after the child is placed.
        child.SetPivot(c.pivot);
        const Vec3 position = child.GetNode().LocalPosition();
        const Rect local = child.LocalRect();
        const Rect placed{position.x + local.x, position.y + local.y, local.width, local.height};
        EXPECT_EQ(placed, c.inParent) << "anchors " << c.anchorMin.x << "," << c.anchorMin.y << " to " << c.anchorMax.x
                                      << "," << c.anchorMax.y;
        child.GetNode().DestroyNow();
    }
}

TEST_F(Rects, StretchedChildrenFollowTheParentAndHearOfTheirNewSize) {
    RectTransform& child = AddRect(parent->GetNode(), "Child", {-20, -20}, {0, 0}, {0, 0}, {1, 1});
    auto* counter = child.GetNode().AddComponent<ResizeCounter>();
    parent->SetSizeDelta({500, 300});
    // A stretched size is the parent's size plus the size delta: 500 - 20 and 300 - 20.
    EXPECT_EQ(child.Size(), Vec2(480, 280));
    EXPECT_EQ(counter->resized, 1);
    parent->SetAnchoredPosition({7, 7});
    EXPECT_EQ(counter->resized, 1) << "moving is not resizing";
    child.SetPivot({0, 0});
    EXPECT_EQ(counter->resized, 2) << "a new pivot moves the local rectangle";
}

TEST_F(Rects, WorldCornersFollowScaleAndAPositionSetOnTheNodeIsAdopted) {
    RectTransform& child = AddRect(parent->GetNode(), "Child", {100, 50}, {0, 0}, {0, 0}, {0, 0});
    child.SetPivot({0, 0});
    parent->GetNode().SetLocalScale({2, 2, 1});
    Vec3 corners[4];
    child.WorldCorners(corners);
    EXPECT_EQ(corners[0], parent->GetNode().WorldPosition());
    // Corner 2 is diagonally opposite corner 0, and the parent's scale doubles the child's 100 x
    // 50 units.
    EXPECT_EQ(corners[2] - corners[0], Vec3(200, 100, 0));

    // A tween moves the node itself; the anchored position takes the move over.
    child.GetNode().SetLocalPosition({30, 40, 0});
    EXPECT_EQ(child.AnchoredPosition(), Vec2(30, 40));
    // Resizing the parent places the child again from its anchored position. Had the node's move
    // not been taken over, the child would jump back to (0, 0).
    parent->SetSizeDelta({100, 100});
    EXPECT_EQ(child.GetNode().LocalPosition(), Vec3(30, 40, 0));
}

}  // namespace
}  // namespace Engine
