/*
 * Builds one parallax layer, slides the camera sideways and checks that the layer shifts by its
 * fraction of the camera's travel, and that its child is active exactly while the layer reports
 * itself visible.
 */
#include "CameraFixture.h"
#include "town/Paralax.h"

namespace TownTesting {
namespace {

class ParalaxTest : public CameraFixture {};

TEST_F(ParalaxTest, ALayerFollowsAFractionOfTheCameraAndHidesBelowItsHeight) {
    Dravik::GameCamera& camera = Build("", R"(,
        {"name": "Hills", "position": [0, 0, 20], "Paralax": {"ParalaxLevel": [0.5, 0.5], "DisableChildObjects": true},
         "children": [{"name": "Far hill"}]})");
    Engine::Node* hills = scene->Find("Hills");
    auto* layer = hills->GetComponent<Dravik::Paralax>();
    const Engine::Vec3 right = Dravik::GameCamera::Transform()->WorldRotation() * Engine::Vec3(1, 0, 0);
    const Engine::Vec3 up = Dravik::GameCamera::Transform()->WorldRotation() * Engine::Vec3(0, 1, 0);
    const Engine::Vec3 before = hills->WorldPosition();
    const Engine::Vec3 focus = Dravik::GameCamera::PointCamera();

    // The camera is given time to settle, and its real travel is then measured along its own right
    // axis. The expected shift scales with that travel: had it gone the full 2, the layer would
    // have moved by -1.
    camera.SetPosition(focus + right * 2.0f);
    Frames(30);
    const Engine::Vec3 moved = hills->WorldPosition() - before;
    const float along = glm::dot(Dravik::GameCamera::PointCamera() - focus, right);
    EXPECT_GT(along, 1);
    EXPECT_NEAR(glm::dot(moved, right), -0.5f * along, 1e-2);

    // Visible exactly while the layer lies above the camera-up plane through the origin.
    EXPECT_EQ(layer->IsVisible(), glm::dot(hills->WorldPosition(), up) > 0);
    EXPECT_EQ(hills->Find("Far hill")->ActiveSelf(), layer->IsVisible());
}

}  // namespace
}  // namespace TownTesting
