#pragma once
// What a drop rule launches.
#include <optional>

#include "effects/flights/DropRule.h"

namespace Engine {
class Node;
}

namespace Dravik {

class ItemData;
class ResourceIndicator;

/// An effect that shows one item change: started by Play with the item, the signed count, how the change is
/// displayed, where it starts and where it goes (either may be null) and the counter it feeds (may be null).
class IDropAnimation {
public:
    virtual ~IDropAnimation() = default;
    virtual Engine::Node& SceneObject() = 0;
    /// The rule that launched it; none when Play was called directly.
    virtual const std::optional<DropAnimatorSettings>& Settings() const = 0;
    /// Set by the launcher before Play; only kept and returned.
    virtual void Settings(std::optional<DropAnimatorSettings> rule) = 0;
    virtual void Play(ItemData* item, double count, DisplayType displayType, Engine::Node* from, Engine::Node* to,
                      ResourceIndicator* indicator) = 0;
};

}  // namespace Dravik
