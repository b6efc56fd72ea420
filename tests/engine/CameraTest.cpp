/*
 * Checks how Camera maps between world, viewport and screen, and how InterfaceCamera picks its
 * scale and canvas size for a screen. Three helper functions build cameras by value, so a test can
 * change its copy freely. Most expectations are worked out by hand from the camera's settings; the
 * others compare a round trip with its start, or a camera that has already projected with one that
 * has not. Screen positions are in pixels from the bottom left, and their z carries the depth
 * needed to get back to the world.
 */
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/InterfaceCamera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// At 960 pixels high and a half height of 10 units, one unit across the view is 48 pixels. The
// angles are 30 degrees down and 45 round, at a distance of 50 from the target.
Camera TownCamera() {
    Camera camera;
    camera.SetScreenSize({540, 960});
    camera.SetOrthographic(10);
    camera.LookAt({3, 0, 4}, 30, 45, 50);
    return camera;
}

Camera PerspectiveCamera() {
    Camera camera;
    camera.SetScreenSize({800, 600});
    camera.SetPerspective(60, 0.5f, 500);
    camera.LookAt({0, 0, 0}, 40, -20, 30);
    return camera;
}

// Covers the right half and the middle half of the height: x from 270 to 540 and y from 240 to 720
// pixels. Neither the origin nor the size is trivial, so a conversion that forgets one of them
// fails the round trip.
Camera SplitScreenCamera() {
    Camera camera = TownCamera();
    camera.SetViewportRect({0.5f, 0.25f, 0.5f, 0.5f});
    return camera;
}

TEST(Camera, WorldScreenWorldRoundTrips) {
    const std::vector<std::pair<std::string, Camera>> cameras = {
        {"town", TownCamera()}, {"perspective", PerspectiveCamera()}, {"viewport", SplitScreenCamera()}};
    const std::vector<Vec3> points = {{0, 0, 0}, {3, 0, 4}, {-7, 2, 11}, {5, 5, -3}};
    for (const auto& [name, camera] : cameras) {
        for (const Vec3& p : points) {
            const Vec3 screen = camera.WorldToScreen(p);
            ExpectNear(camera.ScreenToWorld(screen), p, 1e-3f, name + " screen");
            ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(p)), p, 1e-3f, name + " viewport");
            const Ray ray = camera.ScreenPointToRay(Vec2(screen));
            // The 2D point has no depth, so the ray alone cannot say where p was. Projecting p
            // onto the direction, which has to be of unit length, gives the nearest point of the
            // ray, and that is p only when the ray passes through it.
            const float along = glm::dot(p - ray.origin, ray.direction);
            ExpectNear(ray.At(along), p, 1e-3f, name + " ray");
        }
    }
}

TEST(Camera, TownCameraLooksDownAtItsTargetWithScreenOriginBottomLeft) {
    const Camera camera = TownCamera();
    const Vec3 forward = camera.Forward();
    // For a unit vector, 30 degrees downwards means y = -0.5.
    EXPECT_NEAR(std::asin(-forward.y) * kRadToDeg, 30, 1e-3f);
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * kRadToDeg, 45, 1e-3f);
    const auto centre = camera.ScreenPointToRay({270, 480}).IntersectGround();
    // The next line dereferences the result, so the test has to stop here if the ray missed.
    ASSERT_TRUE(centre.has_value());
    ExpectNear(*centre, {3, 0, 4}, 1e-3f, "centre of the screen");
    const Vec3 target = camera.WorldToScreen({3, 0, 4});
    EXPECT_NEAR(target.z, 50, 1e-3f);
    // Up the screen is away from the camera on the ground, and higher up in the world.
    EXPECT_GT(camera.WorldToScreen({3, 1, 4}).y, target.y);
    // Dropping y from the forward vector leaves the direction along the ground.
    EXPECT_GT(camera.WorldToScreen(Vec3(3, 0, 4) + Vec3(forward.x, 0, forward.z)).y, target.y);
    // Orthographic: half height 10 units over 480 pixels.
    EXPECT_NEAR(camera.WorldToScreen({3, 10, 4}).y - target.y, 480 * std::cos(30 * kDegToRad), 0.05f);
    // The eye is 50 x sin 30 = 25 above the ground and looks down, so a plane at height 100 lies
    // behind it.
    EXPECT_FALSE(camera.ScreenPointToRay({270, 480}).IntersectGround(100).has_value());
}

TEST(Camera, ExplicitMatricesReplaceTheComputedOnes) {
    Camera camera = PerspectiveCamera();
    // Looks straight down but for a tilt of 0.001 over 10 units, which stays within the tolerance
    // for the forward vector. World z is then up the screen.
    const Mat4 view = glm::lookAtLH(Vec3(0, 10, 0), Vec3(0, 0, 0.001f), Vec3(0, 0, 1));
    camera.SetViewMatrix(view);
    camera.SetProjectionMatrix(glm::orthoLH_ZO(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 100.0f));
    ExpectNear(camera.EyePosition(), {0, 10, 0}, 1e-4f, "eye");
    ExpectNear(camera.Forward(), {0, -1, 0}, 1e-3f, "forward");
    // The projection spans 4 units to the right and 3 up, so this ground point falls on the top
    // right corner of the 800 x 600 screen.
    const Vec3 screen = camera.WorldToScreen({4, 0, 3});
    EXPECT_NEAR(screen.x, 800, 0.5f);
    EXPECT_NEAR(screen.y, 600, 0.5f);
    // An empty value drops the override, and the position and angles set before it count again.
    camera.SetViewMatrix(std::nullopt);
    camera.SetProjectionMatrix(std::nullopt);
    ExpectNear(camera.EyePosition(), PerspectiveCamera().EyePosition(), 1e-4f, "cleared");
}

