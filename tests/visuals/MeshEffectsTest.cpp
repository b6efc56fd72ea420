/*
 * Feeds small hand-made quads to the mesh effects and compares the moved corners or texture points
 * with values worked out by hand. Radial, Radios, Heeling and RotateUV are called directly through
 * ModifyMesh, which changes the vertex list in place. Fill is different: it needs a border, an
 * image and their rectangles in a scene, and its result is read from the image's own mesh after
 * Refresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "visuals/meshes/MeshEffects.h"

namespace Dravik {
namespace {

using Engine::Vec2;
using Engine::Vertex;

// One quad from (x0, y0) to (x1, y1) with the whole texture, corners bottom left, bottom right, top right, top left.
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1) {
    // The fields are x, y, z, u, v and colour. The corner order matters, as the tests address
    // corners by index: 0 is bottom left and 2 is top right.
    return {{x0, y0, 0, 0, 0, 0xffffffff},
            {x1, y0, 0, 1, 0, 0xffffffff},
            {x1, y1, 0, 1, 1, 0xffffffff},
            {x0, y1, 0, 0, 1, 0xffffffff}};
}

class MeshEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { node = Engine::World::Main().CreateScene("meshes").CreateRoot("Graphic"); }
    void TearDown() override { Engine::World::Main().Clear(); }

    Engine::Node* node = nullptr;
};

TEST_F(MeshEffectsTest, RadialBuildsOnlyFromCrossSectionsBothListsHoldWhole) {
    auto* radial = node->AddComponent<Radial>();
    const std::vector<Vec2> five = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0.5f, 0.5f}};
    struct Case {
        size_t positions, uvs, vertices;
    } cases[] = {{0, 0, 0}, {4, 4, 4}, {5, 5, 4}, {5, 4, 4}, {4, 3, 0}, {5, 2, 0}};
    // Two points make a cross section and two sections make a quad. The shorter list decides: 5
    // and 4 points give two whole sections and 4 vertices, while 4 and 3 leave one section and
    // therefore no mesh. An odd fifth point is ignored.
    for (const Case& c : cases) {
        radial->normalizedPos.assign(five.begin(), five.begin() + static_cast<long>(c.positions));
        radial->normalizedUV.assign(five.begin(), five.begin() + static_cast<long>(c.uvs));
        auto mesh = Quad(10, 20, 110, 70);
        radial->ModifyMesh(mesh);
        EXPECT_EQ(mesh.size(), c.vertices) << c.positions << " points, " << c.uvs << " texture points";
        if (mesh.size() == 4) {
            EXPECT_EQ(Vec2(mesh[0].x, mesh[0].y), Vec2(10, 20));
            EXPECT_EQ(Vec2(mesh[2].x, mesh[2].y), Vec2(110, 70)) << "a point is a share of the graphic's bounds";
        }
    }
}

TEST_F(MeshEffectsTest, RadiosBendsAlongASineAndLeavesAMeshEndingAtZeroAlone) {
    auto* radios = node->AddComponent<Radios>();
    auto mesh = Quad(-100, 0, 100, 10);
    radios->ModifyMesh(mesh);
    EXPECT_FLOAT_EQ(mesh[1].y, 15 * std::sin(-0.4f)) << "the right end";
    // The left end is 200 away from the right one. Measured against the largest x of 100 that is
    // 2, which adds 4 to the phase of -0.4.
    EXPECT_FLOAT_EQ(mesh[0].y, 15 * std::sin(-0.4f + 4)) << "the left end, twice the largest x away";

    // Here the largest x is 0 and cannot serve as a divisor, so the mesh has to stay as it was.
    auto ending = Quad(-100, 0, 0, 10);
    radios->ModifyMesh(ending);
    EXPECT_EQ(ending[0].y, 0);
    EXPECT_EQ(ending[2].y, 10);
    EXPECT_FALSE(std::isnan(ending[0].y));
}

TEST_F(MeshEffectsTest, HeelingShearsEachHalfByItsOwnFactorAndNothingAtZero) {
    auto* heeling = node->AddComponent<Heeling>();
    auto mesh = Quad(-10, -10, 10, 10);
    const auto before = mesh;
    // The factors still have their defaults, which must leave the positions unchanged.
    heeling->ModifyMesh(mesh);
    for (size_t i = 0; i < mesh.size(); ++i) EXPECT_EQ(Vec2(mesh[i].x, mesh[i].y), Vec2(before[i].x, before[i].y));
    // The first factor is for the right half and the second for the left. At y = 10 the right
    // corner moves from 10 to 15 and the left one from -10 to -12.5, so the halves lean apart.
    heeling->heelX = {0.5f, 0.25f};
    heeling->ModifyMesh(mesh);
    EXPECT_FLOAT_EQ(mesh[2].x, 10 + 0.5f * 10) << "the right half leans with y";
    EXPECT_FLOAT_EQ(mesh[3].x, -10 - 0.25f * 10) << "the left half by its own factor";
}

TEST_F(MeshEffectsTest, RotateUVMovesTheTextureOntoTheInscribedEllipse) {
    auto* rotate = node->AddComponent<RotateUV>();
    auto mesh = Quad(0, 0, 1, 1);
    rotate->ModifyMesh(mesh);
    // A corner lies on the diagonal from the centre, so at radius 0.5 each coordinate is 0.5 -
    // 0.354, about 0.146.
    const float corner = 0.5f - 0.5f * std::sqrt(0.5f);
    EXPECT_NEAR(mesh[0].u, corner, 1e-5);
    EXPECT_NEAR(mesh[0].v, corner, 1e-5);
    rotate->angle = 90;
    // A fresh quad is needed because the effect has already replaced the texture points of the
    // first one.
    auto turned = Quad(0, 0, 1, 1);
    rotate->ModifyMesh(turned);
    EXPECT_NEAR(turned[0].u, 1 - corner, 1e-5) << "the bottom left corner samples what the bottom right did";
    EXPECT_NEAR(turned[0].v, corner, 1e-5);
}

}  // namespace
}  // namespace Dravik

namespace Dravik {
namespace {

// A border of 1000 by 1000 units around the origin and an image of 200 by 200 at `at`, without a sprite.
struct FillCase {
    const char* what;
    Engine::Vec2 at;
    // Counts the image's own quad as well, hence the "1 +" in the cases.
    size_t quads;
    // The smallest x among the added quads, measured from the centre of the border.
    float leftmost;
};

TEST(FillTest, QuadsCoverTheBorderAndItsMarginOnlyWhereTheImageDoesNotReach) {
    // Centred, the fill reaches 75 units past the border's left edge at -500, which gives -575. At
    // -600 the image itself spans -700 to -500, so the left strip and its two corners drop out: 8
    // - 3 = 5 quads, starting no further left than the image's edge.
    const FillCase cases[] = {
        {"in the middle: four strips and four corners", {0, 0}, 1 + 8, -575},
        {"past the left edge: no left strip or corners", {-600, 0}, 1 + 5, -700},
    };
    for (const FillCase& c : cases) {
        Engine::Node* root = Engine::World::Main().CreateScene("fill").CreateRoot("Root");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 1000});
        auto* border = root->AddChild("Border")->AddComponent<Engine::RectTransform>();
        border->SetSizeDelta({1000, 1000});
        Engine::Node* node = root->AddChild("Image");
        node->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 200});
        node->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(c.at);
        auto* image = node->AddComponent<Engine::Ui::Image>();
        auto* fill = node->AddComponent<Fill>();
        fill->Border = border;
        fill->OwnerImage = image;
        fill->Borders = 1;
        fill->Refresh();
        const std::vector<Engine::Vertex>& mesh = image->Mesh();
        ASSERT_EQ(mesh.size(), 4 * c.quads) << c.what;
        float leftmost = 0;
        // The first four vertices are the image's own quad and are skipped.
        for (size_t i = 4; i < mesh.size(); ++i) {
            // Mesh positions are relative to the image, so its offset is added to compare them
            // with the border.
            leftmost = std::min(leftmost, mesh[i].x + c.at.x);
            EXPECT_EQ(Vec2(mesh[i].u, mesh[i].v), Vec2(0, 0)) << c.what << ": no sprite, one texture point";
        }
        EXPECT_FLOAT_EQ(leftmost, c.leftmost) << c.what;
        Engine::World::Main().Clear();
    }
}

}  // namespace
}  // namespace Dravik
