#pragma once
// Designer tests of where a map object may stand, asked node by node by the grid's free-space check.
#include <cstdint>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

/// One availability test; the map-object component lists them and a mask picks which apply.
class NodeCheckerBase : public Engine::Object, public INodeChecker {
    DESCRIBED(NodeCheckerBase, Engine::Object)
};

/// No other object owns the node at ground level.
class NodeCheckerFree : public NodeCheckerBase {
    DESCRIBED(NodeCheckerFree, NodeCheckerBase)

public:
    bool IsAvailable(IMapObject* mapObject, Node* node) const override;
};

/// The node's tag is one of the mask's bits (bit n for tag number n).
class NodeCheckerTag : public NodeCheckerBase {
    DESCRIBED(NodeCheckerTag, NodeCheckerBase)

public:
    bool IsAvailable(IMapObject* mapObject, Node* node) const override;

    int32_t TagMask = -1;
};

/// A node inside safety rings is open only to the objects that own those rings.
class NodeCheckerSafety : public NodeCheckerBase {
    DESCRIBED(NodeCheckerSafety, NodeCheckerBase)

public:
    bool IsAvailable(IMapObject* mapObject, Node* node) const override;
};

/// The node's ground object must be an entity of one of the allowed categories, given as flags (1 shifted
/// left by the category number); a node without such an object passes only with AllowNoObject.
class NodeCheckerCategory : public NodeCheckerBase {
    DESCRIBED(NodeCheckerCategory, NodeCheckerBase)

public:
    bool IsAvailable(IMapObject* mapObject, Node* node) const override;

    std::vector<int32_t> AllowedCategories;
    bool AllowNoObject = false;
};

}  // namespace Dravik
