/*
 * Builds the town grid and converts between world points, grid cells and object footprints.
 * GridInit sets sceneBounds, fills mapGrid row by row, takes directions and slopes from the camera
 * and then bakes the region tags; World2Map, Map2World and the area lookups rely on those bounds,
 * so it has to run first. Nodes sit at whole offsets from the minimum corner of the bounds, and
 * points are rounded to the nearest one. Footprints are given unflipped together with a flip flag,
 * and the box and snap helpers swap width and depth themselves.
 */
#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/geometry/ExVectors.h"
#include "engine/render/cameras/SceneCamera.h"
#include "town/GameCamera.h"
#include "town/map/Map.h"

namespace Dravik {

DESCRIBE(RectInt)
DESCRIBE_NESTED(Map::Region, MapRegion)
using MapControlMode = Map::MapControlMode;
DESCRIBE_ENUM(MapControlMode, {"Normal", 0}, {"Drag", 1})

void RectInt::Describe(Engine::Type<RectInt>& type) {
    type.Field("x", &RectInt::x);
    type.Field("y", &RectInt::y);
    type.Field("width", &RectInt::width);
    type.Field("height", &RectInt::height);
}

void Map::Region::Describe(Engine::Type<Region>& type) {
    type.Field("Rect", &Region::Rect);
    type.Field("Tags", &Region::Tags);
}

namespace {
// A direction flattened onto the ground; one too short to point anywhere becomes zero.
Engine::Vec3 Flatten(Engine::Vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Engine::Vec3(0);
}

const Engine::Node* ViewCamera() {
    if (const Engine::Node* rig = GameCamera::Transform()) return rig;
    const auto& cameras = Engine::SceneCamera::Enabled();
    return cameras.empty() ? nullptr : &cameras.front()->GetNode();
}
}  // namespace

void Map::GridInit() {
    CalculateSceneBounds();
    GridClear();
    if (const Engine::Node* view = ViewCamera()) {
        const Engine::Quat rotation = view->WorldRotation();
        float pitch = std::fmod(Engine::ToEulerDegrees(rotation).x, 360.0f);
        if (pitch < 0) pitch += 360;
        cameraXKoef = std::tan(pitch * Engine::kDegToRad);
        heightPerCell = std::abs(cameraXKoef * 1.4142135f);
        away = Flatten(rotation * Engine::Vec3(0, 0, 1));
        rightVector = Flatten(rotation * Engine::Vec3(1, 0, 0));
        // A point one unit high covers the ground 1 / tan(pitch) further along the view: one unit
        // at 45 degrees, about 1.73 at 30. heightPerCell is the reverse over a cell's diagonal,
        // about 1.41 at 45 degrees.
        flatHeightOffset = away / cameraXKoef;
        RegionsBake();
    } else {
        Engine::Log::Error("Camera is null for Map Bake.");
    }
    // Set without a camera too: the nodes exist then, but region tags and camera-derived values
    // are not updated.
    isInitialized = true;
    OnGridInitialized.Raise(sceneBounds.center, Engine::RoundToInt<int32_t>(sceneBounds.size.x),
                            Engine::RoundToInt<int32_t>(sceneBounds.size.z));
}

void Map::CalculateSceneBounds() {
    sceneBounds.center = Center();
    sceneBounds.size = {static_cast<float>(size.x), 2, static_cast<float>(size.y)};
}

void Map::GridClear() {
    nodeLinks.clear();
    mapGrid.clear();
    // A negative size counts as zero and gives an empty grid. Clearing destroys the nodes, so Node
    // pointers taken from operator[] do not outlive a rebuild.
    const int32_t count = std::max(size.x, 0) * std::max(size.y, 0);
    mapGrid.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) mapGrid.emplace_back(Index2Map(i));
}

void Map::RegionsBake() {
    // Starting over from Normal keeps the tags of an earlier bake from being merged in again.
    for (Node& node : mapGrid) node.Tags = Node::Tag::Normal;
    // The last region first, so that an earlier one has the final say.
    for (auto region = regions.rbegin(); region != regions.rend(); ++region)
        for (Node& node : GetNodesInArea(region->Rect)) node.Tags = Node::TagsMerge(node.Tags, region->Tags);
}

Engine::Vec3 Map::Center() const { return GetNode().WorldPosition() + halfGrid; }

Node* Map::operator[](int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= mapGrid.size()) return nullptr;
    return &mapGrid[static_cast<size_t>(index)];
}

Node* Map::operator[](Engine::IVec2 p) {
    // Both axes are checked before the index is formed: on a grid 10 wide, (10, 0) would otherwise
    // become index 10, which is (0, 1).
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) return nullptr;
    return (*this)[p.x + p.y * size.x];
}

// A point 2.4 from the minimum gives 2, and 2.6 gives 3. The result is not clamped and may lie
// outside the grid, which operator[] answers with null.
Engine::IVec2 Map::World2Map(Engine::Vec3 point) const {
    const Engine::Vec3 min = sceneBounds.Min();
    return {Engine::RoundToInt<int32_t>(static_cast<double>(point.x) - static_cast<double>(min.x)),
            Engine::RoundToInt<int32_t>(static_cast<double>(point.z) - static_cast<double>(min.z))};
}

Engine::Vec3 Map::Map2World(Engine::IVec2 p) const { return Map2World(Engine::Vec2(p)); }

