#pragma once
// Rings of nodes kept clear around the map objects that ask for them.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Math.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

/// For each map object with `UseSafety`, the one-node ring around its latest placement, and per node the
/// objects whose rings cover it. Objects without the safety interface are ignored; a second removal finds
/// nothing and does nothing.
class SafetyZones {
public:
    using ObjectSet = std::unordered_set<IMapObject*>;

    /// Subscribes to the map's events; once per launch, before the first scene.
    static void Init();
    /// The objects whose rings cover the node, or null (no ring there, no grid built yet).
    static const ObjectSet* GetSafetyObjects(const Node* node);
    static void SafetyAdd(IMapObject* object);
    static void SafetyRemove(IMapObject* object);
    /// Forgets every ring and the subscriptions (tests).
    static void ResetStatics();

private:
    static void Reset(Engine::Vec3 centre, int32_t width, int32_t depth);

    static inline std::unordered_map<IMapObject*, std::unordered_set<Node*>> safetyZoneNodes;
    static inline std::vector<std::unique_ptr<ObjectSet>> objectsOnGrid;
};

}  // namespace Dravik
