#pragma once
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A path of node transforms for walking units and vehicles. A destroyed node reads as the origin; an index past
/// the nodes throws std::out_of_range.
class BezierPath : public Engine::Component {
    DESCRIBED(BezierPath, Engine::Component)

public:
    Engine::Vec3 Item(int index) const;
    int Count() const { return static_cast<int>(Nodes.size()); }
    std::vector<Engine::Ref<Engine::Node>> ReverseNodes() const;

    std::vector<Engine::Ref<Engine::Node>> Nodes;
    Engine::Color color;
};

}  // namespace Dravik
