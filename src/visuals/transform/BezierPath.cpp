/*
 * Hands out path nodes as world positions, testing first the index and then the reference, so
 * Nodes may hold empty entries.
 */
#include "visuals/transform/BezierPath.h"

#include <stdexcept>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(BezierPath)

void BezierPath::Describe(Engine::Type<BezierPath>& type) {
    type.Field("Nodes", &BezierPath::Nodes);
    type.Field("color", &BezierPath::color);
}

Engine::Vec3 BezierPath::Item(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("BezierPath node index out of range");
    const auto& node = Nodes[static_cast<size_t>(index)];
    return node ? node->WorldPosition() : Engine::Vec3(0);
}

// Builds a new list in reverse order and leaves Nodes as it is.
std::vector<Engine::Ref<Engine::Node>> BezierPath::ReverseNodes() const { return {Nodes.rbegin(), Nodes.rend()}; }

}  // namespace Dravik
