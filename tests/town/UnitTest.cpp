// Walking units, waypoint paths and vehicles, run frame by frame in a town scene.
#include <cmath>

#include "CameraFixture.h"
#include "base/Describe.h"
#include "base/Random.h"
#include "core/helpers/ExRoutine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "player/Player.h"
#include "town/units/Unit.h"
#include "town/units/UnitAppearance.h"
#include "town/units/UnitPath.h"
#include "town/units/Vehicle.h"
#include "visuals/transform/BezierPath.h"

namespace TownTesting {
namespace {

using Dravik::BezierPath;
using Dravik::Unit;
using Dravik::UnitPath;
using Dravik::UnitPathMono;
using Dravik::UnitPathPosition;
using Dravik::Vehicle;
using Engine::Vec3;

// Gives the tests units, waypoints, paths and curves made from bare nodes in an otherwise empty
// town. The helpers only create and place things; a test joins them and then lets frames pass. The
// nodes belong to the scene, so the references handed out are good until the node is destroyed.
class UnitTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Build();
        // Done after the scene is built, so that each test begins from the same random state
        // whatever the building drew.
        Engine::Random::SeedAll(7);
    }
    Unit& MakeUnit(Vec3 at = Vec3(0), bool active = true) {
        Engine::Node* node = scene->CreateRoot("Unit");
        node->SetWorldPosition(at);
        Unit* unit = node->AddComponent<Unit>();
        node->SetActive(active);
        return *unit;
    }
    // Size is the full extent along the node's x and z. The wait has equal ends, so each stop
    // lasts 0.1 seconds and strolls spend their time walking.
    UnitPathPosition& Waypoint(Vec3 at, Engine::Vec2 size = {1, 1}) {
        Engine::Node* node = scene->CreateRoot("Waypoint");
        node->SetWorldPosition(at);
        auto* position = node->AddComponent<UnitPathPosition>();
        position->Size = size;
        position->Wait = {0.1f, 0.1f};
        return *position;
    }
    /// A path holder over the transitions, built as it comes alive.
    UnitPathMono& Path(std::vector<UnitPath::Transition> transitions) {
        Engine::Node* node = scene->CreateRoot("Path");
        node->SetActive(false);
        auto* holder = node->AddComponent<UnitPathMono>();
        // Has to be filled before the node is activated, since that is when the holder builds its
        // path from these transitions.
        holder->Path.WalkPath = std::move(transitions);
        node->SetActive(true);
        return *holder;
    }
    // The default type sends a walker onward: coming from a to b it is not offered a again.
    static UnitPath::Transition Join(UnitPathPosition& a, UnitPathPosition& b,
                                     UnitPath::TransitionType type = UnitPath::TransitionType::MoveAlong) {
        UnitPath::Transition transition;
        transition.Type = type;
        transition.Start = Engine::Ref<UnitPathPosition>(&a);
        transition.End = Engine::Ref<UnitPathPosition>(&b);
        return transition;
    }
    BezierPath& Bezier(const std::vector<Vec3>& points) {
        Engine::Node* node = scene->CreateRoot("Bezier");
        auto* path = node->AddComponent<BezierPath>();
        for (Vec3 point : points) {
            Engine::Node* child = scene->CreateRoot("Point");
            // The points are roots of their own, so their world positions are exactly those given,
            // and the order of the list is the order of the curve.
            child->SetWorldPosition(point);
            path->Nodes.emplace_back(child);
        }
        return *path;
    }
};

TEST_F(UnitTest, AStepThatLandsOnItsDestinationLeavesNoDirection_AndAUnitAtRestDoesNotMove) {
    Unit& unit = MakeUnit();
    // A step covers 1/60, about 0.0167, which is more than the 0.01 left. It must land on the
    // point rather than pass it, and report arrival.
    unit.MoveStart(Vec3(0.01f, 0, 0));
    EXPECT_TRUE(unit.MoveStep(Vec3(0.01f, 0, 0), 1));
    EXPECT_EQ(unit.GetNode().WorldPosition(), Vec3(0.01f, 0, 0));
    // The direction to a point already reached has no length, and normalizing it would give NaN.
    // NaN is not equal even to itself, so the comparison with zero would catch that.
    EXPECT_EQ(unit.MoveVector, Vec3(0)) << "x " << unit.MoveVector.x;

    unit.MoveStart(Vec3(5, 0, 0));
    EXPECT_FALSE(unit.MoveStep(Vec3(5, 0, 0), 1));
    EXPECT_NEAR(unit.MoveVector.x, 1, 1e-5);
    unit.MoveStop();
    // After MoveStop a step reports that it is done and changes nothing: the x checked next is the
    // 0.01 of the first landing plus the single step of 1/60 made since.
    EXPECT_TRUE(unit.MoveStep(Vec3(5, 0, 0), 1));
    EXPECT_NEAR(unit.GetNode().WorldPosition().x, 0.01f + 1.0f / 60, 1e-5);
}

