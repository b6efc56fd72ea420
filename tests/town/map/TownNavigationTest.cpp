// Ways over the town's grid, and town units that walk them round what stands in the way and round each other.
#include <functional>
#include <string>

#include "MapFixture.h"
#include "town/map/Node.h"
#include "town/units/TownNavigation.h"
#include "town/units/Unit.h"

namespace TownTesting {
namespace {

using Dravik::Map;
using Dravik::TownNavigation;
using Dravik::TownUnit;
using Engine::IVec2;
using Engine::Vec3;

class TownNavigationTest : public MapFixture {
protected:
    /// A 20 by 20 grid whose column x = 10 is blocked but for the nodes given.
    Map& Walled(std::initializer_list<int> gaps) {
        Map& map = BuildMap();
        for (int y = 0; y < 20; ++y) map(10, y)->Tags = Dravik::Node::Tag::Blocked;
        for (int y : gaps) map(10, y)->Tags = Dravik::Node::Tag::Normal;
        return map;
    }
    TownUnit& MakeUnit(Vec3 at) {
        Engine::Node* node = scene->CreateRoot("Walker");
        node->SetActive(false);
        node->SetWorldPosition(at);
        auto* unit = node->AddComponent<TownUnit>();
        unit->Speed = 2;
        node->SetActive(true);
        return *unit;
    }
    /// Walks `walker` from one node to another along row y past `standing`, and answers how close it came.
    float ClosestPassing(Map& map, TownUnit& walker, const TownUnit& standing, int fromX, int toX, int y) {
        walker.GetNode().SetWorldPosition(map.Map2World(IVec2(fromX, y)));
        walker.Move(map.Map2World(IVec2(toX, y)));
        float closest = 100;
        for (int frame = 0; frame < 60 * 10 && walker.IsMoveRoutineActive(); ++frame) {
            Frame();
            closest =
                std::min(closest, glm::distance(walker.GetNode().WorldPosition(), standing.GetNode().WorldPosition()));
        }
        return closest;
    }
};

TEST_F(TownNavigationTest, AWayTurnsOnlyWhereItMust_GoesThroughTheGap_AndIsEmptyWhenThereIsNone) {
    Map& map = Walled({3});
    const Vec3 from = map.Map2World(IVec2(4, 10)), to = map.Map2World(IVec2(16, 10));
    const std::vector<Vec3> way = TownNavigation::FindPath(map, from, to);
    ASSERT_GE(way.size(), 3u);
    EXPECT_EQ(way.front(), from);
    EXPECT_EQ(way.back(), to);
    bool throughGap = false;
    for (size_t i = 1; i < way.size(); ++i) {
        // Every leg between turns crosses walkable nodes only.
        for (float t = 0; t <= 1; t += 0.05f) {
            const IVec2 cell = map.World2Map(way[i - 1] + (way[i] - way[i - 1]) * t);
            EXPECT_TRUE(TownNavigation::IsWalkable(*map[cell])) << cell.x << ", " << cell.y;
            throughGap = throughGap || cell == IVec2(10, 3);
        }
    }
    EXPECT_TRUE(throughGap);

    const struct {
        const char* label;
        Vec3 from, to;
        size_t points;
    } cases[] = {
        {"a straight way", map.Map2World(IVec2(2, 2)), map.Map2World(IVec2(8, 2)), 2},
        {"the same node", map.Map2World(IVec2(2, 2)), map.Map2World(IVec2(2, 2)) + Vec3(0.2f, 0, 0), 2},
        {"off the grid", Vec3(-40, 0, 0), map.Map2World(IVec2(2, 2)), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TownNavigation::FindPath(map, c.from, c.to).size(), c.points) << c.label;

    map(10, 3)->Tags = Dravik::Node::Tag::Blocked;
    EXPECT_TRUE(TownNavigation::FindPath(map, from, to).empty());
}

TEST_F(TownNavigationTest, ADiagonalNeverCutsTheCornerOfABlockedNode) {
    Map& map = BuildMap();
    map(5, 6)->Tags = Dravik::Node::Tag::Blocked;
    const std::vector<Vec3> way = TownNavigation::FindPath(map, map.Map2World(IVec2(5, 5)), map.Map2World(IVec2(6, 6)));
    EXPECT_EQ(way.size(), 3u);  // round by (6, 5), not straight across
}

TEST_F(TownNavigationTest, AUnitSetDownOffTheWalkableGridStepsOntoTheNearestNode_IfOneIsNear) {
    Map& map = Walled({});
    // Columns 9 to 13 blocked: column 10 by the wall, the rest here; column 8 is the nearest open one.
    for (int x : {9, 11, 12, 13})
        for (int y = 0; y < 20; ++y) map(x, y)->Tags = Dravik::Node::Tag::Blocked;
    const struct {
        const char* label;
        Vec3 at, expected;
    } cases[] = {
        {"on a walkable node it stays", map.Map2World(IVec2(4, 4)) + Vec3(0.3f, 0, 0.1f),
         map.Map2World(IVec2(4, 4)) + Vec3(0.3f, 0, 0.1f)},
        {"beside the open ground it steps off", map.Map2World(IVec2(9, 6)), map.Map2World(IVec2(8, 6))},
        {"far from any it stays", map.Map2World(IVec2(11, 6)), map.Map2World(IVec2(11, 6))},
    };
    for (const auto& c : cases) {
        const Vec3 at = MakeUnit(c.at).GetNode().WorldPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.label;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.label;
    }
}

TEST_F(TownNavigationTest, ATownUnitWalksRoundAWallToItsPoint_AndStepsAsideForOneInItsWay) {
    Map& map = Walled({3});
    TownUnit& walker = MakeUnit(map.Map2World(IVec2(4, 10)));
    const Vec3 goal = map.Map2World(IVec2(16, 10));
    ASSERT_TRUE(walker.Move(goal));
    for (int frame = 0; frame < 60 * 30 && walker.IsMoveRoutineActive(); ++frame) {
        Frame();
        const IVec2 cell = map.World2Map(walker.GetNode().WorldPosition());
        ASSERT_TRUE(TownNavigation::IsWalkable(*map[cell])) << "inside the wall at " << cell.x << ", " << cell.y;
    }
    EXPECT_FALSE(walker.IsMoveRoutineActive());
    EXPECT_LT(glm::distance(walker.GetNode().WorldPosition(), goal), Dravik::Unit::MoveStopThreshold + 0.01f);

    // One standing on the straight line is passed at a distance.
    TownUnit& standing = MakeUnit(map.Map2World(IVec2(14, 15)));
    EXPECT_GT(ClosestPassing(map, walker, standing, 12, 17, 15), 0.2f);
}

TEST_F(TownNavigationTest, ATownUnitKeepsOffTheBuildingsStandingNow_WhereverItWasSentAndWhateverIsPutDown) {
    Map& map = BuildMap();
    const auto onBuilding = [&map](Vec3 at) { return !TownNavigation::IsWalkable(*map[map.World2Map(at)]); };
    const auto walkWatched = [&](TownUnit& walker, const std::function<void(int frame)>& during = {}) -> std::string {
        for (int frame = 0; frame < 60 * 30 && walker.IsMoveRoutineActive(); ++frame) {
            if (during) during(frame);
            Frame();
            const Vec3 at = walker.GetNode().WorldPosition();
            if (onBuilding(at)) return "on a building at " + std::to_string(at.x) + ", " + std::to_string(at.z);
        }
        return walker.IsMoveRoutineActive() ? "still walking" : "";
    };

    // Sent onto a building (a stop of its stroll that a friend built over): it ends beside it.
    TestBlock& house = Block(map.Map2World(IVec2(10, 10)), Vec3(3, 2, 3), "House");
    map.ObjectPut(&house, 0);
    TownUnit& walker = MakeUnit(map.Map2World(IVec2(3, 10)));
    const Vec3 inside = map.Map2World(IVec2(10, 10)) + Vec3(0.2f, 0, 0.1f);
    ASSERT_TRUE(walker.Move(inside));
    EXPECT_EQ(walkWatched(walker), "");
    // The house reaches 1.5 from its middle: the nearest free ground.
    EXPECT_LT(glm::distance(walker.GetNode().WorldPosition(), inside), 1.5f);

    // A wall put down across the way of a leg under way (the town shown changed): it walks round it.
    walker.GetNode().SetWorldPosition(map.Map2World(IVec2(3, 4)));
    const Vec3 far = map.Map2World(IVec2(17, 4));
    ASSERT_TRUE(walker.Move(far));
    TestBlock& wall = Block(map.Map2World(IVec2(12, 4)), Vec3(1, 2, 7), "Wall");
    EXPECT_EQ(walkWatched(walker,
                          [&](int frame) {
                              if (frame == 30) map.ObjectPut(&wall, 0);
                          }),
              "");
    EXPECT_LT(glm::distance(walker.GetNode().WorldPosition(), far), Dravik::Unit::MoveStopThreshold + 0.01f);

    // One put down on a unit standing still: it steps off at once onto the nearest free ground.
    TownUnit& standing = MakeUnit(map.Map2World(IVec2(15, 15)) + Vec3(0.3f, 0, 0));
    TestBlock& shed = Block(map.Map2World(IVec2(15, 15)), Vec3(1, 1, 1), "Shed");
    map.ObjectPut(&shed, 0);
    EXPECT_FALSE(onBuilding(standing.GetNode().WorldPosition()));
    EXPECT_LT(glm::distance(standing.GetNode().WorldPosition(), map.Map2World(IVec2(15, 15))), 0.6f);
}

TEST_F(TownNavigationTest, TheNavigatorIsActiveOnlyWhileItHasAWayToWalk_AndAvoidanceSwitchesOffAndBack) {
    Map& map = Walled({3});
    TownUnit& walker = MakeUnit(map.Map2World(IVec2(4, 10)));
    ASSERT_TRUE(walker.navAgent);
    EXPECT_FALSE(walker.NavMeshAgentIsActive());  // nowhere to go yet
    walker.Move(map.Map2World(IVec2(16, 10)));
    Frame();
    Frame();
    EXPECT_TRUE(walker.NavMeshAgentIsActive());
    EXPECT_GE(walker.Way().size(), 3u);
    walker.Stop();
    EXPECT_FALSE(walker.NavMeshAgentIsActive());
    EXPECT_TRUE(walker.Way().empty());

    using Avoidance = TownUnit::ObstacleAvoidanceType;
    walker.navAgent->obstacleAvoidanceType = Avoidance::LowQualityObstacleAvoidance;
    walker.originalObstacleAvoidance = Avoidance::LowQualityObstacleAvoidance;
    walker.LocalAvoidaneDisabled(true);
    EXPECT_TRUE(walker.LocalAvoidaneDisabled());
    EXPECT_EQ(walker.navAgent->obstacleAvoidanceType, Avoidance::NoObstacleAvoidance);
    walker.LocalAvoidaneDisabled(false);
    EXPECT_EQ(walker.navAgent->obstacleAvoidanceType, Avoidance::LowQualityObstacleAvoidance);

    // Without avoidance it walks straight through one standing in its way.
    TownUnit& standing = MakeUnit(map.Map2World(IVec2(14, 15)));
    walker.LocalAvoidaneDisabled(true);
    EXPECT_LT(ClosestPassing(map, walker, standing, 12, 17, 15), 0.05f);
}

}  // namespace
}  // namespace TownTesting
