// Putting objects on nodes, the occlusion layers of tall objects, and the free-space checks and search.
#include "MapFixture.h"

namespace TownTesting {
namespace {

using Dravik::IMapObject;
using Dravik::Map;
using Dravik::Node;

class MapOccupancy : public MapFixture {};

TEST_F(MapOccupancy, AFlatObjectOwnsItsFootprintAtGroundLevel) {
    Map& map = BuildMap();
    TestBlock& block = Block({1, 0, 1}, {2, 0, 2});
    TestBlock& other = Block({5, 0, 5}, {1, 0, 1}, "Other");
    int added = 0, removed = 0;
    Map::OnObjectAdd.Add(Engine::Key("test"), [&](IMapObject*) { ++added; });
    Map::OnObjectRemove.Add(Engine::Key("test"), [&](IMapObject*) { ++removed; });
    map.ObjectPut(&block, 0);
    map.ObjectPut(&block, 0);
    ASSERT_NE(map.NodesOf(&block), nullptr);
    EXPECT_EQ(map.NodesOf(&block)->size(), 4u);
    // Nodes 10 and 11 (centres 0.5 and 1.5) lie under the footprint from 0 to 2.
    for (auto [x, y] : {std::pair{10, 10}, {10, 11}, {11, 10}, {11, 11}}) {
        Node* node = map(x, y);
        ASSERT_EQ(node->Objects.size(), 1u) << x << "," << y;
        EXPECT_EQ(node->Objects[0].Priority, 0);
        EXPECT_FALSE(node->IsFree(&other));
        EXPECT_TRUE(node->IsFree(&block));
        EXPECT_EQ(node->GetObject(), &block);
    }
    EXPECT_TRUE(map(12, 10)->Objects.empty());
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 2);
    // Removing an object that was never put still answers true and tells the listeners.
    EXPECT_TRUE(map.ObjectRemove(&other));
    EXPECT_EQ(removed, 3);
    EXPECT_FALSE(map.ObjectRemove(nullptr));
    Map::OnObjectAdd.RemoveAll(Engine::Key("test"));
    Map::OnObjectRemove.RemoveAll(Engine::Key("test"));
}

TEST_F(MapOccupancy, ARaisedObjectIsProjectedAlongTheView) {
    Map& map = BuildMap();
    TestBlock& block = Block({1, 1.2f, 1}, {2, 0, 2});
    map.ObjectPut(&block, 0);
    // 1.2 up moves the anchor by 1.2 * 1.2247 on x and z, and the priority to ceil(1.2) = 2.
    const float shifted = 1 + 1.2f * map.FlatHeightOffset().x;
    const Engine::IVec2 first = map.World2Map({shifted - 0.99f, 0, shifted - 0.99f});
    ASSERT_NE(map(first.x, first.y), nullptr);
    ASSERT_FALSE(map(first.x, first.y)->Objects.empty());
    EXPECT_EQ(map(first.x, first.y)->Objects[0].Priority, 2);
    EXPECT_TRUE(map(10, 10)->Objects.empty());
}

TEST_F(MapOccupancy, ATallObjectCoversTheNodesBehindItOnlyInsideItsOcclusionBox) {
    Map& map = BuildMap();
    // Height 2 at heightPerCell 0.816: three layers behind it, one node each along the diagonal away from the
    // camera, where the far row and column meet (so the tower is there twice).
    TestBlock& tower = Block({0.5f, 0, 0.5f}, {1, 2, 1}, "Tower");
    TestBlock& behind = Block({3.5f, 0, 3.5f}, {1, 0, 1}, "Behind");
    map.ObjectPut(&tower, 0);
    map.ObjectPut(&behind, 0);
    Node* node = map(13, 13);
    ASSERT_EQ(node->Objects.size(), 3u);
    EXPECT_EQ(node->Objects[0].Object.Get(), &tower);
    EXPECT_EQ(node->Objects[0].Priority, 3);
    EXPECT_EQ(node->GetObject(), &behind);
    EXPECT_EQ(map.NodesOf(&tower)->size(), 7u);
    // Inside the tower's box (2.94 along each axis) the tap picks it; past it, the node's own object.
    EXPECT_EQ(map.GetObject({3.05f, 0, 3.05f}, 0), &tower);
    EXPECT_EQ(map.GetObject({3.6f, 0, 3.6f}, 0), &behind);
    EXPECT_EQ(map.GetObject({3.05f, 0, 3.05f}, 2), &behind);
    // An object occupying its nodes without being picked through them.
    tower.unclickable = true;
    map.ObjectPut(&tower, 0);
    EXPECT_EQ(map.NodesOf(&tower)->size(), 1u);
    EXPECT_EQ(map.GetObject({0.5f, 0, 0.5f}, 0), nullptr);
    EXPECT_FALSE(map(10, 10)->IsFree(&behind));
}

TEST_F(MapOccupancy, FreeSpaceAsksTheGlobalTestsFirst) {
    Map& map = BuildMap();
    TestBlock& block = Block({1, 0, 1}, {2, 0, 2});
    TestBlock& other = Block({5.5f, 0, 5.5f}, {1, 0, 1}, "Other");
    map.ObjectPut(&other, 0);
    EXPECT_TRUE(Map::CheckFreeSpace(&block, {1, 0, 1}));
    EXPECT_FALSE(Map::CheckFreeSpace(&block, {5, 0, 5}));
    EXPECT_FALSE(Map::CheckFreeSpace(&block, {40, 0, 40}));
    EXPECT_FALSE(Map::CheckFreeSpace(nullptr, {1, 0, 1}));
    int asked = 0;
    Map::IsNodeAvailable.emplace_back(Engine::Key("test"), [&](IMapObject*, Node* node) {
        ++asked;
        return node->Position != Engine::IVec2(10, 10);
    });
    struct CountingChecker : Dravik::INodeChecker {
        bool IsAvailable(IMapObject*, Node*) const override {
            ++count;
            return true;
        }
        mutable int count = 0;
    } counting;
    block.checkers = {&counting};
    // Nodes run from the largest: (11, 11), (11, 10), (10, 11), then the refused (10, 10).
    EXPECT_FALSE(Map::CheckFreeSpace(&block, {1, 0, 1}));
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(counting.count, 3);
}

TEST_F(MapOccupancy, TheSearchFindsTheNearestFreePlaceOnTheMap) {
    Map& map = BuildMap();
    TestBlock& big = Block({0.5f, 0, 0.5f}, {3, 0, 3}, "Big");
    TestBlock& rock = Block({0.5f, 0, 0.5f}, {1, 0, 1}, "Rock");
    map.ObjectPut(&rock, 0);
    Engine::Vec3 found{0};
    // Radius 0 for 3 x 3 becomes 2; the first candidate after the start is one to the left.
    ASSERT_TRUE(Map::FindFreeSpace(&big, {0.5f, 0, 0.5f}, found, 0));
    EXPECT_EQ(found, Engine::Vec3(-1.5f, 0, 0.5f));
    // At the edge, candidates that would leave part of the footprint off the map are skipped.
    TestBlock& edge = Block({-8.5f, 0, 0.5f}, {1, 0, 1}, "Edge");
    map.ObjectPut(&edge, 0);
    ASSERT_TRUE(Map::FindFreeSpace(&big, {-8.5f, 0, 0.5f}, found, 2));
    EXPECT_TRUE(Map::IsWithinMapBorders(found, big.size, false)) << found.x << "," << found.z;
    EXPECT_EQ(found, Engine::Vec3(-6.5f, 0, 0.5f));
    EXPECT_FALSE(Map::IsWithinMapBorders({-9, 0, 0}, {3, 0, 3}, false));
    EXPECT_TRUE(Map::IsWithinMapBorders({-8.5f, 0, 0}, {3, 0, 3}, false));
}

}  // namespace
}  // namespace TownTesting
