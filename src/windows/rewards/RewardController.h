#pragma once
// Routes a reward that deserves a show of its own to the window placed for it.
#include <string>
#include <vector>

#include "base/Event.h"
#include "items/values/Item.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// A feature that has granted a reward asks for it to be shown under a set of flags; the connectors in the scene
/// whose key matches forward it to their windows. Without any listener the request answers false and the caller
/// shows the reward its own way.
class RewardController {
public:
    /// Raised with the items, the object they came from and the key of the sorted flags joined by ";".
    static inline Engine::Event<const std::vector<Item>&, Engine::Node*, const std::string&> OnRewardRequest;

    /// Sorts `flags` in place; true whenever something listens, whether or not a connector takes it.
    static bool RewardRequest(const std::vector<Item>& items, Engine::Node* target, std::vector<std::string>& flags);
    /// Start-up hook; nothing to prepare.
    static void Init() {}
};

}  // namespace Dravik
