// The zoom: clamping, restrictions, snapping to the designer's levels and the animated zoom.
#include <cmath>
#include <limits>

#include "CameraFixture.h"
#include "engine/render/cameras/WorldCamera.h"

namespace TownTesting {
namespace {

using Dravik::GameCamera;
using Dravik::ZoomLevel;

// The tests share one scale: the half-height of the view is 3 + zoom² × 8, so 0 is closest with 3
// and 1 is farthest with 11. Without other settings Close is 0.2 and Far is 0.9, and the camera
// starts at 0.5.
class GameCameraZoom : public CameraFixture {};

TEST_F(GameCameraZoom, TheIntroSettlesOnTheDefaultLevelAndTheZoomSetsTheHalfHeight) {
    GameCamera& camera = Build();
    EXPECT_FLOAT_EQ(camera.zoom(), 0.5f);
    // 3 + 0.5² × (11 − 3).
    EXPECT_FLOAT_EQ(GameCamera::Camera()->Size(), 5);
    camera.SetZoom(0);
    EXPECT_FLOAT_EQ(GameCamera::Camera()->Size(), 3);
}

TEST_F(GameCameraZoom, APerspectiveCameraStandsBackAlongItsViewByTheZoom) {
    // Distances back along the view: 80 close, 270 far.
    GameCamera& camera = Build(R"(, "minZoom": -80, "maxZoom": -270)", "", R"("projection": "Perspective")");
    // The zoom reaches the position of the node with the next frame, so one frame has to run
    // before it is read.
    const auto rigAt = [&](float zoom) {
        camera.SetZoom(zoom);
        Frame();
        return camera.GetNode().WorldPosition();
    };
    const Engine::Vec3 closest = rigAt(0);
    EXPECT_NEAR(glm::distance(rigAt(1), closest), 190, 0.01f);
    // The range is 270 − 80 = 190, and the zoom enters squared as in the orthographic view: 0.5² ×
    // 190 = 47.5.
    EXPECT_NEAR(glm::distance(rigAt(0.5f), closest), 0.25f * 190, 0.01f);
    EXPECT_LT(rigAt(0.5f).y, rigAt(1).y) << "closer is lower";
}

TEST_F(GameCameraZoom, ClampingRefusesWhatIsNotANumber) {
    GameCamera& camera = Build();
    EXPECT_EQ(camera.ClampZoom(-3), 0);
    EXPECT_EQ(camera.ClampZoom(7), 1);
    EXPECT_EQ(camera.ClampZoom(std::numeric_limits<float>::quiet_NaN()), camera.zoom());
    // The values out of range were clamped silently, so the single error belongs to the one that
    // is not a number, for which the current zoom is returned.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Trying to set zoom to"), std::string::npos);
}

TEST_F(GameCameraZoom, TheZoomBitStopsTheRestrictedSetterAndTheShowBitStopsRequests) {
    GameCamera& camera = Build();
    Engine::Node owner("Tutorial");
    GameCamera::Block(&owner, GameCamera::Restrictions::Zoom);
    camera.zoom(0.7f);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.5f);
    // SetZoom ignores the restriction that stopped the setter above, so code that must respect the
    // player's locks has to call zoom with a value instead.
    camera.SetZoom(0.7f);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.7f);
    GameCamera::Block(&owner, GameCamera::Restrictions::Show);
    camera.Zoom(ZoomLevel::Close, true);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.7f);
}

TEST_F(GameCameraZoom, APinchGlidesOnToTheNextLevelInItsDirection) {
    struct Case {
        float from, to, settles;
    };
    GameCamera& camera = Build();
    // Snap values 0.2, 0.5 and 0.9; Swipe and NearClose are not for snapping.
    for (const Case& c : {Case{0.54f, 0.55f, 0.9f}, Case{0.46f, 0.45f, 0.2f}, Case{0.2f, 0.1f, 0.2f}}) {
        // Two calls give the zoom a direction, and ClampZoom then starts the glide. From 0.54 to
        // 0.55 it goes on to 0.9 although 0.5 is much nearer, and from 0.46 to 0.45 down to 0.2.
        // Going from 0.2 to 0.1 there is no level further on, so it comes back to 0.2.
        camera.SetZoom(c.from);
        camera.SetZoom(c.to);
        camera.ClampZoom();
        Frames(240);
        EXPECT_NEAR(camera.zoom(), c.settles, 0.001f) << c.from << " -> " << c.to;
    }
    // Values a float holds exactly, so that the tie is one.
    camera.SetZoomValue(ZoomLevel::Close, 0.25f);
    camera.SetZoomValue(ZoomLevel::Far, 0.75f);
    // The levels are now 0.25, 0.5 and 0.75. The value 0.375 lies exactly between the first two
    // and gets index 1, and 0.625 lies between the last two and gets index 2.
    EXPECT_EQ(camera.GetNearestZoomLevelIndex(0.375f), 1) << "a tie goes to the larger value";
    EXPECT_EQ(camera.GetNearestZoomLevelIndex(0.625f), 2);
}

