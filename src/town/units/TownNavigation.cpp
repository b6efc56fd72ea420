/*
 * Finds ways over the map's grid and keeps a unit's place along one. SetDestination places the
 * agent, has FindPath search the nodes and stores the turning points; the unit then walks toward
 * NextPosition and reports each step through Moved, which advances to the next point. The sampling
 * functions find walkable ground for a position that is off it. A stored way is not refreshed when
 * the map changes, so the caller has to set the destination again.
 */
#include "town/units/TownNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "town/map/Map.h"
#include "town/map/Node.h"

namespace Dravik {

namespace {

constexpr float kDiagonal = 1.41421356f;

// The length of the shortest way on an empty grid: for 3 across and 1 up, 3 + 0.414 * 1 = 3.414.
// It never exceeds the real cost, which the search needs for its first arrival at the goal to be
// the shortest.
float Octile(Engine::IVec2 a, Engine::IVec2 b) {
    const float dx = static_cast<float>(std::abs(a.x - b.x));
    const float dy = static_cast<float>(std::abs(a.y - b.y));
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

}  // namespace

bool TownNavigation::IsWalkable(const Node& node) { return node.Walkable() && !node.GetObject(); }

std::vector<Engine::Vec3> TownNavigation::FindPath(Map& map, Engine::Vec3 from, Engine::Vec3 to,
                                                   const Walkable& walkable) {
    const Engine::IVec2 size = map.Size();
    const Engine::IVec2 start = map.World2Map(from);
    const Engine::IVec2 goal = map.World2Map(to);
    if (!Map::IsInBounds(start, size) || !Map::IsInBounds(goal, size)) return {};
    if (start == goal) return {from, to};

    const auto index = [&](Engine::IVec2 p) { return static_cast<size_t>(p.y * size.x + p.x); };
    const size_t count = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    // The start keeps -1, since its cost of 0 cannot be improved, and that ends the walk back from
    // the goal.
    std::vector<int32_t> came(count, -1);
    std::vector<char> closed(count, 0);
    const auto open = [&](Engine::IVec2 p) {
        if (!Map::IsInBounds(p, size)) return false;
        if (p == start || p == goal) return true;
        const Node* node = map[p];
        return node && walkable(*node);
    };

    using Entry = std::pair<float, int32_t>;  // estimate, node index
    // The greater comparison puts the smallest estimate on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    cost[index(start)] = 0;
    frontier.push({Octile(start, goal), static_cast<int32_t>(index(start))});
    bool found = false;
    while (!frontier.empty()) {
        const size_t at = static_cast<size_t>(frontier.top().second);
        frontier.pop();
        // A node is pushed again whenever a cheaper way to it turns up, so its older entries
        // surface later and are dropped here.
        if (closed[at]) continue;
        closed[at] = 1;
        // Undoes the index: with 10 columns, node (3, 2) is 23, and 23 gives back 3 and 2.
        const Engine::IVec2 p(static_cast<int32_t>(at) % size.x, static_cast<int32_t>(at) / size.x);
        if (p == goal) {
            found = true;
            break;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const Engine::IVec2 q(p.x + dx, p.y + dy);
                if (!open(q)) continue;
                // A diagonal step needs both nodes beside it, so that no corner is cut.
                if (dx != 0 && dy != 0 && (!open({p.x + dx, p.y}) || !open({p.x, p.y + dy}))) continue;
                const size_t next = index(q);
                const float through = cost[at] + (dx != 0 && dy != 0 ? kDiagonal : 1.0f);
                if (closed[next] || through >= cost[next]) continue;
                cost[next] = through;
                came[next] = static_cast<int32_t>(at);
                frontier.push({through + Octile(q, goal), static_cast<int32_t>(next)});
            }
        }
    }
    if (!found) return {};

    std::vector<Engine::IVec2> cells;
    for (int32_t at = static_cast<int32_t>(index(goal)); at >= 0; at = came[static_cast<size_t>(at)])
        cells.emplace_back(at % size.x, at / size.x);
    std::vector<Engine::Vec3> points{from};
    // From the start's end: keep only the nodes where the way turns.
    for (size_t i = cells.size() - 1; i-- > 1;) {
        // The cells run from goal to start, so i + 1 is the node walked before. For (0, 0), (1,
        // 0), (1 + 1, 1) the step changes from (1, 0) to (1, 1), and the middle node is kept.
        const Engine::IVec2 in = cells[i] - cells[i + 1];
        const Engine::IVec2 out = cells[i - 1] - cells[i];
        if (in != out) points.push_back(map.Map2World(cells[i]));
    }
    points.push_back(to);
    return points;
}

}  // namespace Dravik

