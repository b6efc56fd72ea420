// Presses on the town: taps, long presses, drag scrolling with inertia and the restrictions that hold them back.
#include <cmath>

#include "CameraFixture.h"
#include "engine/render/cameras/WorldCamera.h"

namespace TownTesting {
namespace {

using Dravik::GameCamera;

// Records what the camera's static events report. A test calls Listen when it wants the counts,
// then plays presses and compares the numbers. Tests that look just at the position or speed of
// the view can leave Listen out.
class GameCameraInput : public CameraFixture {
protected:
    void Listen() {
        GameCamera::OnClick.Add(Engine::Key("test"), [this](bool allowed) { taps.push_back(allowed); });
        GameCamera::OnScrollBegin.Add(Engine::Key("test"), [this] { ++scrollBegins; });
        GameCamera::OnScrollEnd.Add(Engine::Key("test"), [this] { ++scrollEnds; });
        GameCamera::OnClickCharged.Add(Engine::Key("test"), [this] { ++charged; });
        GameCamera::OnClickEndCharge.Add(Engine::Key("test"), [this] { ++endCharges; });
    }
    // The events are static and the handlers capture this fixture, so a handler left behind would
    // write into a destroyed object. OnClick passes a bool and so has another type than the four
    // events in the loop.
    void TearDown() override {
        for (auto* event : {&GameCamera::OnScrollBegin, &GameCamera::OnScrollEnd, &GameCamera::OnClickCharged,
                            &GameCamera::OnClickEndCharge})
            event->RemoveAll(Engine::Key("test"));
        GameCamera::OnClick.RemoveAll(Engine::Key("test"));
        CameraFixture::TearDown();
    }
    // A press held still for `frames`, then moved by `offset` pixels and released.
    void Press(int frames, Engine::Vec2 offset = {0, 0}) {
        const Engine::Vec2 at{270, 480};
        Down(at);
        Frames(frames);
        // Without an offset there is no move and no extra frame, so the press is held for exactly
        // the given number of frames before the release.
        if (offset != Engine::Vec2(0, 0)) {
            MoveTo(at + offset);
            Frame();
        }
        Up(at + offset);
        Frames(2);
    }