TEST_F(GameCameraZoom, AnInstantZoomThatCutsAnAnimationShortFreesThePinch) {
    GameCamera& camera = Build();
    camera.Zoom(ZoomLevel::Far, false);
    Frames(10);
    // While the animation runs, the camera itself is the owner of a Zoom block. The instant zoom
    // has to release it, or the player could not pinch any more.
    EXPECT_EQ(GameCamera::GetRestrictions(&camera), GameCamera::Restrictions::Zoom);
    camera.Zoom(ZoomLevel::Close, true);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.2f);
    EXPECT_EQ(GameCamera::GetRestrictions(), GameCamera::Restrictions::None);
    // This setter obeys the Zoom bit, so a changed value proves that the lock is really gone.
    camera.zoom(0.3f);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.3f);

    camera.Zoom(ZoomLevel::Far, false);
    Frames(90);
    EXPECT_FLOAT_EQ(camera.zoom(), 0.9f) << "an animation that runs out lands on its level";
    EXPECT_EQ(GameCamera::GetRestrictions(), GameCamera::Restrictions::None);
}

TEST_F(GameCameraZoom, AMissingLevelKeepsTheCurrentZoomWithAnError) {
    GameCamera& camera = Build(R"(, "ZoomLevels": [{"Value": 0.3}])");
    EXPECT_FALSE(errors.empty()) << "Normal has no entry";
    // Building the scene already reported the missing default level. Clearing the list makes the
    // count below cover just the request for NearClose.
    errors.clear();
    const float before = camera.zoom();
    camera.Zoom(ZoomLevel::NearClose, true);
    EXPECT_FLOAT_EQ(camera.zoom(), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NearClose"), std::string::npos);
}

TEST_F(GameCameraZoom, TheBorderCapsTheFarthestZoomSoTheViewStaysOnTheGround) {
    GameCamera& camera = Build(R"(, "limitZoomToBorders": true, "sceneData": {"Border": "@/Border"})",
                               R"(, {"name": "Border", "GameCameraBorder": {"Size": [20, 20]}})");
    camera.SetZoom(1);
    // The border is 20 by 20, so the ground reaches 10 units to either side of the origin, and the
    // four corners of the view must stay inside it even at the farthest zoom.
    for (const Engine::Vec3& corner : Dravik::GameCameraBorder::GetGroundPoints(*GameCamera::View())) {
        EXPECT_LT(std::abs(corner.x), 10);
        EXPECT_LT(std::abs(corner.z), 10);
    }
    // Without the border the half-height would be 11 at this zoom. The lower bound rules out a cap
    // that keeps the corners inside by simply staying at the closest view of 3.
    EXPECT_GT(GameCamera::Camera()->Size(), 3.5f) << "but not far below what fits";
}

TEST_F(GameCameraZoom, ALandscapeScreenKeepsThePortraitLevelsAsFarAsTheBorderAllows) {
    GameCamera& camera = Build(R"(, "limitZoomToBorders": true, "sceneData": {"Border": "@/Border"})",
                               R"(, {"name": "Border", "GameCameraBorder": {"Size": [32, 32]}})");
    // The border of 32 by 32 leaves 16 units to either side, and a corner that lies exactly on the
    // edge already counts as outside.
    const auto onGround = [] {
        for (const Engine::Vec3& corner : Dravik::GameCameraBorder::GetGroundPoints(*GameCamera::View()))
            if (std::abs(corner.x) >= 16 || std::abs(corner.z) >= 16) return false;
        return true;
    };
    // A portrait screen scales its levels with the border's limit: the default falls short of 3 + 0.5² × 8.
    const float portrait = GameCamera::Camera()->Size();
    EXPECT_LT(portrait, 4.9f);
    EXPECT_GT(portrait, 4);

    // The input and the scene camera keep their own screen sizes, so both are told, and the frames
    // after that let the camera adapt its limits.
    Engine::Input::Main().SetScreen({1920, 1080}, 400);
    Engine::SceneCamera::SetScreenSize({1920, 1080});
    Frames(2);
    EXPECT_FLOAT_EQ(GameCamera::Camera()->Size(), 5) << "the level shows as much height as it would unbounded";
    EXPECT_TRUE(onGround());
    camera.SetZoom(0.9f);
    const float farthest = GameCamera::Camera()->Size();
    // Unbounded, the level 0.9 would show 3 + 0.81 × 8 = 9.48, so a smaller value shows that the
    // border still takes effect in landscape.
    EXPECT_LT(farthest, 3 + 0.81f * 8) << "the border still caps the far levels";
    EXPECT_GT(farthest, 5.5f);
    EXPECT_TRUE(onGround());

    // Back to portrait, the levels are the border's fractions again.
    Engine::Input::Main().SetScreen({540, 960}, 400);
    Engine::SceneCamera::SetScreenSize({540, 960});
    // The zoom was left at 0.9 above, so the default has to be set again before the height can be
    // compared with the first one.
    camera.SetZoom(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(GameCamera::Camera()->Size(), portrait);
}

}  // namespace
}  // namespace TownTesting
