#pragma once
// A window that shows rewards routed to it.
#include <string>
#include <vector>

#include "items/values/Item.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Shows items that a feature has already granted; `source` is the object they came from (may be null) and
/// `filterID` picks a look.
class IRewardWindow {
public:
    virtual ~IRewardWindow() = default;
    virtual void Show(const std::vector<Item>& items, Engine::Node* source, const std::string& filterID) = 0;
};

}  // namespace Dravik
