// Safety rings around buildings, the queue waiting for a drag, and scenery colliders on the grid.
#include "MapFixture.h"
#include "core/queue/Delay.h"
#include "engine/physics/Colliders.h"
#include "town/map/MapCollider.h"
#include "town/map/QueueConditionMap.h"
#include "town/map/SafetyZones.h"

namespace TownTesting {
namespace {

using Dravik::Map;
using Dravik::SafetyZones;

class MapRings : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        SafetyZones::ResetStatics();
        SafetyZones::Init();
    }
    void TearDown() override {
        SafetyZones::ResetStatics();
        MapFixture::TearDown();
    }
    size_t Owners(Map& map, int x, int y) {
        const auto* owners = SafetyZones::GetSafetyObjects(map(x, y));
        return owners ? owners->size() : 0;
    }
};

TEST_F(MapRings, SafetyRingsCoverTheNodesAroundTheirOwners) {
    Map& map = BuildMap();
    TestBlock& a = Block({1, 0, 1}, {2, 0, 2}, "A");
    TestBlock& b = Block({4, 0, 1}, {2, 0, 2}, "B");
    TestBlock& plain = Block({-5, 0, -5}, {2, 0, 2}, "Plain");
    a.safety = b.safety = true;
    map.ObjectPut(&a, 0);
    map.ObjectPut(&plain, 0);
    // A 2 x 2 footprint on nodes 10..11: its ring is the 12 nodes from 9 to 12.
    int covered = 0;
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y) covered += Owners(map, x, y) > 0;
    EXPECT_EQ(covered, 12);
    EXPECT_EQ(Owners(map, 10, 10), 0u);
    EXPECT_EQ(Owners(map, 13, 10), 0u);
    EXPECT_EQ(Owners(map, 4, 4), 0u);
    // B's ring (nodes 12..15 around 13..14) shares column 12 with A's.
    map.ObjectPut(&b, 0);
    EXPECT_EQ(Owners(map, 12, 10), 2u);
    map.ObjectRemove(&a);
    EXPECT_EQ(Owners(map, 12, 10), 1u);
    EXPECT_EQ(Owners(map, 9, 10), 0u);
    EXPECT_EQ(SafetyZones::GetSafetyObjects(map(9, 10)), nullptr);
    map.ObjectRemove(&a);
    // At the edge only the inside ring nodes are kept.
    a.GetNode().SetWorldPosition({-9, 0, 1});
    map.ObjectPut(&a, 0);
    EXPECT_EQ(Owners(map, 2, 10), 1u);
    EXPECT_EQ(Owners(map, 0, 9), 1u);
}

TEST_F(MapRings, QueuedCallsWaitForTheDragToEnd) {
    Map& map = BuildMap(R"(, "alwaysShowDragConfirm": false)");
    auto* queue = scene->CreateRoot("Queue")->AddComponent<Dravik::Delay>();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 0, 1});
    map.ObjectPut(&block, 0);
    map.StartDrag(&block);
    int opened = 0;
    auto conditions = std::make_shared<Dravik::Delay::ConditionSet>();
    conditions->push_back(std::make_shared<Dravik::QueueConditionMap>());
    queue->CallInQueue(
        Dravik::Delay::EntryOwner("window"), [&] { ++opened; }, conditions);
    Frames(30);
    EXPECT_EQ(opened, 0);
    map.DragAccept(false);
    Frames(10);
    EXPECT_EQ(opened, 1);
}

TEST_F(MapRings, ScenerySitsOnTheGridOnceItIsBuilt) {
    // A collider that starts with the map waits for the grid, then takes its nodes.
    Map& map = BuildMap("", R"(, {"name": "Well", "position": [2.5, 0, 2.5], "MapCollider": {"size": [1, 1, 1]}})");
    Frames(2);
    ASSERT_NE(map(12, 12), nullptr);
    EXPECT_FALSE(map(12, 12)->Objects.empty());
    auto* well = scene->Find("Well")->GetComponent<Dravik::MapCollider>();
    int clicks = 0;
    well->OnClick.Add(Engine::Key("test"), [&] { ++clicks; });
    well->OnTap();
    EXPECT_EQ(clicks, 1);
    // Its size is stored unflipped; an equal value changes nothing.
    EXPECT_EQ(well->Size(), Engine::Vec3(1, 1, 1));
    well->Size({2, 1, 3});
    EXPECT_EQ(well->GetSize(false), Engine::Vec3(2, 1, 3));
    well->GetNode().SetActive(false);
    EXPECT_TRUE(map(12, 12)->Objects.empty());
}

TEST_F(MapRings, SceneryWithoutAMapIsClickedThroughItsCollider) {
    Build("", R"(, {"name": "Bush", "MapCollider": {"size": [2, 1, 1]}})");
    Frames(2);
    auto* bush = scene->Find("Bush")->GetComponent<Dravik::MapCollider>();
    EXPECT_TRUE(bush->IsDynamic());
    ASSERT_NE(bush->GetComponent<Engine::BoxCollider>(), nullptr);
    EXPECT_EQ(bush->GetComponent<Engine::BoxCollider>()->size, Engine::Vec3(2, 1, 1));
}

}  // namespace
}  // namespace TownTesting
