#pragma once
// Ways over the town's grid for units that walk between its buildings.
#include <cstdint>
#include <functional>
#include <optional>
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

/// What a town unit walks each leg with: a way planned over the town's grid, followed turning point by turning
/// point, as an agent of a navigation mesh would walk it. It moves nothing itself; the unit steps toward
/// `NextPosition` and reports where it got to.
class TownNavAgent {
public:
    enum class ObstacleAvoidanceType : int32_t {
        NoObstacleAvoidance = 0,
        LowQualityObstacleAvoidance = 1,
        MedQualityObstacleAvoidance = 2,
        GoodQualityObstacleAvoidance = 3,
        HighQualityObstacleAvoidance = 4
    };

    /// Plans the way from `from` to `to`; false, and no way, when none joins them or either end is off the grid.
    bool SetDestination(Map& map, Engine::Vec3 from, Engine::Vec3 to);
    /// Places the agent where the unit stands; false when that is off the grid.
    bool Warp(Map& map, Engine::Vec3 position);
    /// The nearest point of a walkable node within `maxDistance` of `position`: the position itself on a walkable
    /// node, else the centre of the nearest walkable node; none when no walkable node is that close.
    static std::optional<Engine::Vec3> SamplePosition(Map& map, Engine::Vec3 position, float maxDistance);
    /// The point nearest `position` that lies on a walkable node, a little inside its edge: the position itself on a
    /// walkable node; none when no walkable node is within `maxDistance`. Unlike `SamplePosition` it moves a point
    /// no further than it must, so that a point just over the edge of a building stays on the street beside it.
    static std::optional<Engine::Vec3> NearestWalkablePoint(Map& map, Engine::Vec3 position, float maxDistance);
    /// Drops the way; the agent stands where it is.
    void Stop();
    /// The unit reached `position` in a step of `seconds`: the way moves on past the turning points reached.
    void Moved(Engine::Vec3 position, float seconds);

    bool HasPath() const { return !path.empty(); }
    bool IsOnNavMesh() const { return onGrid; }
    /// The way is planned at once, so none is ever pending.
    bool PathPending() const { return false; }
    /// Along the rest of the way, 0 without one.
    float RemainingDistance() const;
    /// The turning point to walk toward, the destination on the last leg.
    Engine::Vec3 NextPosition() const;
    bool OnLastLeg() const { return next + 1 >= path.size(); }
    Engine::Vec3 Velocity() const { return velocity; }
    /// The planned way: its turning points, from the start to the destination.
    const std::vector<Engine::Vec3>& Path() const { return path; }

    float speed = 1;
    float radius = 0.25f;
    /// The figure's height in world units: a unit placed off the walkable grid is moved onto it within twice that.
    float height = 1;
    float stoppingDistance = 0;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

private:
    std::vector<Engine::Vec3> path;
    size_t next = 0;
    Engine::Vec3 position{0};
    Engine::Vec3 velocity{0};
    bool onGrid = false;
};

}  // namespace Dravik
