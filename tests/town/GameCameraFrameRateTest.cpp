/*
 * Checks how the camera sets the application's target frame rate from touches, from a fixed choice
 * and from a locked interface. The fixture hands the camera its own preferences in a temporary
 * folder, so a stored choice can be inspected and does not leak into another test. The target rate
 * and the preferences pointer are both static, so they are set before a test and put back after
 * it.
 */
#include "../platform/TempFolder.h"
#include "CameraFixture.h"
#include "engine/Application.h"
#include "platform/Preferences.h"

namespace TownTesting {
namespace {

class GameCameraFrameRateTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Engine::Application::SetTargetFrameRate(0);
        preferences = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        Dravik::GameCamera::UsePreferences(preferences.get());
    }
    void TearDown() override {
        CameraFixture::TearDown();
        // The camera holds a plain pointer to an object the fixture owns, so it is cleared here,
        // before the fixture's members are destroyed.
        Dravik::GameCamera::UsePreferences(nullptr);
        Engine::Application::SetTargetFrameRate(0);
    }
    void Tap() {
        Down({270, 480});
        Frame();
        Up({270, 480});
        Frame();
    }
    static int Rate() { return Engine::Application::TargetFrameRate(); }

    Engine::Testing::TempFolder folder;
    Engine::SteppedClock clock;
    std::unique_ptr<Engine::Preferences> preferences;
};

TEST_F(GameCameraFrameRateTest, ARateDropsInStepsAfterAReleaseAndJumpsBackOnAPress) {
    Dravik::GameCamera& camera = Build(R"(, "FPS_Min": 30)");
    EXPECT_EQ(Rate(), 0);  // the scene's own choice changes nothing at start
    Tap();
    EXPECT_EQ(Rate(), 60);
    // At 60 frames a second this is a little over two seconds, enough for the first drop from 60
    // to 45.
    Frames(125);
    EXPECT_EQ(Rate(), 45);
    Frames(600);
    EXPECT_EQ(Rate(), 45);
    Frames(150);  // halfway down the ramp
    // The middle between 45 and 30 is 37.5, hence 38 with a tolerance of one.
    EXPECT_NEAR(Rate(), 38, 1);
    Frames(160);
    EXPECT_EQ(Rate(), 30);

    Tap();
    Frames(300);  // inside the wait at the middle rate
    Down({270, 480});
    Frame();
    EXPECT_EQ(Rate(), 60);
    Up({270, 480});
    Frame();
    // The automatic steps are not a choice of the player, so nothing may have been stored.
    EXPECT_FALSE(preferences->Has("fps"));
    EXPECT_TRUE(camera.IsFPSDynamic());
}

TEST_F(GameCameraFrameRateTest, AFixedChoiceIsKeptThroughTouchesAndStored) {
    Dravik::GameCamera& camera = Build();
    camera.TargetFPS(30);
    EXPECT_EQ(Rate(), 30);
    Tap();
    Frames(1200);
    EXPECT_EQ(Rate(), 30);
    EXPECT_EQ(preferences->GetInt("fps"), 30);
    // With the key gone, a second write of the same value would show up as a new entry.
    preferences->Delete("fps");
    camera.TargetFPS(30);  // unchanged: nothing is written
    EXPECT_FALSE(preferences->Has("fps"));
}

TEST_F(GameCameraFrameRateTest, ALockedInterfaceKeepsTheRateHigh) {
    Build();
    Engine::Node* owner = scene->CreateRoot("Tutorial");
    Dravik::GameCamera::Block(owner, Dravik::GameCamera::Restrictions::UI);
    Tap();
    // The first test reaches its lowest rate within about 1035 frames, so 1200 would be enough to
    // see a drop.
    Frames(1200);
    EXPECT_EQ(Rate(), 60);
}

}  // namespace
}  // namespace TownTesting
