// The grid: coordinates, walks over areas and rings, snapping and region tags.
#include <cmath>
#include <set>

#include "MapFixture.h"
#include "base/Describe.h"

namespace TownTesting {

// Checks the map's arithmetic against known numbers: world points to nodes and back, the order in
// which areas and rings are walked, footprint snapping and the merging of region tags. Each test
// builds its own 20 by 20 map around the origin with nodes one unit wide, so node (0, 0) has its
// centre at (-9.5, -9.5) and the expected values follow from that. The empty TestBlock description
// stands outside the unnamed namespace because it defines a member of a class declared in the
// shared header.
DESCRIBE(TestBlock)
void TestBlock::Describe(Engine::Type<TestBlock>&) {}

namespace {

using Dravik::Bounds;
using Dravik::Map;
using Dravik::Node;

class MapGrid : public MapFixture {};

// Keeps the walk's order and its repeats, since the tests compare both. The forwarding reference
// lets it take the temporary ranges the map returns.
std::vector<Engine::IVec2> Positions(auto&& nodes) {
    std::vector<Engine::IVec2> positions;
    for (const Node& node : nodes) positions.push_back(node.Position);
    return positions;
}

TEST_F(MapGrid, PointsMapToNodesWithHalvesToEven) {
    Map& map = BuildMap();
    // The scene bounds start at the first node's centre, half a node inside the map's outer edge
    // at -10.
    EXPECT_EQ(map.SceneBounds().Min(), Engine::Vec3(-9.5f, -1, -9.5f));
    struct Case {
        float x;
        int node;
    };
    // Differences from the first node's centre: 2.5 goes to 2, 3.5 to 4.
    for (const Case& c : {Case{-9.5f, 0}, Case{-7.0f, 2}, Case{-6.0f, 4}, Case{-10.5f, -1}, Case{10.0f, 20}})
        EXPECT_EQ(map.World2Map({c.x, 0, 0}).x, c.node) << c.x;
    EXPECT_EQ(map.World2Map({3, 7, 5}), map.World2Map({3, 0, 5}));
    // World2Map does not clamp, so points off the grid give indices such as -1 or 20, and the
    // lookups answer those with null.
    EXPECT_EQ(map[Engine::Vec3(-10.5f, 0, 0)], nullptr);
    EXPECT_EQ(map(20, 0), nullptr);
    EXPECT_EQ(map[-1], nullptr);
    EXPECT_EQ(map[400], nullptr);
    ASSERT_NE(map(3, 4), nullptr);
    EXPECT_EQ(map(3, 4)->Position, Engine::IVec2(3, 4));
    // Indices run along x first: 4 * 20 + 3 = 83.
    EXPECT_EQ(map(3, 4)->NodeInGridIndex(), 83);
    EXPECT_EQ(map.Map2World(Engine::IVec2(3, 4)), Engine::Vec3(-6.5f, 0, -5.5f));
}

TEST_F(MapGrid, TheCameraGivesTheProjectionValues) {
    Map& map = BuildMap();
    EXPECT_NEAR(map.CameraXKoef(), std::tan(30 * Engine::kDegToRad), 1e-4);
    EXPECT_NEAR(map.HeightPerCell(), std::tan(30 * Engine::kDegToRad) * 1.4142135f, 1e-4);
    EXPECT_NEAR(Map::awayVector().x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(Map::awayVector().z, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(map.RightVector().x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(map.RightVector().z, -std::sqrt(0.5f), 1e-4);
    EXPECT_TRUE(Map::IsInitialized());
}

TEST_F(MapGrid, AreasWalkFromTheLargestCornerAndSkipOutsideNodes) {
    Map& map = BuildMap();
    // A 2 x 2 box whose faces lie on node borders: exactly its four nodes.
    const Bounds box{map.Map2World(Engine::Vec2(5.5f, 6.5f)), {2, 1, 2}};
    // The box spans -5 to -3 on x and -4 to -2 on z, so the centres inside it are those of columns
    // 5 and 6 and rows 6 and 7. The column changes slowest, and both go downwards.
    EXPECT_EQ(Positions(map.GetNodesInArea(box)), (std::vector<Engine::IVec2>{{6, 7}, {6, 6}, {5, 7}, {5, 6}}));
    // Across the corner of the grid only the inside node is walked; wholly outside, none.
    EXPECT_EQ(Positions(map.GetNodesInArea(Bounds{map.Map2World(Engine::Vec2(-0.5f, -0.5f)), {2, 1, 2}})),
              (std::vector<Engine::IVec2>{{0, 0}}));
    EXPECT_TRUE(Positions(map.GetNodesInArea(Bounds{{40, 0, 40}, {2, 1, 2}})).empty());
    EXPECT_TRUE(Positions(map.GetNodesAroundArea(Bounds{{40, 0, 40}, {2, 1, 2}})).empty());
    // The rectangle's columns 18 to 21 are cut to 18 and 19, and its height of 1 means row 18
    // alone.
    EXPECT_EQ(Positions(map.GetNodesInArea(Dravik::RectInt{18, 18, 4, 1})),
              (std::vector<Engine::IVec2>{{19, 18}, {18, 18}}));
}

TEST_F(MapGrid, RingsYieldTheirCornersTwice) {
    Map& map = BuildMap();
    const auto ring = Positions(map.GetNodesAroundArea(Bounds{map.Map2World(Engine::IVec2(5, 5)), {1, 1, 1}}));
    // Four sides of three nodes each, with a corner belonging to two sides: 12 steps over 8
    // different nodes.
    EXPECT_EQ(ring.size(), 12u);
    const std::set<std::pair<int, int>> unique = [&] {
        std::set<std::pair<int, int>> s;
        for (auto p : ring) s.insert({p.x, p.y});
        return s;
    }();
    EXPECT_EQ(unique.size(), 8u);
    EXPECT_EQ(ring.front(), Engine::IVec2(4, 4));
    EXPECT_EQ(ring[1], Engine::IVec2(5, 4));
    EXPECT_EQ(ring.back(), Engine::IVec2(4, 4));
    // On the grid's corner only the inside ring nodes come, the inside corner still twice.
    const auto edge = Positions(map.GetNodesAroundArea(Bounds{map.Map2World(Engine::IVec2(0, 0)), {1, 1, 1}}));
    // Going round from (-1, -1), the sides along x = 1 and y = 1 both contain (1, 1), which is why
    // it comes twice in a row.
    EXPECT_EQ(edge, (std::vector<Engine::IVec2>{{1, 0}, {1, 1}, {1, 1}, {0, 1}}));
}

TEST_F(MapGrid, SnappingCoversWholeNodesInsideTheMap) {
    BuildMap();
    struct Case {
        Engine::Vec3 position, size;
        bool flipped;
        Engine::Vec3 snapped;
    };
    // An odd width centres on a node and an even one on a border: with width 3, x 1.3 goes to 1.5,
    // and with depth 2, z 1.8 goes to 2. Flipping swaps the two sizes, so the same point gives 1
    // and 1.5. Height passes through unchanged.
    for (const Case& c :
         {Case{{1.3f, 0, 1.8f}, {3, 1, 2}, false, {1.5f, 0, 2}}, Case{{1.3f, 0, 1.8f}, {3, 1, 2}, true, {1, 0, 1.5f}},
          Case{{1.3f, 4, 1.8f}, {1, 1, 1}, false, {1.5f, 4, 1.5f}},
          // Past the edge the footprint is pulled back inside: 10 - 3 / 2 = 8.5.
          Case{{30, 0, -30}, {3, 1, 2}, false, {8.5f, 0, -9}}})
        EXPECT_EQ(Map::SnapToNavGrid(c.position, c.size, c.flipped), c.snapped) << c.position.x;
    const Bounds snapped = Map::SnapToNavGrid(Bounds{{1.5f, 0, 2}, {3, 1, 2}});
    EXPECT_EQ(snapped.size, Engine::Vec3(3, 0, 2));
    // As with the scene bounds, the minimum is the first covered node's centre: the footprint
    // starts at 0 on x, its first centre is 0.5.
    EXPECT_EQ(snapped.Min(), Engine::Vec3(0.5f, 0, 1.5f));
}

TEST_F(MapGrid, RegionsApplyFromTheLastToTheFirst) {
    Map& map = BuildMap();
    using Tag = Node::Tag;
    struct Case {
        Tag first, second, result;
    };
    // The second region is laid down first and the first is merged over it: Path, then Road, gives
    // Sidewalk.
    for (const Case& c : {Case{Tag::Road, Tag::Path, Tag::Sidewalk}, Case{Tag::Blocked, Tag::Road, Tag::Blocked},
                          Case{Tag::Path, Tag::Path, Tag::Path}, Case{Tag::Normal, Tag::Sidewalk, Tag::Normal}}) {
        map.Regions() = {{{2, 2, 2, 2}, c.first}, {{2, 2, 2, 2}, c.second}};
        map.RegionsBake();
        EXPECT_EQ(map(3, 3)->Tags, c.result) << int(c.first) << " " << int(c.second);
        // A rectangle from 2 with width 2 covers nodes 2 and 3, so node 4 keeps its default.
        EXPECT_EQ(map(4, 4)->Tags, Tag::Normal);
    }
    // A later-applied Normal region turns Sidewalk back but leaves Road and Path.
    EXPECT_EQ(Node::TagsMerge(Tag::Sidewalk, Tag::Normal), Tag::Normal);
    // The first argument is the tag already on the node, the second the one being applied.
    EXPECT_EQ(Node::TagsMerge(Tag::Road, Tag::Normal), Tag::Road);
    EXPECT_EQ(Node::TagsMerge(Tag::Path, Tag::Sidewalk), Tag::Path);
}

TEST_F(MapGrid, RegionsComeFromTheScene) {
    Map& map = BuildMap(R"(, "regions": [{"Rect": {"x": 0, "y": 0, "width": 2, "height": 2}, "Tags": "Blocked"}])");
    EXPECT_EQ(map(1, 1)->Tags, Node::Tag::Blocked);
    EXPECT_FALSE(map(1, 1)->Walkable());
    EXPECT_EQ(map(2, 1)->Tags, Node::Tag::Normal);
}

}  // namespace
}  // namespace TownTesting
