/*
 * Keeps a cell's elements sorted by falling priority and answers who is tapped there and who owns
 * the ground. Map adds and removes elements; tap queries walk them from the top and prune those
 * whose object is gone.
 */
#include "town/map/Node.h"

#include <algorithm>

#include "base/Describe.h"
#include "town/map/Map.h"

namespace Dravik {

using NodeTag = Node::Tag;
// The numbers match the values of Node::Tag, so the two lists have to change together.
DESCRIBE_ENUM(NodeTag, {"Normal", 0}, {"Blocked", 1}, {"Road", 2}, {"Path", 3}, {"Sidewalk", 4})

int32_t Node::NodeInGridIndex() const {
    const Map* map = Map::Instance();
    // Row by row: on a map 40 wide, node (3, 2) has index 2 * 40 + 3 = 83. SafetyZones indexes its
    // table with this.
    return Position.y * (map ? map->Size().x : 0) + Position.x;
}

Node::Tag Node::TagsMerge(Tag source, Tag applied) {
    // Blocked wins over everything, and Road with Path gives Sidewalk in either order. A Normal or
    // Sidewalk source takes the applied tag.
    if (source == Tag::Blocked || applied == Tag::Blocked) return Tag::Blocked;
    if (source == Tag::Road) return applied == Tag::Path ? Tag::Sidewalk : Tag::Road;
    if (source == Tag::Path) return applied == Tag::Road ? Tag::Sidewalk : Tag::Path;
    return applied;
}

void Node::Add(IMapObject* object, int32_t priority, CollisionCheck checker) {
    // With priorities 2, 0, 0, a new 1 lands at index 1 and a new 0 at the end.
    const auto place = std::find_if(Objects.begin(), Objects.end(),
                                    [priority](const NodeElement& element) { return element.Priority < priority; });
    Objects.insert(place, NodeElement(object, priority, std::move(checker)));
}

bool Node::Remove(IMapObject* object) {
    for (size_t i = Objects.size(); i-- > 0;) {
        if (Objects[i].Object.Raw() == object) {
            Objects.erase(Objects.begin() + static_cast<std::ptrdiff_t>(i));
            // Drops one element per call, matching ObjectRemove, which calls once per link.
            return true;
        }
    }
    return false;
}

IMapObject* Node::GetObject(Engine::Vec3 point, int32_t depth) {
    // The index advances only past kept elements, since erasing shifts the next one into place. A
    // negative depth starts at the top.
    for (size_t i = static_cast<size_t>(std::max(depth, 0)); i < Objects.size();) {
        IMapObject* object = Objects[i].Object.Get();
        if (!object) {
            Objects.erase(Objects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (object->IsClickable() && Objects[i].Accepts(point)) return object;
        ++i;
    }
    return nullptr;
}

IMapObject* Node::GetObject() const {
    for (const NodeElement& element : Objects)
        if (element.Priority == 0) return element.Object.Get();
    return nullptr;
}

std::vector<IMapObject*> Node::GetObjects(Engine::Vec3 point, int32_t depth, bool checkCollisions) {
    std::vector<IMapObject*> found;
    for (size_t i = static_cast<size_t>(std::max(depth, 0)); i < Objects.size();) {
        IMapObject* object = Objects[i].Object.Get();
        if (!object) {
            Objects.erase(Objects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (object->IsClickable() && (!checkCollisions || Objects[i].Accepts(point))) found.push_back(object);
        ++i;
    }
    return found;
}

bool Node::IsFree(const IMapObject* object) const {
    // Elements above priority 0 and those whose object is gone do not block.
    for (const NodeElement& element : Objects)
        if (element.Priority == 0 && element.Object && element.Object.Raw() != object) return false;
    return true;
}

}  // namespace Dravik
