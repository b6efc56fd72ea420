#pragma once
// Ways over the town's grid for units that walk between its buildings.
#include <functional>
#include <vector>

#include "base/Math.h"

namespace Dravik {

class Map;
class Node;

/// Plans a walk over the town's grid with A*: eight ways between walkable nodes, never cutting the corner of one
/// that is not. The way is given as the points where it turns, from the start point to the end point.
class TownNavigation {
public:
    using Walkable = std::function<bool(const Node&)>;

    /// A node nobody stands on at ground level and that the map does not block.
    static bool IsWalkable(const Node& node);
    /// The turning points of the shortest way, `from` first and `to` last; the nodes under both ends count as
    /// walkable. Empty when either end is off the grid or no way joins them.
    static std::vector<Engine::Vec3> FindPath(Map& map, Engine::Vec3 from, Engine::Vec3 to,
                                              const Walkable& walkable = IsWalkable);
};

}  // namespace Dravik