TEST_F(UnitTest, AWalkToANearPointStopsOnceWithBothEvents_AndAnEmptyListLeavesAWalkGoing) {
    Unit& unit = MakeUnit();
    int stops = 0, moveStops = 0;
    unit.OnStop.Add(Engine::Key("t"), [&](Unit*) { ++stops; });
    unit.OnMoveStop.Add(Engine::Key("t"), [&](Unit*) { ++moveStops; });
    EXPECT_TRUE(unit.Move(Vec3(0.1f, 0, 0)));
    Frames(5);
    // Arrival raises both events, once each. The frames that follow the arrival must not raise
    // them again.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(moveStops, 1);
    EXPECT_FALSE(unit.IsMoveRoutineActive());

    EXPECT_TRUE(unit.Move(Vec3(20, 0, 0)));
    // The two refusals differ. An empty list is turned down before the running walk is touched,
    // while an empty destination function, tried below, ends that walk and starts none.
    EXPECT_FALSE(unit.Move(std::vector<Vec3>{}));
    EXPECT_TRUE(unit.IsMoveRoutineActive());
    EXPECT_FALSE(unit.Move(Unit::DestinationFunction{}));
    EXPECT_FALSE(unit.IsMoveRoutineActive());
}

TEST_F(UnitTest, APauseHoldsALeg_AndNeverOutlivesTheUnitsDisablingOrAMissingTimer) {
    Unit& unit = MakeUnit();
    unit.Move(Vec3(20, 0, 0));
    Frames(2);
    unit.Pause(2);
    const float held = unit.GetNode().WorldPosition().x;
    // 90 frames are 1.5 seconds of the two-second pause, so the unit must not have moved at all.
    Frames(90);
    EXPECT_FLOAT_EQ(unit.GetNode().WorldPosition().x, held);
    // Half a second of the first pause is left here. The new one counts from its own call and ends
    // after 60 frames; were the two added up, the unit would still stand after these 66.
    unit.Pause(1);
    Frames(66);
    EXPECT_FALSE(unit.IsPaused);
    EXPECT_GT(unit.GetNode().WorldPosition().x, held);

    unit.Pause(5);
    // Disabling takes the pause's timer away, so the flag must fall with it; otherwise nothing
    // would be left to clear it and the unit could never walk on.
    unit.SetEnabled(false);
    EXPECT_FALSE(unit.IsPaused);

    Unit& asleep = MakeUnit(Vec3(0), false);
    // On an inactive node no timer can run, so the pause must not be set in the first place.
    asleep.Pause(1);
    EXPECT_FALSE(asleep.IsPaused);
}

TEST_F(UnitTest, ABezierWalkNeedsTwoNodes_AndAPathWithNothingCountedEndsOnItsLastNode) {
    struct Case {
        std::vector<Vec3> nodes;
        bool started;
    };
    // No node or a single one gives no curve, and Move refuses it. Two nodes are the least that
    // work, and three check that a middle node does not end the walk early.
    for (const Case& c : {Case{{}, false}, Case{{Vec3(1, 0, 0)}, false}, Case{{Vec3(1, 0, 0), Vec3(3, 0, 0)}, true},
                          Case{{Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)}, true}}) {
        Unit& unit = MakeUnit();
        EXPECT_EQ(unit.Move(&Bezier(c.nodes)), c.started) << c.nodes.size() << " nodes";
        if (!c.started) continue;
        // Three seconds, the time for the three units from the origin to the last node at one unit
        // a second.
        Frames(180);
        EXPECT_FALSE(unit.IsMoveRoutineActive()) << c.nodes.size() << " nodes";
        EXPECT_NEAR(unit.GetNode().WorldPosition().x, 3, 0.1) << c.nodes.size() << " nodes";
    }
}

