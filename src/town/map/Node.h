#pragma once
// One square cell of the town grid and the objects that stand on it or cover it.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Math.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

/// A grid node: its fixed coordinates, its designer tag and its elements, highest priority first. Elements whose
/// object has gone are dropped when a query meets them.
class Node {
public:
    enum class Tag : int32_t { Normal = 0, Blocked = 1, Road = 2, Path = 3, Sidewalk = 4 };
    /// Accepts or refuses a world point (a tap's ground point); an empty one accepts every point.
    using CollisionCheck = std::function<bool(Engine::Vec3)>;

    /// One object on the node. Priority 0 is the node's ground-level owner; higher values stand above it or
    /// cover it from the camera.
    class NodeElement {
    public:
        NodeElement(IMapObject* object, int32_t priority, CollisionCheck checker)
            : Object(object), Priority(priority), CollisionChecker(std::move(checker)) {}

        bool Accepts(Engine::Vec3 point) const { return !CollisionChecker || CollisionChecker(point); }

        MapObjectRef Object;
        int32_t Priority = 0;
        CollisionCheck CollisionChecker;
    };

    explicit Node(Engine::IVec2 position) : Position(position) {}
    virtual ~Node() = default;

    /// The node's place in the map's node array.
    virtual int32_t NodeInGridIndex() const;
    bool Walkable() const { return Tags != Tag::Blocked; }
    static Tag TagsMerge(Tag source, Tag applied);

    /// Inserts before the first element of lower priority, so equal priorities keep their insertion order.
    void Add(IMapObject* object, int32_t priority, CollisionCheck checker);
    /// Removes the object's element nearest the end; false when it has none.
    bool Remove(IMapObject* object);
    /// The first clickable object from element `depth` on whose check accepts the point; null when none.
    IMapObject* GetObject(Engine::Vec3 point, int32_t depth);
    /// The ground-level owner (first element of priority 0), or null.
    IMapObject* GetObject() const;
    std::vector<IMapObject*> GetObjects(Engine::Vec3 point, int32_t depth, bool checkCollisions);
    /// False only when another object owns the node at ground level.
    bool IsFree(const IMapObject* object) const;

    std::vector<NodeElement> Objects;
    const Engine::IVec2 Position;
    Tag Tags = Tag::Normal;
};

}  // namespace Dravik
