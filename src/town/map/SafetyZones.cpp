/*
 * Keeps rings of nodes around objects in step with the map by listening to its events. A new grid
 * empties both tables, an added object is entered in them and a removed one is taken out. The
 * tables mirror each other, object to nodes and node to objects, so they have to be changed
 * together.
 */
#include "town/map/SafetyZones.h"

#include "town/map/Map.h"

namespace Dravik {

namespace {
const Engine::Key kOwner("SafetyZones");
}

void SafetyZones::Init() {
    // Unsubscribing first keeps a repeated Init from handling each event twice.
    Map::OnGridInitialized.RemoveAll(kOwner);
    Map::OnObjectAdd.RemoveAll(kOwner);
    Map::OnObjectRemove.RemoveAll(kOwner);
    Map::OnGridInitialized.Add(kOwner, &SafetyZones::Reset);
    Map::OnObjectAdd.Add(kOwner, &SafetyZones::SafetyAdd);
    Map::OnObjectRemove.Add(kOwner, &SafetyZones::SafetyRemove);
}

void SafetyZones::ResetStatics() {
    Map::OnGridInitialized.RemoveAll(kOwner);
    Map::OnObjectAdd.RemoveAll(kOwner);
    Map::OnObjectRemove.RemoveAll(kOwner);
    safetyZoneNodes.clear();
    objectsOnGrid.clear();
}

void SafetyZones::Reset(Engine::Vec3 /*centre*/, int32_t width, int32_t depth) {
    // The rings hold node pointers, so they are dropped when a new grid is set up. The table gets
    // one empty slot per node: 40 by 30 gives 1200.
    safetyZoneNodes.clear();
    objectsOnGrid.clear();
    objectsOnGrid.resize(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(depth, 0)));
}

const SafetyZones::ObjectSet* SafetyZones::GetSafetyObjects(const Node* node) {
    if (!node) return nullptr;
    const int32_t index = node->NodeInGridIndex();
    if (index < 0 || static_cast<size_t>(index) >= objectsOnGrid.size()) return nullptr;
    return objectsOnGrid[static_cast<size_t>(index)].get();
}

void SafetyZones::SafetyAdd(IMapObject* object) {
    auto* safety = dynamic_cast<IMapObjectSafety*>(object);
    Map* map = Map::Instance();
    if (!safety || !safety->UseSafety() || !map) return;
    std::unordered_set<Node*>& ring = safetyZoneNodes[object];
    for (Node& node : map->GetNodesAroundArea(Map::GetBoundingBox(object))) {
        const int32_t index = node.NodeInGridIndex();
        // Skipped before the ring is recorded, so the ring holds just the nodes that have a slot.
        if (index < 0 || static_cast<size_t>(index) >= objectsOnGrid.size()) continue;
        ring.insert(&node);
        auto& entry = objectsOnGrid[static_cast<size_t>(index)];
        if (!entry) entry = std::make_unique<ObjectSet>();
        entry->insert(object);
    }
}

void SafetyZones::SafetyRemove(IMapObject* object) {
    // UseSafety is not asked here, so a ring is still cleared if the flag was switched off after
    // placement. The object must still be alive for the cast.
    if (!dynamic_cast<IMapObjectSafety*>(object)) return;
    const auto found = safetyZoneNodes.find(object);
    if (found == safetyZoneNodes.end()) return;
    for (Node* node : found->second) {
        const int32_t index = node->NodeInGridIndex();
        if (index < 0 || static_cast<size_t>(index) >= objectsOnGrid.size()) continue;
        auto& entry = objectsOnGrid[static_cast<size_t>(index)];
        if (!entry) continue;
        entry->erase(object);
        // An emptied set goes back to null, which GetSafetyObjects reports as no ring.
        if (entry->empty()) entry.reset();
    }
    safetyZoneNodes.erase(found);
}

}  // namespace Dravik
