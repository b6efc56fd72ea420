// Camera travel: flights, follows and how every one of them hands the map back to the finger.
#include <cmath>

#include "CameraFixture.h"
#include "base/Random.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/render/cameras/WorldCamera.h"

namespace TownTesting {
namespace {

using Dravik::GameCamera;
using R = GameCamera::Restrictions;

// Counts arrivals and ended follows, and offers two checks for the state after a journey. A flight
// or follow takes rights away from the player while it runs, so the tests look both at where the
// view ends up and at whether the map reacts to the finger again.
class GameCameraTravel : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        GameCamera::OnCameraReach.Add(Engine::Key("test"), [this] { ++reached; });
        GameCamera::OnStopFollow.Add(Engine::Key("test"), [this] { ++stopped; });
    }
    void TearDown() override {
        // A handler that has run is already gone, but in tests where the camera does not arrive it
        // is still subscribed and captures this fixture.
        GameCamera::OnCameraReach.RemoveAll(Engine::Key("test"));
        GameCamera::OnStopFollow.RemoveAll(Engine::Key("test"));
        CameraFixture::TearDown();
    }
    // The map answers the finger again: a drag moves the view.
    bool InputRuns(GameCamera& camera) {
        const Engine::Vec3 before = camera.GetPosition();
        Down({270, 300});
        Frame();
        // Four steps of 30 pixels add up to 120, well past the dead zone, so a map that is free
        // must scroll by more than the half unit asked for below.
        for (int i = 1; i <= 4; ++i) {
            MoveTo({270, 300 + 30.0f * i});
            Frame();
        }
        Up({270, 420});
        Frames(60);
        return glm::distance(camera.GetPosition(), before) > 0.5f;
    }
    // Checks the flags before the drag, because InputRuns moves the view. A test that still needs
    // the position has to compare it before calling this.
    void ExpectIdle(GameCamera& camera) {
        EXPECT_FALSE(camera.IsShowing());
        EXPECT_EQ(GameCamera::GetRestrictions(), R::None);
        EXPECT_TRUE(GameCamera::CurrentShowTargets.empty());
        EXPECT_TRUE(InputRuns(camera));
    }

    int reached = 0;
    int stopped = 0;
};

TEST_F(GameCameraTravel, AFlightHoldsMoveUntilItArrives) {
    GameCamera& camera = Build();
    camera.Show(Engine::Vec3(6, 0, -4));
    Frame();
    EXPECT_TRUE(camera.IsShowing());
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Move);
    Frames(400);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(glm::distance(camera.GetPosition(), Engine::Vec3(6, 0, -4)), 0, 0.05f);
    // The position of the camera is the ground point it looks at, so the middle of the viewport
    // must fall on the same place as the check above.
    EXPECT_NEAR(glm::distance(GameCamera::PointViewport2World({0.5f, 0.5f}), Engine::Vec3(6, 0, -4)), 0, 0.05f);
    ExpectIdle(camera);
}

TEST_F(GameCameraTravel, AShakeDrawsFromTheSeedButLeavesTheGamesDrawsAlone) {
    GameCamera& camera = Build();
    Engine::Random::SeedAll(11);
    // The first number the shared generator gives after this seed. The shake seeds with 11 again,
    // so if it draws from another generator, the next shared number is this one once more.
    const uint32_t untouched = Engine::Random::Shared().NextU32();
    auto shake = [&] {
        Engine::Random::SeedAll(11);
        camera.ShakeUniform(0.5f, 0.3f);
        std::vector<Engine::Vec3> offsets;
        for (int i = 0; i < 12; ++i) {
            Frame();
            offsets.push_back(camera.ShakeOffset());
        }
        // Lets the rest of the shake run out, so the second run starts from a view at rest and can
        // be compared offset by offset.
        Frames(30);
        return offsets;
    };
    const std::vector<Engine::Vec3> first = shake();
    EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "a shake moved the draws of the board and the shops";
    EXPECT_NE(first[4], first[10]) << "the shake moves about";
    EXPECT_EQ(shake(), first) << "the same seed shakes the same way";
}

TEST_F(GameCameraTravel, ASecondFlightEndsTheFirstWhichReportsOnce) {
    GameCamera& camera = Build();
    camera.Show(Engine::Vec3(6, 0, -4));
    Frames(5);
    camera.Show(Engine::Vec3(-3, 0, 2));
    // No frame has passed since the second Show, so the first flight reports its end inside that
    // call.
    EXPECT_EQ(reached, 1);
    // The handlers are one-shot: whoever waits for the second flight subscribes again.
    GameCamera::OnCameraReach.Add(Engine::Key("second"), [this] { reached += 10; });
    Frames(400);
    // One from the first flight and ten from the second. A result of 12 would mean that the
    // handler of the first flight had been kept and called again.
    EXPECT_EQ(reached, 11);
    EXPECT_NEAR(glm::distance(camera.GetPosition(), Engine::Vec3(-3, 0, 2)), 0, 0.05f);
    // A destination that is not a number would spoil the position for good, so no flight may start
    // from it.
    camera.Show(Engine::Vec3(std::nanf(""), 0, 0));
    EXPECT_FALSE(camera.IsShowing());
    EXPECT_EQ(errors.size(), 1u) << "the invalid destination is refused with a warning";
}