TEST_F(UnitTest, APlaceIsTakenWithinAFifthOfTheSizeSquared) {
    Unit& unit = MakeUnit();
    Unit& other = MakeUnit(Vec3(0.2f, 0, 0));
    // The distances tried are 0.2 and 0.25, or 0.04 and 0.0625 when squared, and the limit lies
    // between them.
    EXPECT_FALSE(unit.IsPositionFree(Vec3(0), {&other}));
    other.GetNode().SetWorldPosition(Vec3(0.25f, 0, 0));
    // A null entry in the list is passed over.
    EXPECT_TRUE(unit.IsPositionFree(Vec3(0), {&other, nullptr}));
    EXPECT_TRUE(unit.IsPositionFree(Vec3(0), {}));
}

TEST_F(UnitTest, AWaitWithoutAControllerIsTakenAsItIs) { EXPECT_FLOAT_EQ(MakeUnit().GetRandomWaitTime(3.2f), 3.2f); }

TEST_F(UnitTest, TheGraphsNeighboursFollowTheTransitionTypes) {
    UnitPathPosition& p = Waypoint(Vec3(0, 0, 0));
    UnitPathPosition& q = Waypoint(Vec3(4, 0, 0));
    UnitPathPosition& r = Waypoint(Vec3(4, 0, 4));
    using Type = UnitPath::TransitionType;
    // This is a copy, while the paths below are references into their holders. The neighbours have
    // to come out right in the copy too.
    UnitPath loop = Path({Join(p, q), Join(q, r), Join(r, p)}).Path;
    // Coming from p the only way on is r, and coming from r it is p: the transitions hold in both
    // directions but never lead straight back.
    EXPECT_EQ(loop.GetConnections(&q, &p), std::vector<UnitPathPosition*>{&r});
    EXPECT_EQ(loop.GetConnections(&q, &r), std::vector<UnitPathPosition*>{&p});

    UnitPath& chain = Path({Join(p, q), Join(q, r)}).Path;
    // The chain stops at r, and going back to q is not allowed, so there is no next node.
    EXPECT_EQ(chain.GetNext(&r, &q), nullptr);
    UnitPath& oneWay = Path({Join(p, q, Type::OneWay)}).Path;
    // A one-way transition leads from its start to its end and offers nothing the other way.
    EXPECT_EQ(oneWay.GetNext(&p, nullptr), &q);
    EXPECT_EQ(oneWay.GetNext(&q, &p), nullptr);
    UnitPath& normal = Path({Join(p, q, Type::Normal), Join(p, r, Type::Normal)}).Path;
    // A node in use is avoided while a free one can be had. Ten tries are made because an even
    // draw could hit r by luck, though ten times running only once in 1024.
    q.Users = 1;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(normal.GetNext(&p, nullptr), &r);
    UnitPath& empty = Path({}).Path;
    // With no node to go on from, the path hands back the previous one it was given, while a
    // search for the nearest finds nothing.
    EXPECT_EQ(empty.GetNext(nullptr, &q), &q);
    EXPECT_EQ(empty.GetNearest(Vec3(0)), nullptr);
}

TEST_F(UnitTest, ANodeHoldsThePointsOfItsRectangleWhateverTheHeight) {
    UnitPathPosition& node = Waypoint(Vec3(0), {2, 4});
    struct Case {
        Vec3 point;
        bool inside;
    };
    // The halves are 1 along x and 2 along z. The first point lies on a corner, so the border
    // counts as inside, and its height of 5 plays no part. The other two miss by 0.01 on one axis
    // each.
    for (const Case& c : {Case{Vec3(1, 5, -2), true}, Case{Vec3(1.01f, 0, 0), false}, Case{Vec3(0, 0, 2.01f), false}})
        EXPECT_EQ(UnitPath::IsInside(node, c.point), c.inside) << c.point.x << " " << c.point.z;
}

