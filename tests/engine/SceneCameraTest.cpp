/*
 * Checks the conversions between world, viewport, screen and canvas space, the layers a camera
 * draws and the list of enabled cameras. The fixture gives a test a fresh active scene and a
 * 540x960 screen; Add hangs a camera on a node there, and the test then moves the node or adjusts
 * the camera and compares converted points. The screen size is static state shared by the cameras,
 * so it is set again before the test body runs.
 */
#include "engine/render/cameras/SceneCamera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class SceneCameras : public ::testing::Test {
protected:
    void SetUp() override {
        World::Main().CreateScene("cameras");
        SceneCamera::SetScreenSize({540, 960});
    }
    void TearDown() override { World::Main().Clear(); }

    template <typename T>
    T* Add(const char* name, Node* parent = nullptr) {
        Node* node = parent ? parent->AddChild(name) : World::Main().ActiveScene()->CreateRoot(name);
        return node->AddComponent<T>();
    }
};

TEST_F(SceneCameras, TheNodePlacesTheCameraAndConversionsRoundTrip) {
    // A rig moved as a whole: the camera follows its parent.
    Node* rig = World::Main().ActiveScene()->CreateRoot("Rig");
    auto* town = Add<WorldCamera>("Town", rig);
    town->SetOrthographic(8);
    town->LookAt({2, 0, 3}, 30, 45, 40);
    // The rig moves after LookAt has placed the camera, so the point in mid-screen moves along
    // with it, from (2, 0, 3) to (3, 0, 3).
    rig->SetLocalPosition({1, 0, 0});
    ExpectNear(town->WorldToScreen({3, 0, 3}), {270, 480, 40}, "the target is mid-screen, 40 units ahead");

    auto* lens = Add<WorldCamera>("Lens");
    lens->SetPerspective(50);
    lens->SetViewport({0.5f, 0, 0.5f, 1});
    lens->LookAt({0, 0, 0}, 40, -20, 25);
    for (const WorldCamera* camera : {town, lens}) {
        for (const Vec3 world : {Vec3(3, 0, 3), Vec3(-4, 2, 7), Vec3(10, -1, -2)}) {
            const Vec3 screen = camera->WorldToScreen(world);
            ExpectNear(camera->ScreenToWorld(screen), world, "screen and back");
            ExpectNear(camera->ViewportToWorld(camera->WorldToViewport(world)), world, "viewport and back");
            // The ray is given x and y but no depth, so the height of the plane is what picks the
            // one point along it.
            const auto ground = camera->ScreenPointToRay(Vec2(screen)).IntersectGround(world.y);
            ASSERT_TRUE(ground.has_value());
            ExpectNear(*ground, world, "the ray through the point meets its height there");
        }
    }
    EXPECT_NEAR(lens->ViewportToScreen({0, 0}).x, 270, 1e-3f) << "the viewport starts mid-screen";
}

TEST_F(SceneCameras, ExplicitMatricesReplaceTheComputedOnesUntilCleared) {
    auto* camera = Add<WorldCamera>("Camera");
    camera->GetNode().SetLocalPosition({0, 0, -10});
    const Mat4 computed = camera->ProjectionMatrix();
    const Mat4 pixels = glm::orthoLH_ZO(0.0f, 540.0f, 0.0f, 960.0f, -1.0f, 1.0f);
    camera->SetViewMatrix(Mat4(1));
    camera->SetProjectionMatrix(pixels);
    // With its view replaced, the node at z -10 no longer counts, or the depth here would be 10.
    // The z is a distance along the view axis and not the projected depth, which this matrix puts
    // at 0.5 for z 0.
    ExpectNear(camera->WorldToScreen({100, 200, 0}), {100, 200, 0}, "world units are pixels");
    camera->SetProjectionMatrix(std::nullopt);
    camera->SetViewMatrix(std::nullopt);
    EXPECT_EQ(camera->ProjectionMatrix(), computed);
}

TEST_F(SceneCameras, TheCanvasCameraScalesTheReferenceAndDrawsOnlyTheInterface) {
    auto* canvas = Add<CanvasCamera>("Canvas");
    auto* world = Add<WorldCamera>("World");
    canvas->GetNode().SetLocalPosition({500, 500, 500});
    EXPECT_FLOAT_EQ(canvas->Interface().Scale(), 0.5f);
    ExpectNear(canvas->WorldToScreen({1080, 1920, 0}), {540, 960, 0}, "the canvas's top right corner");
    EXPECT_EQ(canvas->ScreenToCanvas({270, 480}), Vec2(540, 960));
    // The width now fits the 1080x1920 reference at 1 and the height at 0.5625; the smaller is the
    // scale, and 1080 / 0.5625 gives 1920 both ways.
    SceneCamera::SetScreenSize({1080, 1080});
    EXPECT_EQ(canvas->Interface().CanvasSize(), Vec2(1920, 1920)) << "spare width widens the canvas";
    EXPECT_TRUE(canvas->DrawsLayer(4));
    EXPECT_FALSE(canvas->DrawsLayer(0));
    EXPECT_FALSE(world->DrawsLayer(4));
    EXPECT_TRUE(world->DrawsLayer(0));
    EXPECT_LT(world->Depth(), canvas->Depth());
    EXPECT_EQ(SceneCamera::Enabled().size(), 2u);
    world->SetEnabled(false);
    EXPECT_EQ(SceneCamera::Enabled().size(), 1u);
}

}  // namespace
}  // namespace Engine