    std::vector<bool> taps;
    int scrollBegins = 0, scrollEnds = 0, charged = 0, endCharges = 0;
};

TEST_F(GameCameraInput, TheDeadZoneSeparatesTapsFromScrolls) {
    // 400 dpi and the default factor 1: the squared distance must pass 400, so 20 pixels.
    struct Case {
        float pixels;
        bool tap;
    };
    GameCamera& camera = Build();
    Listen();
    // 19 squared is 361 and stays below 400, while 21 squared is 441 and passes it, so the two
    // cases sit on either side of the limit.
    for (const Case& c : {Case{19, true}, Case{21, false}}) {
        taps.clear();
        scrollBegins = 0;
        Press(1, {c.pixels, 0});
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.pixels << " px";
        EXPECT_EQ(scrollBegins, c.tap ? 0 : 1) << c.pixels << " px";
        // Lets the glide after the scroll fade out, so that it cannot mix with a following press.
        Frames(120);
    }
    (void)camera;
}

TEST_F(GameCameraInput, ALongPressIsTrackedOnlyWhenSomebodyWantsIt) {
    GameCamera& camera = Build();
    Listen();
    // A handler that returns true asks for the long press to be tracked; without one there would
    // be no charge to complete.
    GameCamera::OnClickBeginCharge.push_back([] { return true; });
    // Frames are sixtieths of a second, so 6, 30 and 61 frames are 0.1, 0.5 and just over 1
    // second. The middle case is too long for a tap and too short for a long press.
    struct Case {
        int frames;
        size_t taps;
        int charged;
    };
    // A tenth of a second is a tap, half a second is nothing, a whole second completes the long press.
    for (const Case& c : {Case{6, 1, 0}, Case{30, 0, 0}, Case{61, 0, 1}}) {
        taps.clear();
        charged = 0;
        Press(c.frames);
        EXPECT_EQ(taps.size(), c.taps) << c.frames << " frames";
        EXPECT_EQ(charged, c.charged) << c.frames << " frames";
    }
    (void)camera;
}

TEST_F(GameCameraInput, ADisabledCameraTakesNoPressesAndAnEnabledOneTakesEachOnce) {
    GameCamera& camera = Build();
    Listen();
    camera.SetEnabled(false);
    EXPECT_EQ(GameCamera::Instance(), nullptr);
    Press(1);
    EXPECT_TRUE(taps.empty());
    camera.SetEnabled(true);
    Press(1);
    // Exactly one tap also shows that switching the camera off and on did not subscribe it to the
    // input twice.
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(GameCameraInput, AVetoedPressRaisesNothing) {
    Build();
    Listen();
    GameCamera::OnClickValidate.push_back([] { return false; });
    Press(1);
    EXPECT_TRUE(taps.empty());
    // A veto covers the whole press: neither the tap nor the end of a charge is reported.
    EXPECT_EQ(endCharges, 0);
}

TEST_F(GameCameraInput, ADragKeepsTheGrabbedGroundUnderTheFingerAndGlidesAfterwards) {
    GameCamera& camera = Build();
    Listen();
    const Engine::Vec2 start{270, 300};
    Down(start);
    Frame();
    // The ground point under the finger when the drag starts. If the view follows the finger
    // exactly, the same point is still under it after 80 pixels.
    const Engine::Vec3 grabbed = GameCamera::PointMouse();
    for (int i = 1; i <= 10; ++i) {
        MoveTo(start + Engine::Vec2(0, 8.0f * i));
        Frame();
    }
    EXPECT_NEAR(glm::distance(GameCamera::PointMouse(), grabbed), 0, 0.05f);
    Up(start + Engine::Vec2(0, 80));
    Frame();
    const Engine::Vec3 released = camera.GetPosition();
    Frames(5);
    EXPECT_GT(glm::distance(camera.GetPosition(), released), 0.1f) << "inertia carries the view on";
    // Long enough for the glide to stop, because the end of the scroll is counted below and must
    // be reported once for the whole movement.
    Frames(120);
    EXPECT_EQ(scrollBegins, 1);
    EXPECT_EQ(scrollEnds, 1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(GameCameraInput, AFlingGlidesAtMostAtTheTopSpeed) {
    GameCamera& camera = Build();
    const Engine::Vec2 start{270, 100};
    Down(start);
    Frame();
    // Eight steps of 100 pixels a frame are far faster than the camera may glide, so the top speed
    // has to take effect.
    for (int i = 1; i <= 8; ++i) {
        MoveTo(start + Engine::Vec2(0, 100.0f * i));
        Frame();
    }
    Up(start + Engine::Vec2(0, 800));
    Frame();
    const Engine::Vec3 before = camera.GetPosition();
    Frame();
    const float speed = glm::distance(camera.GetPosition(), before) / float(kFrame);
    // With frames of a sixtieth the bound is 150 × (1 − 10/60) = 125, which is the top speed after
    // one frame of slowing down. The lower bound of 100 makes sure that the fling really came
    // close to the limit and did not pass just by being slow.
    EXPECT_LE(speed, 150 * (1 - 10 * kFrame) + 0.01);
    EXPECT_GT(speed, 100);
}

TEST_F(GameCameraInput, RestrictedMoveHoldsTheViewButTheDragIsNoTap) {
    GameCamera& camera = Build();
    Listen();
    Engine::Node owner("Tutorial");
    GameCamera::Block(&owner, GameCamera::Restrictions::Move);
    const Engine::Vec3 before = camera.GetPosition();
    // 200 pixels are well past the dead zone, so this is a drag even though the view is held, and
    // it must not turn into a tap on release.
    Press(1, {0, 200});
    EXPECT_EQ(camera.GetPosition(), before);
    EXPECT_TRUE(taps.empty());
    GameCamera::Block(&owner, GameCamera::Restrictions::Clicks);
    Press(1);
    EXPECT_EQ(taps, std::vector<bool>{false}) << "a tap under the Clicks bit is reported as not allowed";
}

TEST_F(GameCameraInput, ASecondFingerHandsTheScrollToThePinch) {
    GameCamera& camera = Build();
    Listen();
    Down({200, 480}, 1);
    Frame();
    MoveTo({200, 540}, 1);
    Frame();
    ASSERT_EQ(scrollBegins, 1);
    // The first finger is already scrolling, so the second one has to end that scroll before the
    // pinch takes over.
    Down({340, 480}, 2);
    Frame();
    EXPECT_EQ(scrollEnds, 1);
    const float before = camera.zoom();
    // Spreading the fingers comes closer.
    for (int i = 1; i <= 5; ++i) {
        MoveTo({200 - 10.0f * i, 540}, 1);
        MoveTo({340 + 10.0f * i, 480}, 2);
        Frame();
    }
    // A smaller zoom value is closer to the ground. The fingers go from 140 to 240 pixels apart
    // along x, so the value has to fall.
    EXPECT_LT(camera.zoom(), before);
    Up({150, 540}, 1);
    Up({390, 480}, 2);
    Frames(240);
    EXPECT_EQ(scrollEnds, 1) << "no inertia after a pinch";
    // The pinch starts from the default zoom of 0.5 and moves down, and the next snap value below
    // is 0.2.
    EXPECT_NEAR(camera.zoom(), 0.2f, 0.001f) << "the pinch settles on the next level closer";
}

}  // namespace
}  // namespace TownTesting