TEST_F(UnitTest, AWaypointWalkCirclesItsLoopOneWay_AndEndsAtADeadEndOrOnAnEmptyPath) {
    // Whatever the strolls draw, the way round and the first turn among them: each seed walks a loop of its own,
    // apart from the others, and its walker is gone before the next.
    for (const uint64_t seed : {1, 2, 3, 7, 9, 12}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Engine::Random::SeedAll(seed);
        const Vec3 at(10.0f * static_cast<float>(seed), 0, 0);
        UnitPathPosition& p = Waypoint(at);
        UnitPathPosition& q = Waypoint(at + Vec3(3, 0, 0));
        UnitPathPosition& r = Waypoint(at + Vec3(3, 0, 3));
        UnitPathMono& loop = Path({Join(p, q), Join(q, r), Join(r, p)});
        Unit& walker = MakeUnit(at);
        walker.Speed = 4;
        // The node each leg heads for, as the walker picks it. A leg ends on a random point of that node, or short
        // of it by no more than the distance a unit counts as arrived, so that near an edge it may stop just outside.
        std::vector<UnitPathPosition*> visited;
        UnitPathPosition* heading = nullptr;
        // Each leg raises OnStart before its OnStop, so the stop handler below finds the node that
        // this leg was heading for.
        walker.OnStart.Add(Engine::Key("t"), [&](Unit* unit, Vec3) { heading = unit->UsedPoint(); });
        walker.OnStop.Add(Engine::Key("t"), [&](Unit* unit) {
            ASSERT_NE(heading, nullptr);
            // Taken in the node's own space, where its centre is zero and the size can be compared
            // directly.
            const Vec3 off = heading->GetNode().InverseTransformPoint(unit->GetNode().WorldPosition());
            const float reach = Unit::MoveStopThreshold + 1e-3f;
            EXPECT_TRUE(std::abs(off.x) <= heading->Size.x / 2 + reach &&
                        std::abs(off.z) <= heading->Size.y / 2 + reach)
                << "a leg ended away from its node, " << off.x << " " << off.z << " off its centre";
            visited.push_back(heading);
        });
        ASSERT_TRUE(walker.MoveAround(&loop, &p));
        // A round is about 3 + 3 + 4.2 units, some 2.6 seconds at speed 4, plus three waits of
        // 0.1. Twelve seconds therefore hold about four rounds, well above the two asked for.
        Frames(60 * 12);
        // Removed before the walker is destroyed, so that a stop raised by its end cannot add a
        // leg to the list.
        walker.OnStop.RemoveAll(Engine::Key("t"));
        EXPECT_TRUE(walker.IsMoveRoutineActive());
        walker.GetNode().Destroy();
        // Two rounds at least, back at the first node each time round.
        ASSERT_GE(visited.size(), 7u);
        for (size_t i = 1; i < visited.size(); ++i) {
            const auto step = std::make_pair(visited[i - 1], visited[i]);
            const bool forward =
                step == std::make_pair(&p, &q) || step == std::make_pair(&q, &r) || step == std::make_pair(&r, &p);
            const bool backward =
                step == std::make_pair(&q, &p) || step == std::make_pair(&r, &q) || step == std::make_pair(&p, &r);
            // The second node visited settles the direction, and every later step must keep to it.
            // If it is q, then p to q, q to r and r to p pass and a step such as r to q fails. A
            // step from a node to itself is neither forward nor backward, so it fails as well.
            EXPECT_TRUE(forward == (visited[1] == &q) && backward == (visited[1] != &q)) << "step " << i;
        }
    }

    UnitPathPosition& p = Waypoint(Vec3(0, 0, 0));
    UnitPathPosition& q = Waypoint(Vec3(3, 0, 0));
    UnitPathMono& chain = Path({Join(p, q)});
    Unit& stuck = MakeUnit(Vec3(3, 0, 0));
    stuck.Speed = 4;  // at the dead end in time, whatever point of p it draws
    // Starting at q, the walker goes to p and finds no way on but back, so the routine ends by
    // itself.
    ASSERT_TRUE(stuck.MoveAround(&chain, &q));
    Frames(60 * 3);
    EXPECT_FALSE(stuck.IsMoveRoutineActive());

    Unit& lost = MakeUnit(Vec3(9, 0, 9));
    // MoveAround still answers true for an empty path, because the routine does start. It then
    // ends within three frames without having moved the unit.
    ASSERT_TRUE(lost.MoveAround(&Path({}), nullptr));
    Frames(3);
    EXPECT_FALSE(lost.IsMoveRoutineActive());
    EXPECT_EQ(lost.GetNode().WorldPosition(), Vec3(9, 0, 9));
}