TEST_F(GameCameraTravel, ATargetLostOnTheWayEndsTheFollowAndFreesTheMap) {
    GameCamera& camera = Build();
    Engine::Node* cart = scene->CreateRoot("Cart");
    // Far enough away that the camera is still travelling after three frames, when the target is
    // destroyed.
    cart->SetWorldPosition({20, 0, 20});
    camera.Follow(cart);
    Frames(3);
    ASSERT_TRUE(camera.IsShowing());
    cart->DestroyNow();
    Frame();
    EXPECT_EQ(stopped, 1);
    ExpectIdle(camera);
}

TEST_F(GameCameraTravel, AGroupFollowWithNothingToFollowEndsAtOnce) {
    GameCamera& camera = Build();
    Engine::Node* hidden = scene->CreateRoot("Hidden");
    // An inactive node does not count as a target, so the group is empty in effect. The follow
    // must then end by itself and leave no restriction behind.
    hidden->SetActive(false);
    camera.Follow(std::vector<Engine::Ref<Engine::Node>>{Engine::Ref<Engine::Node>(hidden)});
    Frame();
    ExpectIdle(camera);
}

TEST_F(GameCameraTravel, AnArrivedFollowTracksItsTargetUntilATap) {
    GameCamera& camera = Build();
    Engine::Node* cart = scene->CreateRoot("Cart");
    cart->SetWorldPosition({4, 0, 4});
    camera.Follow(cart);
    Frames(200);
    EXPECT_EQ(reached, 1);
    // Move is locked just for the approach. Once the camera has arrived it keeps following, but
    // the finger is free again, which is what lets the tap below end it.
    EXPECT_EQ(GameCamera::GetRestrictions(), R::None);
    cart->SetWorldPosition({5, 0, 3});
    Frames(2);
    EXPECT_NEAR(glm::distance(GameCamera::PointViewport2World({0.5f, 0.5f}), Engine::Vec3(5, 0, 3)), 0, 0.05f);
    Down({270, 480});
    Frames(2);
    Up({270, 480});
    Frames(2);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(camera.IsShowing());
    camera.StopFollow();
    EXPECT_EQ(stopped, 1) << "nothing is followed any more";
}

}  // namespace
}  // namespace TownTesting

namespace TownTesting {
namespace {

TEST_F(GameCameraTravel, SyncingWithAnotherViewTakesItsPlaceAndZoom) {
    GameCamera& camera = Build();
    // Another orthographic view, 6 units off along x and at half-height 7: zoom √((7 − 3) / 8).
    Engine::Camera other = *GameCamera::View();
    // The other view is a copy, so moving it and changing its size leaves the town's own camera as
    // it was until the sync.
    other.SetPosition(other.Position() + Engine::Vec3(6, 0, 0));
    other.SetOrthographic(7);
    camera.SyncCamera(other, 1, false);
    Frame();
    EXPECT_NEAR(glm::distance(camera.GetPosition(), Engine::Vec3(6, 0, 0)), 0, 0.01f);
    // This turns the size formula around: 3 + zoom² × 8 = 7 gives zoom² = 0.5, so the zoom is
    // about 0.707.
    EXPECT_NEAR(camera.zoom(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(GameCamera::Camera()->Size(), 7, 1e-3f);
}

struct Spot : Dravik::IPositionDefine {
    explicit Spot(Engine::Vec3 at) : at(at) {}
    Engine::Vec3 Position() const override { return at; }
    Engine::Vec3 at;
};

TEST_F(GameCameraTravel, TheNearestIsMeasuredFromTheViewsCentre) {
    GameCamera& camera = Build();
    // Measured from the origin, where the view starts, the distances are about 12.7 for far, 1.41
    // for both near and tie, and 3 for middle.
    Spot far({9, 0, 9}), near({1, 0, 1}), tie({-1, 0, -1}), middle({3, 0, 0});
    std::vector<Dravik::IPositionDefine*> spots{&far, &near, &tie, &middle};
    EXPECT_EQ(GameCamera::FindNearest(spots), &near) << "the first of equal ones";
    auto notNear = [&](Dravik::IPositionDefine* s) { return s != &near; };
    // The filter rejects near, so the other spot at the same distance is found.
    EXPECT_EQ(GameCamera::FindNearest(spots, notNear), &tie);
    camera.ScrollTo({8, 0, 8});
    Frame();
    GameCamera::SortByDistance(spots);
    // From (8, 0, 8) the distances are about 1.41 for far, 9.43 for middle, 9.90 for near and
    // 12.73 for tie, so the order is nearly reversed.
    EXPECT_EQ(spots, (std::vector<Dravik::IPositionDefine*>{&far, &middle, &near, &tie}));
}

}  // namespace
}  // namespace TownTesting
