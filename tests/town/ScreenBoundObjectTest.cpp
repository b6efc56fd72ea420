#include <algorithm>

#include "CameraFixture.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/ScreenBoundObject.h"

namespace TownTesting {
namespace {

/// A marker over a building of size (2, 4, 2), with a pointer that turns towards the building.
class ScreenBoundObjectTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Build("", R"(,
            {"name": "Building", "MapCollider": {"size": [2, 4, 2]}, "children": [
              {"name": "Marker", "ScreenBoundObject": {"offset": [0, 4, 0], "padding": [20, 30, 20, 10],
                                                       "rotationObject": "@Pointer"},
               "children": [{"name": "Pointer"}]}]})");
        building = scene->Find("Building");
        marker = scene->Find("Building/Marker");
    }
    const Engine::Camera& View() const { return Dravik::GameCamera::Camera()->View(); }
    Engine::Vec3 Forward() const { return Dravik::GameCamera::Transform()->WorldRotation() * Engine::Vec3(0, 0, 1); }
    /// The margin the padding gives, in screen pixels, through the inverse projection.
    Engine::Vec3 Margin(float x, float y) const {
        return Engine::Vec3(glm::inverse(View().ProjectionMatrix()) * Engine::Vec4(x, y, 0, 0));
    }
    // Puts the building where the camera sees the given screen point on the ground.
    void PlaceBuildingAt(Engine::Vec2 screen) {
        const std::optional<Engine::Vec3> ground = View().ScreenPointToRay(screen).IntersectGround();
        ASSERT_TRUE(ground.has_value());
        building->SetWorldPosition(*ground);
        Frame();
    }

    Engine::Node* building = nullptr;
    Engine::Node* marker = nullptr;
};

TEST_F(ScreenBoundObjectTest, OnScreenTheMarkerStandsAtItsPoint) {
    PlaceBuildingAt({270, 400});
    const Engine::Vec3 point = building->TransformPoint({0, 4, 0});
    EXPECT_NEAR(glm::distance(marker->WorldPosition(), point), 0, 1e-3f);
}

TEST_F(ScreenBoundObjectTest, AFarTargetKeepsItsMarkerAtTheMarginOnItsOwnDepth) {
    const Engine::Vec3 lo = Margin(20, 10), hi = Margin(20, 30);
    struct Case {
        const char* edge;
        Engine::Vec2 screen;
        int axis;  // the clamped one
        float at;
    };
    for (const Case& c : {Case{"left", {-1500, 480}, 0, lo.x}, Case{"right", {2000, 480}, 0, 540 - hi.x},
                          Case{"bottom", {270, -500}, 1, lo.y}, Case{"top", {270, 2000}, 1, 960 - hi.y}}) {
        SCOPED_TRACE(c.edge);
        PlaceBuildingAt(c.screen);
        const Engine::Vec3 point = building->TransformPoint({0, 4, 0});
        const Engine::Vec3 seen = View().WorldToScreen(marker->WorldPosition());
        const Engine::Vec3 pointSeen = View().WorldToScreen(point);
        EXPECT_NEAR(seen[c.axis], c.at, 0.05f);
        // Along the other axis it follows the point, within the margins; and it keeps the point's depth.
        const int other = 1 - c.axis;
        EXPECT_NEAR(seen[other], std::clamp(pointSeen[other], lo[other], Engine::Vec2(540, 960)[other] - hi[other]),
                    0.05f);
        EXPECT_NEAR(glm::dot(marker->WorldPosition() - point, Forward()), 0, 1e-3f);
    }
}

TEST_F(ScreenBoundObjectTest, ThePointerTurnsFromTheBuildingsMiddleTowardsTheMarker) {
    PlaceBuildingAt({-1500, 480});
    Engine::Node* pointer = scene->Find("Building/Marker/Pointer");
    const Engine::Quat rotation = pointer->WorldRotation();
    EXPECT_NEAR(glm::dot(rotation * Engine::Vec3(0, 0, 1), -Forward()), 1, 1e-4f);
    const Engine::Vec3 middle = building->WorldPosition() + Engine::Vec3(0, 2, 0);
    Engine::Vec3 towards = marker->WorldPosition() - middle;
    towards = glm::normalize(towards - Forward() * glm::dot(towards, Forward()));
    EXPECT_NEAR(glm::dot(rotation * Engine::Vec3(0, 1, 0), towards), 1, 1e-4f);
    // Seen on screen, the building lies to the left: the pointer's up axis runs to the right.
    const Engine::Vec3 right = Dravik::GameCamera::Transform()->WorldRotation() * Engine::Vec3(1, 0, 0);
    EXPECT_GT(glm::dot(rotation * Engine::Vec3(0, 1, 0), right), 0.9f);
}

}  // namespace
}  // namespace TownTesting