TEST_F(UnitTest, AStrollDrawsFromTheSeedButLeavesTheGamesDrawsAlone) {
    // A fork at every node, random points inside the nodes and random waits: each leg draws.
    UnitPathPosition& p = Waypoint(Vec3(0, 0, 0), {2, 2});
    UnitPathPosition& q = Waypoint(Vec3(4, 0, 0), {2, 2});
    UnitPathPosition& r = Waypoint(Vec3(4, 0, 4), {2, 2});
    // Normal transitions also allow the way back, which is what makes a choice of two at every
    // node of this ring.
    UnitPathMono& paths =
        Path({Join(p, q, UnitPath::TransitionType::Normal), Join(q, r, UnitPath::TransitionType::Normal),
              Join(r, p, UnitPath::TransitionType::Normal)});
    // Ten seconds of the town with or without a walker, then the draws that the board and the shops would make.
    struct Run {
        std::vector<Vec3> track;
        std::vector<uint32_t> gameDraws;
    };
    auto play = [&](bool walking) {
        // Seeded afresh for each run, so that the runs differ only in whether a walker is there.
        Engine::Random::SeedAll(9);
        Run run;
        Unit* walker = walking ? &MakeUnit() : nullptr;
        if (walker) {
            walker->Speed = 6;
            walker->MoveAround(&paths, &p);
        }
        for (int second = 0; second < 10; ++second) {
            Frames(60);
            if (walker) run.track.push_back(walker->GetNode().WorldPosition());
        }
        // The walker is removed and a frame passed before the draws, so the next run starts
        // without it.
        if (walker) walker->GetNode().Destroy();
        Frames(1);
        // Had the stroll taken even one number from the shared generator, this whole sequence
        // would be shifted against the run without a walker.
        for (int i = 0; i < 8; ++i) run.gameDraws.push_back(Engine::Random::Shared().NextU32());
        return run;
    };
    const Run still = play(false);
    const Run walked = play(true);
    EXPECT_EQ(walked.gameDraws, still.gameDraws) << "a walker's stroll moved the draws of the board and the shops";
    // Positions are compared exactly, with no tolerance: the same seed and the same frames have to
    // give the same track.
    EXPECT_EQ(play(true).track, walked.track) << "the same seed walks the same way";
}

TEST_F(UnitTest, AChangeOfTheTownShownSendsAStrollerStoppedOnADetourBackOnItsStroll) {
    // Another player's object, as a visit makes one; not shown, so that it loads nothing.
    Engine::Node* friendNode = scene->CreateRoot("Friend");
    friendNode->SetActive(false);
    auto* friendPlayer = friendNode->AddComponent<Dravik::Player>();
    // Sets the starting point, so that showing the friend in the first round below really is a
    // change.
    Dravik::Player::Active(nullptr);
    UnitPathPosition& p = Waypoint(Vec3(0, 0, 0));
    UnitPathPosition& q = Waypoint(Vec3(4, 0, 0));
    UnitPathMono& loop = Path({Join(p, q), Join(q, p)});
    Engine::Node* node = scene->CreateRoot("Stroller");
    // The stroll needs its path and first node before it wakes, so they are set while the node is
    // inactive.
    node->SetActive(false);
    Unit* walker = node->AddComponent<Unit>();
    auto* stroll = node->AddComponent<Dravik::UnitPathWalk>();
    stroll->Path = Engine::Ref<UnitPathMono>(&loop);
    stroll->First = Engine::Ref<UnitPathPosition>(&q);
    node->SetActive(true);
    Frames(30);
    ASSERT_TRUE(walker->IsMoveRoutineActive());
    // The two rounds are the two changes there are: from no player to the friend, and from the
    // friend back to none.
    for (Dravik::Player* shown : {friendPlayer, static_cast<Dravik::Player*>(nullptr)}) {
        // A script took the walker off its stroll, and the town changes before it sends the walker on.
        walker->Stop();
        // Ten idle frames show that a stopped walker does not take up its stroll by itself, so the
        // walking seen later comes from the change of player.
        Frames(10);
        ASSERT_FALSE(walker->IsMoveRoutineActive());
        Dravik::Player::Active(shown);
        Frames(2);
        EXPECT_TRUE(walker->IsMoveRoutineActive()) << (shown ? "over the friend's town" : "at home");
        const Vec3 from = node->WorldPosition();
        Frames(60 * 3);
        EXPECT_GT(glm::distance(node->WorldPosition(), from), 0.5f) << (shown ? "over the friend's town" : "at home");
    }
}

