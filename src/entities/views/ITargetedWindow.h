#pragma once
#include <vector>

namespace Dravik {

class EntityBase;

/// A window that is about some entities of the town (a building's timer, its goods): speed-up buttons inside it
/// answer for them.
class ITargetedWindow {
public:
    virtual ~ITargetedWindow() = default;
    virtual std::vector<EntityBase*> GetTargets() const = 0;
};

}  // namespace Dravik