TEST(Camera, EveryChangeAfterAProjectionMovesWhereAPointShows) {
    // Each change is made to a camera that has projected already and to a fresh one: both must agree.
    const std::vector<std::pair<std::string, std::function<void(Camera&)>>> changes = {
        {"position",
         [](Camera& c) {
             c.SetPosition({1, 2, -30});
         }},
        {"rotation",
         [](Camera& c) {
             c.SetRotation(EulerDegrees({20, 10, 0}));
         }},
        {"look at",
         [](Camera& c) {
             c.LookAt({0, 0, 0}, 50, 0, 20);
         }},
        {"orthographic size", [](Camera& c) { c.SetOrthographic(4); }},
        {"perspective", [](Camera& c) { c.SetPerspective(45, 0.5f, 200); }},
        {"view matrix", [](Camera& c) { c.SetViewMatrix(glm::lookAtLH(Vec3(0, 9, 0), Vec3(0), Vec3(0, 0, 1))); }},
        {"projection matrix",
         [](Camera& c) { c.SetProjectionMatrix(glm::orthoLH_ZO(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 100.0f)); }},
        {"screen size",
         [](Camera& c) {
             // Twice the size at the same shape: the aspect stays as it was, and only the step to
             // pixels differs.
             c.SetScreenSize({1080, 1920});
         }},
        {"viewport",
         [](Camera& c) {
             c.SetViewportRect({0, 0, 0.5f, 1});
         }},
    };
    const Vec3 point{2, 1, 6};
    for (const auto& [name, change] : changes) {
        Camera used = TownCamera(), fresh = TownCamera();
        // Projecting first matters: it would fill any matrices the camera keeps, which the change
        // then has to make stale.
        const Vec3 before = used.WorldToScreen(point);
        change(used);
        change(fresh);
        ExpectNear(used.WorldToScreen(point), fresh.WorldToScreen(point), 1e-4f, name);
        // A change that left the point in place would let the comparison above pass without
        // testing anything.
        EXPECT_GT(glm::distance(used.WorldToScreen(point), before), 1e-2f) << name << " changes nothing here";
    }
}

// The scale is the smaller of width / 1080 and height / 1920, and the canvas is the screen divided
// by it. With a wide height of 1600, the canvas height falls evenly from 1920 at square to 1600 at
// 16:9. For 1440 x 1080 the aspect 1.333 is 0.4286 of the way, so the height is 1920 - 0.4286 x
// 320 = 1782.86 and the scale 1080 / 1782.86 = 0.6058.
TEST(InterfaceCamera, TheReferenceFitsAndSpareRoomWidensTheCanvas) {
    struct Case {
        IVec2 screen;
        float wideHeight;  // 0: the reference's own
        float scale;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1, {1080, 1920}},
        {{540, 960}, 0, 0.5f, {1080, 1920}},
        {{1080, 2400}, 0, 1, {1080, 2400}},              // a taller phone keeps the width
        {{1440, 1920}, 0, 1, {1440, 1920}},              // a tablet keeps the height
        {{1920, 1080}, 0, 0.5625f, {3413.33f, 1920}},    // so does a landscape window: the whole reference stays on it
        {{1080, 1080}, 1600, 0.5625f, {1920, 1920}},     // a square one shows all the height, however little is asked
        {{1920, 1080}, 1600, 0.675f, {2844.44f, 1600}},  // a landscape one shows less, so its interface grows
        {{1280, 720}, 1600, 0.45f, {2844.44f, 1600}},
        {{1440, 1080}, 1600, 0.605769f, {2377.14f, 1782.86f}},  // and between square and 16:9 it shrinks without a jump
        {{1440, 1920}, 1600, 1, {1440, 1920}},                  // portrait screens are as without it
    };
    for (const Case& c : cases) {
        InterfaceCamera ui({1080, 1920}, c.wideHeight);
        ui.SetScreenSize(c.screen);
        EXPECT_NEAR(ui.Scale(), c.scale, 1e-5f) << c.screen.x << " x " << c.screen.y << " / " << c.wideHeight;
        EXPECT_NEAR(ui.CanvasSize().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(ui.CanvasSize().y, c.canvas.y, 0.01f);
        // The far corner of the canvas must meet the far corner of the screen, so the canvas fills
        // it with no margin.
        const Vec3 corner = ui.Camera().WorldToScreen({ui.CanvasSize(), 0});
        EXPECT_NEAR(corner.x, c.screen.x, 0.01f);
        EXPECT_NEAR(corner.y, c.screen.y, 0.01f);
        EXPECT_NEAR(ui.ScreenToCanvas(ui.CanvasToScreen({100, 200})).y, 200, 1e-3f);
    }
}

}  // namespace
}  // namespace Engine