TEST_F(UnitTest, TownUnitsKeepClearOfTheOnesEnabled) {
    auto make = [this](Vec3 at, bool listed) -> Dravik::TownUnit& {
        Engine::Node* node = scene->CreateRoot("Town unit");
        node->SetActive(false);
        node->SetWorldPosition(at);
        auto* unit = node->AddComponent<Dravik::TownUnit>();
        // Set before activation, because the unit enters the shared list as it is enabled.
        unit->IncludeInAvoidanceList = listed;
        node->SetActive(true);
        return *unit;
    };
    Dravik::TownUnit& walker = make(Vec3(0), true);
    Dravik::TownUnit& other = make(Vec3(3, 0, 0), true);
    make(Vec3(6, 0, 0), false);
    // The list keeps the order in which the units were enabled, and the third, which asked to be
    // left out, is missing.
    EXPECT_EQ(Dravik::TownUnit::Units, (std::vector<Unit*>{&walker, &other}));
    EXPECT_FALSE(walker.IsPositionFree(Vec3(3.1f, 0, 0)));
    // The unlisted unit stands exactly on this spot, and yet the spot counts as free, since only
    // listed units are looked at.
    EXPECT_TRUE(walker.IsPositionFree(Vec3(6, 0, 0)));
    other.SetEnabled(false);
    EXPECT_TRUE(walker.IsPositionFree(Vec3(3.1f, 0, 0)));
    // The list is static and outlives the scene's nodes, so both units are destroyed at once, not
    // at a later frame, before it is checked to be empty.
    other.GetNode().DestroyNow();
    walker.GetNode().DestroyNow();
    EXPECT_TRUE(Dravik::TownUnit::Units.empty());
}

// Adds carts to the helpers for curves. The cart looks for its path as it wakes, so MakeVehicle
// sets the path and the speed while the node is inactive; a path that cannot be used is reported
// during that call.
class VehicleTest : public UnitTest {
protected:
    Vehicle& MakeVehicle(const std::vector<Vec3>& path) {
        BezierPath& in = Bezier(path);
        Engine::Node* node = scene->CreateRoot("Cart");
        node->SetActive(false);
        auto* vehicle = node->AddComponent<Vehicle>();
        vehicle->PathIn = Engine::Ref<BezierPath>(&in);
        vehicle->SpeedNormal = 10;
        node->SetActive(true);
        return *vehicle;
    }
};

TEST_F(VehicleTest, ASplineRunsThroughItsEnds_AndAClosedPathContinuesAround) {
    const std::vector<Vec3> open{Vec3(0), Vec3(2, 0, 0), Vec3(2, 0, 2)};
    // One extra point is put at each end, mirroring the neighbour: 0 - 2 = -2 in front, and z 2 +
    // 2 = 4 behind. The spline needs these outer points to shape its end pieces, but runs only
    // between the real ones.
    const std::vector<Vec3> prepared = Vehicle::PathData::Prepare(open);
    ASSERT_EQ(prepared.size(), 5u);
    EXPECT_EQ(prepared.front(), Vec3(-2, 0, 0));
    EXPECT_EQ(prepared.back(), Vec3(2, 0, 4));
    EXPECT_EQ(Vehicle::PathData::Interpolate(prepared, 0), open.front());
    EXPECT_EQ(Vehicle::PathData::Interpolate(prepared, 1), open.back());
    // First and last point are the same here, so the path is closed and the extra points are taken
    // from around the loop: the one before the last goes in front, the second goes behind.
    const std::vector<Vec3> closed = Vehicle::PathData::Prepare({Vec3(0), Vec3(2, 0, 0), Vec3(2, 0, 2), Vec3(0)});
    EXPECT_EQ(closed.front(), Vec3(2, 0, 2));
    EXPECT_EQ(closed.back(), Vec3(2, 0, 0));
    // A single point has no neighbour to mirror, so the result is empty.
    EXPECT_TRUE(Vehicle::PathData::Prepare({Vec3(1)}).empty());
}

TEST_F(VehicleTest, TheEasingLeansTowardTheFarEndGoingOutAndTheNearEndComingBack) {
    Vehicle& cart = MakeVehicle({Vec3(0), Vec3(10, 0, 0)});
    cart.IsGoingOut = true;
    // Halfway through the time an outgoing cart has covered about 34 percent of its way, and a
    // returning one about 66. The two values add up to 1, so one curve is the other turned around.
    EXPECT_NEAR(cart.EaseFunc(0, 1, 0.5f), 0.3447f, 1e-4);
    cart.IsGoingOut = false;
    EXPECT_NEAR(cart.EaseFunc(0, 1, 0.5f), 0.6553f, 1e-4);
}

