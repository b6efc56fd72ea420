/*
 * Checks the grid simulation behind a rippling picture by pushing its nodes and reading back the
 * node offsets and the mesh built from them. The fixture builds a canvas with one picture and
 * calls InitMesh, so a test starts from a grid at rest. Pushes land in a node's OffsetMod, the
 * running simulation shows in CurrentOffset, and Refresh followed by a frame carries that into the
 * image's vertices. Screen size and pointer state are global to the engine, so the tests that
 * change them put them back at their end.
 */
#include "effects/distortion/RenderOverride.h"

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {
namespace {

/// A picture of 160 by 90 units with the ripple on it, in a test without a graphics context: no texture is made.
class RenderOverrideTest : public CoreTesting::CoreFixture {
protected:
    // Builds the canvas inactive, so that the ripple's target, rectangle and Size are filled in
    // before the root goes active. The closing InitMesh makes the grid from the final 160 by 90
    // rectangle, and the tests may index the nodes straight away.
    void SetUp() override {
        CoreFixture::SetUp();
        Engine::SceneCamera::SetScreenSize({540, 960});
        Engine::Node* root = scene->CreateRoot("Canvas");
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        Engine::Node* node = root->AddChild("Picture");
        rect = node->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({160, 90});
        image = node->AddComponent<Engine::RawImage>();
        ripple = node->AddComponent<RenderOverride>();
        ripple->TextureTarget = image;
        ripple->TargetRect = rect;
        ripple->Size = 30;
        root->SetActive(true);
        Frames(2);
        ripple->InitMesh();
    }
    // Nodes lie row by row from the lower left, and a row holds VertexCount.x nodes, one more than
    // it has cells. Node (10, 5) of a grid 31 nodes wide is therefore at 10 + 5 * 31 = 165. This
    // reads the push still waiting to be simulated, not the displacement.
    Engine::Vec2 Pushed(int x, int y) const {
        return ripple->offsets[static_cast<size_t>(x + y * ripple->VertexCount.x)].OffsetMod;
    }
    Engine::Vec2 Offset(int x, int y) const {
        return ripple->offsets[static_cast<size_t>(x + y * ripple->VertexCount.x)].CurrentOffset;
    }
    static void ExpectNear(Engine::Vec2 got, Engine::Vec2 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    }

    Engine::RectTransform* rect = nullptr;
    Engine::RawImage* image = nullptr;
    RenderOverride* ripple = nullptr;
};

TEST_F(RenderOverrideTest, TheGridCoversTheRectangleWithSizeCellsAlongItsLongerSide) {
    // Size counts the cells of the longer side and the other side follows the aspect: 30 * 90 /
    // 160 = 16.875, which becomes 17. Nodes number one more than cells each way, and two triangles
    // a cell make six indices.
    EXPECT_EQ(ripple->size, Engine::IVec2(30, 17)) << "16:9 over 30 cells";
    EXPECT_EQ(ripple->VertexCount, Engine::IVec2(31, 18));
    EXPECT_EQ(ripple->indices.size(), 30u * 17u * 6u);
    const std::vector<Engine::Vertex>& mesh = image->Mesh();
    ASSERT_EQ(mesh.size(), 30u * 17u * 4u) << "one quad a cell";
    const Engine::Rect local = rect->LocalRect();
    EXPECT_FLOAT_EQ(mesh.front().x, local.Min().x);
    EXPECT_FLOAT_EQ(mesh.front().y, local.Min().y);
    // A cell's four corners start at its lower left, and its third is the upper right, so the last
    // cell's upper right is the second vertex from the end.
    const Engine::Vertex& topRight = mesh[mesh.size() - 2];
    EXPECT_FLOAT_EQ(topRight.x, local.Max().x) << "the last cell's top right corner";
    EXPECT_FLOAT_EQ(topRight.y, local.Max().y);
    EXPECT_FLOAT_EQ(topRight.u, 1);
    EXPECT_FLOAT_EQ(topRight.v, 1);
    EXPECT_FALSE(image->Enabled()) << "no texture without a graphics context";

    // InitMesh can be called again after a resize, and the 30 cells move to the height because
    // that is now the longer side.
    rect->SetSizeDelta({90, 160});
    ripple->InitMesh();
    EXPECT_EQ(ripple->size, Engine::IVec2(17, 30)) << "portrait";
}

TEST_F(RenderOverrideTest, APulseOnANodePushesItsNeighboursOutwardAndBetweenNodesItSplitsBilinearly) {
    // Node (10, 5) of 30 by 17 cells.
    ripple->AddPulse({10.0f / 30, 5.0f / 17}, 8);
    // A pulse of strength 8 reaches the checked neighbours as a push of length 1. The diagonal one
    // has the same length, since its two parts are the root of 0.5 each, and the node under the
    // pulse gets no push of its own.
    ExpectNear(Pushed(10, 5), {0, 0}, "the node itself");
    ExpectNear(Pushed(11, 5), {1, 0}, "right");
    ExpectNear(Pushed(9, 5), {-1, 0}, "left");
    const float diagonal = std::sqrt(0.5f);
    ExpectNear(Pushed(11, 6), {diagonal, diagonal}, "upper right");
    ExpectNear(Pushed(12, 5), {0, 0}, "two away");

    // Clears the first pulse's pushes so that they can't mix into the halfway figures below.
    for (auto& node : ripple->offsets) node = {};
    // Halfway between nodes (10, 5) and (11, 5): each sends half.
    ripple->AddPulse({10.5f / 30, 5.0f / 17}, 8);
    ExpectNear(Pushed(12, 5), {0.5f, 0}, "pushed by (11, 5) alone");
    ExpectNear(Pushed(10, 5), {-0.5f, 0}, "pushed left by (11, 5)");
    ExpectNear(Pushed(11, 5), {0.5f, 0}, "pushed right by (10, 5)");
}

TEST_F(RenderOverrideTest, AnExplosionSparesItsCentreAndFadesToNothingAtItsRadius) {
    // The point is given as a fraction of the picture and the radius in grid nodes. The push falls
    // off linearly with distance: one node away of two gives 100 * (1 - 1 / 2) = 50, and two away
    // gives 0. The centre has no outward direction and stays at zero.
    ripple->AddExplosion({10.0f / 30, 5.0f / 17}, 100, 2);
    ExpectNear(Pushed(10, 5), {0, 0}, "centre");
    ExpectNear(Pushed(12, 5), {0, 0}, "at the radius");
    ExpectNear(Pushed(11, 5), {50, 0}, "halfway");
    ExpectNear(Pushed(10, 4), {0, -50}, "halfway below");
    ExpectNear(Pushed(13, 5), {0, 0}, "beyond");
}

TEST_F(RenderOverrideTest, TheRippleSpreadsDiesAwayAndEndsAtRest) {
    ripple->AddExplosion({0.5f, 0.5f}, 100, 2.5f);
    ripple->AddPulse({0.2f, 0.2f}, 10);  // a push while it runs joins the same simulation
    EXPECT_TRUE(ripple->Animating());
    // Pushes show up in CurrentOffset only once the simulation has run, so some time must pass
    // before displacement is measured.
    RunFor(0.2);
    float moved = 0;
    for (const auto& node : ripple->offsets) moved = std::max(moved, glm::length(node.CurrentOffset));
    EXPECT_GT(moved, 0.05f) << "nodes displaced while it runs";
    const Engine::Vertex first = image->Mesh()[0];
    RunFor(10);
    EXPECT_FALSE(ripple->Animating()) << "it ends by itself";
    // The comparison is exact: ending means that the offsets are set to zero, not merely that they
    // have become very small.
    for (const auto& node : ripple->offsets) ASSERT_EQ(node.CurrentOffset, Engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(image->Mesh()[0].x, first.x);
}

TEST_F(RenderOverrideTest, ANewScreenSizeRebuildsTheGridFromRest) {
    ripple->AddExplosion({0.5f, 0.5f}, 100, 2.5f);
    RunFor(0.1);
    Engine::SceneCamera::SetScreenSize({1920, 1080});
    Frames(1);
    EXPECT_EQ(ripple->resolution, Engine::IVec2(1920, 1080));
    // Offsets left from the running explosion must not survive into the rebuilt grid.
    for (const auto& node : ripple->offsets) EXPECT_EQ(node.CurrentOffset, Engine::Vec2(0, 0));
    Engine::SceneCamera::SetScreenSize({540, 960});
}

TEST_F(RenderOverrideTest, APressSettlesTheRippleAtOnceSoThatNothingWobblesUnderADrag) {
    ripple->AddExplosion({0.5f, 0.5f}, 100, 2.5f);
    RunFor(0.1);
    ASSERT_TRUE(ripple->Animating());
    Engine::InputEvent press;
    press.type = Engine::InputEventType::PointerDown;
    // Where the press lands isn't what is being tested: a held pointer is what stops the ripple
    // and keeps SampleExplosion from starting another.
    press.position = {100, 100};
    Engine::Input::Main().Apply(press);
    RunFor(0.1);
    EXPECT_FALSE(ripple->Animating());
    for (const auto& node : ripple->offsets) ASSERT_EQ(node.CurrentOffset, Engine::Vec2(0, 0));
    ripple->SampleExplosion(rect->GetNode(), 100, 2.5f);
    EXPECT_FALSE(ripple->Animating()) << "nor does a push start one while the pointer is held";
    // The input state is shared by the whole process, so the held pointer is let go here, or later
    // tests would begin with a press in progress.
    Engine::Input::Main().Reset();
}

TEST_F(RenderOverrideTest, BorderNodesSlideOnlyAlongTheirBorderSoThePictureAlwaysCoversItsRectangle) {
    // The offsets are written by hand, past the simulation, so what is tested is just how Refresh
    // turns them into vertices. On the left column the x part is dropped, on the bottom row the y
    // part, and at the corner both.
    const Engine::Rect local = rect->LocalRect();
    const Engine::Vec2 push{7, 5};
    // A corner, a node of the left column, one of the bottom row and one inside.
    struct Case {
        int x, y;
        Engine::Vec2 moved;
    } cases[] = {{0, 0, {0, 0}}, {0, 8, {0, push.y}}, {12, 0, {push.x, 0}}, {12, 8, push}};
    for (const Case& c : cases)
        ripple->offsets[static_cast<size_t>(c.x + c.y * ripple->VertexCount.x)].CurrentOffset = push;
    ripple->Refresh();
    Frames(1);
    const std::vector<Engine::Vertex>& mesh = image->Mesh();
    // Vertices are found by cell and offsets by node, so the row width is size.x here but
    // VertexCount.x above. Cell (12, 8) starts at vertex (12 + 8 * 30) * 4 = 1008, while node (12,
    // 8) is offset 12 + 8 * 31 = 260.
    for (const Case& c : cases) {
        // Cell (x, y)'s first corner is node (x, y).
        const Engine::Vertex& v = mesh[static_cast<size_t>(c.x + c.y * ripple->size.x) * 4];
        const Engine::Vec2 rest{local.x + local.width * static_cast<float>(c.x) / static_cast<float>(ripple->size.x),
                                local.y + local.height * static_cast<float>(c.y) / static_cast<float>(ripple->size.y)};
        ExpectNear(Engine::Vec2(v.x, v.y) - rest, c.moved, std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

TEST_F(RenderOverrideTest, AnInterfaceNodeExplodesWhereItShowsOnThePicture) {
    // Node (10, 5) of 30 by 17 sits at 10 / 30 of the width and 5 / 17 of the height from the lower left.
    Engine::Node* target = rect->GetNode().AddChild("Target");
    target->AddComponent<Engine::RectTransform>();
    const Engine::Rect local = rect->LocalRect();
    // The position is taken from the rectangle's lower left, so it holds whatever the pivot is.
    // SampleExplosion has to turn it back into the fractions 10 / 30 and 5 / 17 for the pushes
    // below to match those of a direct explosion.
    target->SetLocalPosition({local.x + local.width * 10 / 30, local.y + local.height * 5 / 17, 0});
    ripple->SampleExplosion(*target, 100, 2);
    ExpectNear(Pushed(10, 5), {0, 0}, "the centre");
    ExpectNear(Pushed(11, 5), {50, 0}, "halfway to the radius");
    ExpectNear(Pushed(10, 6), {0, 50}, "halfway above");
}

}  // namespace
}  // namespace Dravik