namespace Dravik {

namespace {

/// A turning point counts as reached within this distance, the unit's own arrival distance.
constexpr float kReached = 0.2f;

}  // namespace

bool TownNavAgent::Warp(Map& map, Engine::Vec3 at) {
    onGrid = Map::IsInBounds(map.World2Map(at), map.Size());
    // Off the grid the former position stays.
    if (onGrid) position = at;
    return onGrid;
}

namespace {

/// `at` itself on a walkable node; else the nearest, within `maxDistance` on the ground, of the points that
/// `pointOn` gives for the centres of the walkable nodes near it.
template <typename PointOn>
std::optional<Engine::Vec3> NearestOnWalkableNode(Map& map, Engine::Vec3 at, float maxDistance, PointOn pointOn) {
    const Engine::IVec2 size = map.Size();
    const Engine::IVec2 cell = map.World2Map(at);
    const auto walkable = [&](Engine::IVec2 p) {
        const Node* node = Map::IsInBounds(p, size) ? map[p] : nullptr;
        return node && TownNavigation::IsWalkable(*node);
    };
    if (walkable(cell)) return at;
    std::optional<Engine::Vec3> nearest;
    float best = maxDistance;
    // One node more than the distance, because the position may lie anywhere in its own node. A
    // distance of 2.5 scans 4 nodes each way.
    const int reach = static_cast<int>(std::ceil(maxDistance)) + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const Engine::IVec2 p(cell.x + dx, cell.y + dy);
            if (!walkable(p)) continue;
            const Engine::Vec3 point = pointOn(map.Map2World(p));
            const float distance = glm::distance(Engine::Vec2(at.x, at.z), Engine::Vec2(point.x, point.z));
            // A point exactly at the limit still counts.
            if (distance <= best) {
                best = distance;
                nearest = point;
            }
        }
    return nearest;
}

}  // namespace

std::optional<Engine::Vec3> TownNavAgent::SamplePosition(Map& map, Engine::Vec3 at, float maxDistance) {
    return NearestOnWalkableNode(map, at, maxDistance, [](Engine::Vec3 centre) { return centre; });
}

std::optional<Engine::Vec3> TownNavAgent::NearestWalkablePoint(Map& map, Engine::Vec3 at, float maxDistance) {
    // A node is the unit square round its centre; the point is kept this far inside it, so that rounding puts it
    // on that node and no other.
    constexpr float kInside = 0.05f;
    constexpr float kHalf = 0.5f - kInside;
    return NearestOnWalkableNode(map, at, maxDistance, [at](Engine::Vec3 centre) {
        // For x 3.9 and a node centred on 5, the clamp gives 4.55. Height is passed through
        // unchanged.
        return Engine::Vec3(std::clamp(at.x, centre.x - kHalf, centre.x + kHalf), at.y,
                            std::clamp(at.z, centre.z - kHalf, centre.z + kHalf));
    });
}

bool TownNavAgent::SetDestination(Map& map, Engine::Vec3 from, Engine::Vec3 to) {
    // Dropping the old way first means that a failed plan leaves none behind.
    Stop();
    if (!Warp(map, from)) return false;
    path = TownNavigation::FindPath(map, from, to);
    if (path.size() < 2) {
        path.clear();
        return false;
    }
    // Point 0 is where the unit already stands.
    next = 1;
    return true;
}

void TownNavAgent::Stop() {
    path.clear();
    next = 0;
    velocity = Engine::Vec3(0);
}

// Velocity is taken from the old position, so it has to be computed before that is overwritten.
// One long step can pass several turning points, but the index stops at the destination and stays
// valid for path.
void TownNavAgent::Moved(Engine::Vec3 at, float seconds) {
    velocity = seconds > 0 ? (at - position) / seconds : Engine::Vec3(0);
    position = at;
    while (next + 1 < path.size() && glm::distance(at, path[next]) <= kReached) ++next;
}

float TownNavAgent::RemainingDistance() const {
    if (path.empty()) return 0;
    float left = glm::distance(position, path[next]);
    for (size_t i = next; i + 1 < path.size(); ++i) left += glm::distance(path[i], path[i + 1]);
    return left;
}

Engine::Vec3 TownNavAgent::NextPosition() const { return path.empty() ? position : path[next]; }

}  // namespace Dravik