Engine::Vec3 Map::Map2World(Engine::Vec2 p) const {
    const Engine::Vec3 min = sceneBounds.Min();
    return {min.x + p.x, 0, min.z + p.y};
}

Engine::IVec2 Map::Index2Map(int32_t index) const {
    // Guards the division; with width 10, index 23 gives (3, 2).
    if (size.x <= 0) return {0, 0};
    return {index % size.x, index / size.x};
}

bool Map::IsInBounds(Engine::IVec2 position, Engine::IVec2 size) {
    return position.x >= 0 && position.x < size.x && position.y >= 0 && position.y < size.y;
}

namespace {
// Faces lying exactly on node borders must not catch the neighbouring nodes.
Bounds Shrunk(Bounds box) {
    // A one-cell box around node 2 reaches from 1.5 to 2.5; shrunk, it ends at about 2.4975, which
    // rounds to 2 and not 3.
    box.size *= 0.995f;
    return box;
}
}  // namespace

NodesInArea Map::GetNodesInArea(const Bounds& box) {
    const Bounds inner = Shrunk(box);
    const Engine::IVec2 top = World2Map(inner.Min());
    const Engine::IVec2 bottom = World2Map(inner.Max());
    return NodesInArea(&mapGrid, size, top.x, top.y, bottom.x, bottom.y);
}

NodesInArea Map::GetNodesInArea(const RectInt& area) {
    // xMax and yMax lie one past the last cell, while NodesInArea takes inclusive corners: x 2
    // with width 3 covers 2 to 4.
    return NodesInArea(&mapGrid, size, area.xMin(), area.yMin(), area.xMax() - 1, area.yMax() - 1);
}

NodesAroundArea Map::GetNodesAroundArea(const Bounds& box) {
    bool any = false;
    Engine::IVec2 low{0}, high{0};
    for (const Node& node : GetNodesInArea(box)) {
        low = any ? glm::min(low, node.Position) : node.Position;
        high = any ? glm::max(high, node.Position) : node.Position;
        any = true;
    }
    if (!any) return {};
    return NodesAroundArea(&mapGrid, size, low.x, low.y, high.x, high.y);
}

Bounds Map::GetBoundingBox(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped) {
    const Engine::Vec2 footprint = isFlipped ? Engine::Vec2(size.z, size.x) : Engine::Vec2(size.x, size.z);
    // The position is the base of the object: with height 3 and a sink of 1 the box is 4 high,
    // centred at 1, and spans -1 to 3.
    return {position + Engine::Vec3(0, (size.y - ColliderSinkHeight) / 2, 0),
            {footprint.x, size.y + ColliderSinkHeight, footprint.y}};
}

Bounds Map::GetBoundingBox(IMapObject* object) {
    if (!object) return {};
    return GetBoundingBox(object, object->GetNode().WorldPosition());
}

Bounds Map::GetBoundingBox(IMapObject* object, Engine::Vec3 position) {
    if (!object) return {};
    // The unflipped size goes with the flag; GetSize(true) here would swap width and depth twice.
    return GetBoundingBox(position, object->GetSize(false), object->IsFlipped());
}

RectInt Map::GetBoundingBoxLocal(const Bounds& box) {
    const Map* map = Instance();
    if (!map) return {};
    const Bounds inner = Shrunk(box);
    const Engine::IVec2 a = map->World2Map(inner.Min());
    const Engine::IVec2 b = map->World2Map(inner.Max());
    return {a.x, a.y, b.x - a.x + 1, b.y - a.y + 1};
}

Bounds Map::SnapToNavGrid(const Bounds& box) {
    const Map* map = Instance();
    if (!map) return box;
    const RectInt r = GetBoundingBoxLocal(box);
    const Engine::Vec3 a = map->Map2World(Engine::IVec2(r.xMin(), r.yMin()));
    const Engine::Vec3 c = map->Map2World(Engine::IVec2(r.xMax(), r.yMax()));
    return {(a + c) / 2.0f, c - a};
}

Engine::Vec3 Map::SnapToNavGrid(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped) {
    const Map* map = Instance();
    if (!map) return position;
    const Engine::Vec3 footprint = isFlipped ? Engine::Vec3(size.z, size.y, size.x) : size;
    // The map's box around its own position, shrunk so that the whole footprint stays inside.
    const Engine::Vec3 centre = map->sceneBounds.center - halfGrid;
    const Engine::Vec3 extents = map->sceneBounds.size / 2.0f - footprint / 2.0f;
    // With a map 20 wide around 0 and a footprint of 2, x stays within -9 to 9. The std::max
    // covers a footprint larger than the map, where the upper limit would fall below the lower
    // one, which std::clamp does not allow.
    position.x = std::clamp(position.x, centre.x - extents.x, std::max(centre.x - extents.x, centre.x + extents.x));
    position.z = std::clamp(position.z, centre.z - extents.z, std::max(centre.z - extents.z, centre.z + extents.z));
    return ExVectors::Snap(position, footprint, true, false, true);
}

Engine::Vec3 Map::SnapToNavGrid(IMapObject* object) {
    if (!object) return Engine::Vec3(0);
    Engine::Node& node = object->GetNode();
    const Engine::Vec3 snapped = SnapToNavGrid(node.WorldPosition(), object->GetSize(false), object->IsFlipped());
    node.SetWorldPosition(snapped);
    return snapped;
}

}  // namespace Dravik
