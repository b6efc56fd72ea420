#pragma once
// A town camera rig over a 20 by 20 map whose node sits at the origin, and simple blocks to put on it.
#include <string>
#include <vector>

#include "../CameraFixture.h"
#include "engine/scene/Component.h"
#include "town/map/Map.h"

namespace TownTesting {

/// A map object of a given size: draggable, optionally flipped, with a safety ring when asked.
class TestBlock : public Engine::Component, public Dravik::IMapObjectDraggable, public Dravik::IMapObjectSafety {
    DESCRIBED(TestBlock, Engine::Component)

public:
    Engine::Vec3 GetSize(bool applyFlip) const override {
        return applyFlip && flipped ? Engine::Vec3(size.z, size.y, size.x) : size;
    }
    bool UnclickableByNode() const override { return unclickable; }
    bool IsFlipped() const override { return flipped; }
    void IsFlipped(bool value) override { flipped = value; }
    bool IsClickable() const override { return clickable; }
    bool IsDynamic() const override { return false; }
    Engine::Node& GetNode() const override { return Component::GetNode(); }
    void OnTap() override { ++taps; }
    void OnTapCharged() override {
        if (Dravik::Map* map = Dravik::Map::Instance()) map->StartDrag(this);
    }
    const std::vector<Dravik::INodeChecker*>* GetNodeCheckers() override { return &checkers; }
    bool Draggable() const override { return draggable; }
    void OnDragStart() override { ++dragStarts; }
    void OnDragEnd() override { ++dragEnds; }
    bool UseSafety() const override { return safety; }

    Engine::Vec3 size{1};
    bool flipped = false, clickable = true, unclickable = false, draggable = true, safety = false;
    std::vector<Dravik::INodeChecker*> checkers;
    int taps = 0, dragStarts = 0, dragEnds = 0;
};

/// The free-node test of the map objects: no other object owns the node at ground level.
class FreeChecker : public Dravik::INodeChecker {
public:
    bool IsAvailable(Dravik::IMapObject* object, Dravik::Node* node) const override { return node->IsFree(object); }
};

class MapFixture : public CameraFixture {
protected:
    void SetUp() override {
        Dravik::Map::ResetStatics();
        CameraFixture::SetUp();
    }
    void TearDown() override {
        CameraFixture::TearDown();
        Dravik::Map::ResetStatics();
    }

    /// The rig, then a map with extra fields (JSON members after "size").
    Dravik::Map& BuildMap(const std::string& mapFields = "", const std::string& objects = "") {
        Build("", R"(, {"name": "Map", "Map": {"size": [20, 20])" + mapFields + "}}" + objects);
        Frame();
        EXPECT_NE(Dravik::Map::Instance(), nullptr);
        return *Dravik::Map::Instance();
    }

    TestBlock& Block(Engine::Vec3 position, Engine::Vec3 size, const std::string& name = "Block") {
        Engine::Node* node = scene->CreateRoot(name);
        node->SetWorldPosition(position);
        auto* block = node->AddComponent<TestBlock>();
        block->size = size;
        block->checkers = {&free};
        return *block;
    }

    FreeChecker free;
};

}  // namespace TownTesting
