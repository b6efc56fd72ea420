/*
 * Records which grid nodes an object stands on or hides from the camera, and answers tap and
 * free-space queries. ObjectPut projects the object onto the ground, adds it to its footprint
 * nodes and to the layers behind them, and keeps the nodes it reached in nodeLinks. ObjectRemove
 * walks that list to undo the placement, so node elements and nodeLinks have to change together.
 * FindFreeSpace tries positions through CheckFreeSpace without placing anything.
 */
#include <algorithm>
#include <cmath>

#include "town/map/Map.h"

namespace Dravik {

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

void Map::SetNode(IMapObject* object, Engine::IVec2 position, int32_t priority, const Node::CollisionCheck& check,
                  std::vector<Node*>& list) {
    Node* node = (*this)[position];
    // A position without a node is skipped, so a footprint hanging over the edge still occupies
    // the nodes it does reach.
    if (!node) return;
    node->Add(object, priority, check);
    OnNodeAdd.Raise(node, object);
    list.push_back(node);
}

Node::CollisionCheck Map::OcclusionCheck(Engine::Vec3 anchor, Engine::Vec3 half, float height) const {
    // The box reaches from the footprint towards the away side by the height over the camera's tangent.
    const float k = -cameraXKoef;
    const float mx = k != 0 ? height * away.x / k : 0;
    const float mz = k != 0 ? height * away.z / k : 0;
    // The sign of mx picks the side that grows: with half.x 0.495, mx = 2 gives the range -2.495
    // to 0.495, and mx = -2 gives -0.495 to 2.495.
    const float xMax = half.x - std::min(mx, 0.0f), xMin = -half.x - std::max(mx, 0.0f);
    const float zMax = half.z - std::min(mz, 0.0f), zMin = -half.z - std::max(mz, 0.0f);
    const Engine::Vec3 right = rightVector;
    // Half the footprint's width as seen along the camera's right vector. It trims the stretched
    // box to a strip, so points beside the object are refused.
    const float rMax = std::abs(half.x * right.x) + std::abs(half.z * right.z);
    // Captures by value because nodes keep the check long after this call; a later camera change
    // does not alter checks already stored.
    return [=](Engine::Vec3 point) {
        const Engine::Vec3 d = point - anchor;
        return d.x >= xMin && d.x <= xMax && d.z >= zMin && d.z <= zMax && std::abs(glm::dot(d, right)) <= rMax;
    };
}

void Map::ObjectPut(IMapObject* object, int32_t baseDepth) {
    if (!object) return;
    // Clears the previous placement first, so putting an object again moves it. A dynamic or
    // refused object therefore ends up off the map.
    ObjectRemove(object);
    if (object->IsDynamic()) return;
    if (!ExGenericDelegates::Execute(&CanAddObject, ExGenericDelegates::FuncMode::All, true, object)) return;

    // An object above the ground is projected along the camera's line of sight onto it.
    Engine::Vec3 anchor = object->GetNode().WorldPosition();
    const float height = anchor.y;
    anchor.x += flatHeightOffset.x * height;
    anchor.z += flatHeightOffset.z * height;
    anchor.y = 0;

    const Engine::Vec3 s = object->GetSize(true);
    // 0.495 rather than a half keeps an exact footprint out of the next node.
    const Engine::Vec3 half{0.495f * s.x, 0, 0.495f * s.z};
    const Engine::IVec2 a = World2Map(anchor - half);
    const Engine::IVec2 b = World2Map(anchor + half);
    // A reference into nodeLinks: SetNode appends to it, which is how ObjectRemove later finds the
    // nodes.
    std::vector<Node*>& list = nodeLinks[object];
    // With baseDepth 0, an object at height 0 gets priority 0 and owns its nodes at ground level;
    // one at height 0.3 gets 1 and does not count as an owner in Node::IsFree.
    const int32_t priority = baseDepth + Engine::SaturatingCast<int32_t>(std::ceil(height));

    const bool unclickable = object->UnclickableByNode();
    if (!preciseRootCollisions || unclickable) {
        // An unclickable object refuses every point but still occupies its nodes, so it blocks
        // building without taking taps. Otherwise the empty check accepts any point on the
        // footprint.
        const Node::CollisionCheck ground =
            unclickable ? Node::CollisionCheck([](Engine::Vec3) { return false; }) : Node::CollisionCheck();
        for (int32_t x = b.x; x >= a.x; --x)
            for (int32_t y = b.y; y >= a.y; --y) SetNode(object, {x, y}, priority, ground, list);
        // Stops before the layers, which exist only to catch taps on the object's visible height.
        if (unclickable) {
            OnObjectAdd.Raise(object);
            return;
        }
    }

    // The fractional part of the footprint, zero for whole sizes: 2 gives 0 and 1.5 gives -0.5.
    // Squaring below drops the sign.
    const float fa = std::fmod(1 - s.x, 1.0f), fb = std::fmod(1 - s.z, 1.0f);
    const float layersExact =
        heightPerCell != 0 ? (s.y - 0.5f * cameraXKoef * std::sqrt(fa * fa + fb * fb)) / heightPerCell : 0;
    // Rounds up so a partly covered row still counts: height 3 with heightPerCell 1.2 and a whole
    // footprint gives 2.5, hence 3 layers. The clamp bounds the loop and turns negative results
    // into none.
    const int32_t layers = std::clamp(Engine::SaturatingCast<int32_t>(std::ceil(layersExact)), 0, 1000);
    if (layers > 0 || preciseRootCollisions) {
        const Node::CollisionCheck occlusion = OcclusionCheck(anchor, half, s.y);
        // Fills the footprint here because the earlier pass was skipped in this mode; a clickable
        // object gets its root nodes from exactly one of the two passes.
        if (preciseRootCollisions)
            for (int32_t x = b.x; x >= a.x; --x)
                for (int32_t y = b.y; y >= a.y; --y) SetNode(object, {x, y}, priority, occlusion, list);
        // Each layer is the far row and far column of the footprint, moved i steps away from the camera.
        const int r = Sign(away.x), t = Sign(away.z);
        // For a footprint (4,4) to (5,5) with r = t = 1, layer 1 is row y = 6 over x 5 to 6 and
        // column x = 6 over y 5 to 6. The corner (6,6) is added twice and listed twice, and
        // ObjectRemove takes it off twice.
        for (int32_t i = 1; i <= layers; ++i) {
            const int32_t row = (t > 0 ? b.y : a.y) + t * i;
            for (int32_t x = b.x + r * i; x >= a.x + r * i; --x)
                SetNode(object, {x, row}, priority + i, occlusion, list);
            const int32_t column = (r > 0 ? b.x : a.x) + r * i;
            for (int32_t y = b.y + t * i; y >= a.y + t * i; --y)
                SetNode(object, {column, y}, priority + i, occlusion, list);
        }
    }
    // Raised after the last node is linked, so listeners such as SafetyZones see the finished
    // placement.
    OnObjectAdd.Raise(object);
}

// Adds one element to a node the caller picked. Unlike ObjectPut it keeps earlier placements and
// ignores IsDynamic, so repeated calls build up links that one ObjectRemove clears.
void Map::ObjectAdd(IMapObject* object, Node* node, int32_t depth, Node::CollisionCheck check) {
    if (!object || !node) return;
    if (!ExGenericDelegates::Execute(&CanAddObject, ExGenericDelegates::FuncMode::All, true, object)) return;
    node->Add(object, depth, std::move(check));
    nodeLinks[object].push_back(node);
    OnNodeAdd.Raise(node, object);
    OnObjectAdd.Raise(object);
}

bool Map::ObjectRemove(IMapObject* object) {
    if (!object) return false;
    if (auto found = nodeLinks.find(object); found != nodeLinks.end()) {
        // The list is taken out and its entry erased before any event, so a handler that changes
        // nodeLinks cannot disturb this loop.
        const std::vector<Node*> nodes = std::move(found->second);
        nodeLinks.erase(found);
        for (Node* node : nodes)
            if (node->Remove(object)) OnNodeRemove.Raise(node, object);
    }
    // Raised even when the object had no nodes; the result is false only for a null object.
    OnObjectRemove.Raise(object);
    return true;
}

// The returned list belongs to the map and is gone once the object is put again or removed.
const std::vector<Node*>* Map::NodesOf(IMapObject* object) const {
    const auto found = nodeLinks.find(object);
    return found == nodeLinks.end() ? nullptr : &found->second;
}

IMapObject* Map::GetObject(Engine::Vec3 worldPosition, int32_t depth) {
    Node* node = (*this)[worldPosition];
    return node ? node->GetObject(worldPosition, depth) : nullptr;
}

std::vector<IMapObject*> Map::GetObjects(Engine::Vec3 worldPosition, int32_t depth) {
    Node* node = (*this)[worldPosition];
    return node ? node->GetObjects(worldPosition, depth, true) : std::vector<IMapObject*>{};
}

bool Map::NodeIsAvailable(IMapObject* mapObject, Node* node) {
    // Loops over a copy, so a handler may change the subscriptions while it runs. One refusal from
    // a handler or a node checker settles the answer.
    for (const auto& [owner, handler] : std::vector(IsNodeAvailable))
        if (handler && !handler(mapObject, node)) return false;
    if (auto* draggable = dynamic_cast<IMapObjectDraggable*>(mapObject))
        if (const std::vector<INodeChecker*>* checkers = draggable->GetNodeCheckers())
            for (const INodeChecker* checker : *checkers)
                if (checker && !checker->IsAvailable(mapObject, node)) return false;
    return true;
}

bool Map::CheckFreeSpace(IMapObject* object, Engine::Vec3 position) {
    Map* map = Instance();
    if (!object || !map) return false;
    return CheckFreeSpace(object, map->GetNodesInArea(GetBoundingBox(object, position)));
}

bool Map::FindFreeSpace(IMapObject* object, Engine::Vec3 position, Engine::Vec3& result, int32_t radius) {
    if (!object) return false;
    // The size is taken unflipped because IsWithinMapBorders swaps x and z itself; a flipped size
    // would be swapped twice.
    const Engine::Vec3 size = object->GetSize(false);
    const bool flipped = object->IsFlipped();
    const Engine::Vec3 start = SnapToNavGrid(position, size, flipped);
    result = start;
    if (CheckFreeSpace(object, start)) return true;
    if (radius <= 0) {
        const Engine::Vec3 footprint = object->GetSize(true);
        // Derives the reach from the longer side: a 3x2 footprint searches 2 rings, 1x1 is raised
        // to 1 and 8x8 is capped at 4.
        radius = std::clamp(Engine::SaturatingCast<int32_t>(std::max(footprint.x, footprint.z)) - 1, 1, 4);
    }
    // A candidate must also keep the whole footprint on the map.
    const auto tryAt = [&](float x, float z) {
        const Engine::Vec3 candidate{x, 0, z};
        if (!IsWithinMapBorders(candidate, size, flipped) || !CheckFreeSpace(object, candidate)) return false;
        result = candidate;
        return true;
    };
    const auto column = [&](float x, float z0, float z1) {
        for (float z = start.z; z <= z1; ++z)
            if (tryAt(x, z)) return true;
        for (float z = start.z; z >= z0; --z)
            if (tryAt(x, z)) return true;
        return false;
    };
    const auto row = [&](float z, float x0, float x1) {
        for (float x = start.x; x <= x1; ++x)
            if (tryAt(x, z)) return true;
        for (float x = start.x; x >= x0; --x)
            if (tryAt(x, z)) return true;
        return false;
    };
    // Searches square rings from the inside out, each side from its middle towards its ends. With
    // start (10, 10) and k = 1, column x = 9 is tried at z = 10, 11, then 10, 9, before column 11
    // and the two rows.
    for (int32_t k = 1; k <= radius; ++k) {
        const float x0 = start.x - k, x1 = start.x + k, z0 = start.z - k, z1 = start.z + k;
        if (column(x0, z0, z1) || column(x1, z0, z1) || row(z0, x0, x1) || row(z1, x0, x1)) return true;
    }
    result = start;
    return false;
}

bool Map::IsWithinMapBorders(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped) {
    const Map* map = Instance();
    if (!map) return false;
    const Engine::Vec3 m = map->GetNode().WorldPosition();
    const Engine::Vec2 footprint = isFlipped ? Engine::Vec2(size.z, size.x) : Engine::Vec2(size.x, size.z);
    // The map is centred on its node and touching the edge is allowed: on a map 40 wide centred at
    // 0, a 3-wide object fits at x = 18.5 (18.5 + 1.5 = 20) but not at 19.
    return std::abs(m.x - position.x) + footprint.x / 2 <= map->size.x / 2.0f &&
           std::abs(m.z - position.z) + footprint.y / 2 <= map->size.y / 2.0f;
}

bool Map::IsWithinMapBorders(IMapObject* object) {
    if (!object) return false;
    return IsWithinMapBorders(object->GetNode().WorldPosition(), object->GetSize(false), object->IsFlipped());
}

}  // namespace Dravik