TEST_F(VehicleTest, ASentCartDrivesOutAndBackAndReportsItsReturnOnce) {
    Vehicle& cart = MakeVehicle({Vec3(-10, 0, 0), Vec3(0), Vec3(4, 0, 0)});
    EXPECT_FALSE(cart.Available);
    // A new cart waits at the far end of its way in and is not available until it is summoned.
    EXPECT_EQ(cart.GetNode().WorldPosition(), Vec3(-10, 0, 0));
    cart.Send();  // away: nothing
    int returns = 0;
    cart.OnReturnEvent.Add(Engine::Key("t"), [&] { ++returns; });
    // Jumps straight to the last point of the path. This makes the cart available but is no
    // return, so the event stays silent.
    cart.SummonInstant();
    EXPECT_TRUE(cart.Available);
    EXPECT_EQ(cart.GetNode().WorldPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(returns, 0);

    cart.Send();
    // 20 frames are a third of a second, still inside the wait; 40 are two thirds, past it. The
    // cart stays available until it really leaves.
    Frames(20);  // it waits half a second before it leaves
    EXPECT_TRUE(cart.Available);
    Frames(20);
    EXPECT_FALSE(cart.Available);
    EXPECT_TRUE(cart.IsGoingOut);
    EXPECT_TRUE(cart.IsMoving);
    // The path is 14 units long, so out and back takes 2.8 seconds at a steady 10 a second. Eight
    // seconds leave room for the easing and the waits.
    Frames(60 * 8);
    EXPECT_TRUE(cart.Available);
    EXPECT_FALSE(cart.IsMoving);
    EXPECT_EQ(returns, 1);
    EXPECT_NEAR(cart.GetNode().WorldPosition().x, 4, 0.05);
}

TEST_F(VehicleTest, ACartWithoutAWayIsReportedAndGoesNowhere) {
    for (const std::vector<Vec3>& nodes : {std::vector<Vec3>{}, std::vector<Vec3>{Vec3(3, 0, 0)}}) {
        // Emptied for each round, so that the count below is that of this cart alone.
        errors.clear();
        Vehicle& cart = MakeVehicle(nodes);
        ASSERT_EQ(errors.size(), 1u) << nodes.size() << " nodes";
        EXPECT_NE(errors.front().find("Path is null for Cart"), std::string::npos);
        // None of the three calls may use the missing path: the cart stays where it is and stays
        // available.
        cart.Summon();
        cart.SummonInstant();
        cart.Send();
        Frames(60);
        EXPECT_FALSE(cart.IsMoving);
        EXPECT_TRUE(cart.Available);
    }
}

TEST_F(VehicleTest, TheFirstCartOfAKindIsTheRegisteredOne) {
    Vehicle& first = MakeVehicle({Vec3(0), Vec3(1, 0, 0)});
    Vehicle& second = MakeVehicle({Vec3(0), Vec3(1, 0, 0)});
    EXPECT_EQ(Vehicle::Vehicles[&Vehicle::StaticType()], &first);
    // The second cart never took the entry, so its end must not remove the first one's.
    second.GetNode().DestroyNow();
    EXPECT_EQ(Vehicle::Vehicles[&Vehicle::StaticType()], &first);
    first.GetNode().DestroyNow();
    // Uses count because the index operator would insert an entry of its own for a missing key.
    EXPECT_EQ(Vehicle::Vehicles.count(&Vehicle::StaticType()), 0u);
}

/// A vehicle kind that turns to face its way, as a kind that shows its heading would.
class TurningCart : public Vehicle {
    DESCRIBED(TurningCart, Vehicle)

public:
    // Starts the routine under the public handle, so that a test can watch that handle to see when
    // the turn is over.
    void Face(std::shared_ptr<const PathData> path, bool instant) {
        Dravik::ExRoutine::StartRoutine(*this, RotateTowardPathRoutine(Engine::Ref<Vehicle>(this), path, instant),
                                        turning);
    }
    // With x as the first argument, the angle is 0 along +z and 90 along +x: a forward of (1, 0,
    // 0) gives atan2(1, 0), a quarter turn.
    float Heading() const {
        const Vec3 forward = GetNode().WorldRotation() * Vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    Engine::RoutineHandle turning;
};

DESCRIBE(TurningCart)
void TurningCart::Describe(Engine::Type<TurningCart>&) {}

TEST_F(VehicleTest, AVehicleTurnsToFaceAPathsFirstLeg_AtOnceOrEasedOverATimeThatGrowsWithTheTurn) {
    struct Case {
        const char* label;
        std::vector<Vec3> points;
        bool reversed, instant;
        float heading;  // degrees about the vertical, 0 along +z
        int minFrames;  // at 60 frames a second
        int maxFrames;
    };
    // A quarter turn takes about a second. In proportion, the 5.71 degrees of the second row, the
    // arctangent of 1/10, would take only 4 frames, so its 15 show a least time of a quarter
    // second. The third path is followed backwards, and its first leg then runs from (4, 0, 4) to
    // (0, 0, 4), along -x.
    const Case cases[] = {
        {"a quarter turn to +x, eased", {Vec3(0), Vec3(4, 0, 0)}, false, false, 90, 59, 64},
        {"a small turn takes a quarter second", {Vec3(0), Vec3(1, 0, 10)}, false, false, 5.71f, 14, 17},
        {"back along a reversed path, at once", {Vec3(0), Vec3(0, 0, 4), Vec3(4, 0, 4)}, true, true, -90, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Node* node = scene->CreateRoot("Cart");
        auto* cart = node->AddComponent<TurningCart>();
        auto path = std::make_shared<Vehicle::PathData>(c.points, true);
        path->IsReversed = c.reversed;
        cart->Face(path, c.instant);
        int frames = 0;
        while (cart->turning.IsRunning() && frames < 600) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_NEAR(cart->Heading(), c.heading, 0.05f);
    }
}

/// The town's own neighbours on their ring of waypoints, as the town holds them, with their greeting scripts.
class ShippedWalkersTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The content folders have to be known before the scene is built, as building it loads the
        // prefab.
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        Build("", R"(, {"prefab": "town/walkers"})");
    }
};

TEST_F(ShippedWalkersTest, TheNeighboursKeepToTheirStreetsAndKeepWalkingForHalfAnHour) {
    Engine::Node* root = scene->Find("Walkers");
    ASSERT_NE(root, nullptr);
    auto* holder = root->GetComponentInChildren<UnitPathMono>();
    ASSERT_NE(holder, nullptr);
    const UnitPath& path = holder->Path;
    ASSERT_GE(path.Nodes.size(), 4u);
    std::vector<Unit*> walkers;
    root->GetComponentsInChildren(walkers);
    ASSERT_EQ(walkers.size(), 4u);
    // The legs between consecutive nodes, the ring closed: a walker is never farther from them than a node's
    // half size, so never off its street and inside a building.
    const auto offStreet = [&path](Vec3 at) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < path.Nodes.size(); ++i) {
            const Vec3 a = path.Nodes[i]->Center(), b = path.Nodes[(i + 1) % path.Nodes.size()]->Center();
            const Vec3 ab = b - a;
            // The nearest point of the leg, held between its ends. On a leg from x 0 to x 4, a
            // walker at x 5 gives t 1.25, cut to 1, and so the distance to the end node.
            // Neighbouring nodes must not share a centre, since the leg's squared length is the
            // divisor.
            const float t = std::clamp(glm::dot(at - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(at, a + ab * t));
        }
        return nearest;
    };
    std::vector<Vec3> last;
    for (Unit* walker : walkers) last.push_back(walker->GetNode().WorldPosition());
    std::vector<int> greetings(walkers.size(), 0);
    std::vector<char> greeting(walkers.size(), 0);
    for (int minute = 1; minute <= 30; ++minute) {
        // Starts again each minute, so that a long walk early on cannot hide a walker that gets
        // stuck later.
        std::vector<float> walked(walkers.size(), 0);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frame();
            for (size_t i = 0; i < walkers.size(); ++i) {
                const Vec3 at = walkers[i]->GetNode().WorldPosition();
                ASSERT_LT(offStreet(at), 0.8f)
                    << walkers[i]->GetNode().Name() << " in minute " << minute << " at " << at.x << ", " << at.z;
                // Adds up the distance of every frame, so a walker that comes back to where it was
                // still counts as having walked.
                walked[i] += glm::distance(at, last[i]);
                last[i] = at;
                // A walker without an appearance or an animator counts as not greeting, and then
                // fails the count at the end.
                const Engine::Animator* look =
                    walkers[i]->Appearance ? walkers[i]->Appearance->Animator.Get() : nullptr;
                const bool now = look && look->CurrentState().name == "Hello";
                // Only the change into Hello is counted, so a greeting that lasts a hundred frames
                // is still one.
                if (now && !greeting[i]) ++greetings[i];
                greeting[i] = now;
            }
        }
        for (size_t i = 0; i < walkers.size(); ++i)
            EXPECT_GT(walked[i], 5) << walkers[i]->GetNode().Name() << " stood still in minute " << minute;
    }
    for (Unit* walker : walkers) EXPECT_TRUE(walker->IsMoveRoutineActive()) << walker->GetNode().Name();
    // Each stops now and then to greet, and walks on.
    for (size_t i = 0; i < walkers.size(); ++i)
        EXPECT_GE(greetings[i], 15) << walkers[i]->GetNode().Name() << " greeted " << greetings[i] << " times";
}

}  // namespace
}  // namespace TownTesting
