#include "effects/distortion/RenderOverride.h"

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {
namespace {

/// A picture of 160 by 90 units with the ripple on it, in a test without a graphics context: no texture is made.
class RenderOverrideTest : public CoreTesting::CoreFixture {
protected:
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
    EXPECT_EQ(ripple->size, Engine::IVec2(30, 17)) << "16:9 over 30 cells";
    EXPECT_EQ(ripple->VertexCount, Engine::IVec2(31, 18));
    EXPECT_EQ(ripple->indices.size(), 30u * 17u * 6u);
    const std::vector<Engine::Vertex>& mesh = image->Mesh();
    ASSERT_EQ(mesh.size(), 30u * 17u * 4u) << "one quad a cell";
    const Engine::Rect local = rect->LocalRect();
    EXPECT_FLOAT_EQ(mesh.front().x, local.Min().x);
    EXPECT_FLOAT_EQ(mesh.front().y, local.Min().y);
    const Engine::Vertex& topRight = mesh[mesh.size() - 2];
    EXPECT_FLOAT_EQ(topRight.x, local.Max().x) << "the last cell's top right corner";
    EXPECT_FLOAT_EQ(topRight.y, local.Max().y);
    EXPECT_FLOAT_EQ(topRight.u, 1);
    EXPECT_FLOAT_EQ(topRight.v, 1);
    EXPECT_FALSE(image->Enabled()) << "no texture without a graphics context";

    rect->SetSizeDelta({90, 160});
    ripple->InitMesh();
    EXPECT_EQ(ripple->size, Engine::IVec2(17, 30)) << "portrait";
}

TEST_F(RenderOverrideTest, APulseOnANodePushesItsNeighboursOutwardAndBetweenNodesItSplitsBilinearly) {
    // Node (10, 5) of 30 by 17 cells.
    ripple->AddPulse({10.0f / 30, 5.0f / 17}, 8);
    ExpectNear(Pushed(10, 5), {0, 0}, "the node itself");
    ExpectNear(Pushed(11, 5), {1, 0}, "right");
    ExpectNear(Pushed(9, 5), {-1, 0}, "left");
    const float diagonal = std::sqrt(0.5f);
    ExpectNear(Pushed(11, 6), {diagonal, diagonal}, "upper right");
    ExpectNear(Pushed(12, 5), {0, 0}, "two away");

    for (auto& node : ripple->offsets) node = {};
    // Halfway between nodes (10, 5) and (11, 5): each sends half.
    ripple->AddPulse({10.5f / 30, 5.0f / 17}, 8);
    ExpectNear(Pushed(12, 5), {0.5f, 0}, "pushed by (11, 5) alone");
    ExpectNear(Pushed(10, 5), {-0.5f, 0}, "pushed left by (11, 5)");
    ExpectNear(Pushed(11, 5), {0.5f, 0}, "pushed right by (10, 5)");
}

TEST_F(RenderOverrideTest, AnExplosionSparesItsCentreAndFadesToNothingAtItsRadius) {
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
    RunFor(0.2);
    float moved = 0;
    for (const auto& node : ripple->offsets) moved = std::max(moved, glm::length(node.CurrentOffset));
    EXPECT_GT(moved, 0.05f) << "nodes displaced while it runs";
    const Engine::Vertex first = image->Mesh()[0];
    RunFor(10);
    EXPECT_FALSE(ripple->Animating()) << "it ends by itself";
    for (const auto& node : ripple->offsets) ASSERT_EQ(node.CurrentOffset, Engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(image->Mesh()[0].x, first.x);
}

TEST_F(RenderOverrideTest, ANewScreenSizeRebuildsTheGridFromRest) {
    ripple->AddExplosion({0.5f, 0.5f}, 100, 2.5f);
    RunFor(0.1);
    Engine::SceneCamera::SetScreenSize({1920, 1080});
    Frames(1);
    EXPECT_EQ(ripple->resolution, Engine::IVec2(1920, 1080));
    for (const auto& node : ripple->offsets) EXPECT_EQ(node.CurrentOffset, Engine::Vec2(0, 0));
    Engine::SceneCamera::SetScreenSize({540, 960});
}

}  // namespace
}  // namespace Dravik
