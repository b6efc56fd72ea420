#pragma once
// Locking an entity by key from outside.
#include <string>

#include "base/Key.h"
#include "base/Predicates.h"
#include "entities/custom/CustomComponent.h"

namespace Dravik {

/// Lets other code lock an entity: each registers a condition that answers for a key. While the shown player is
/// still loading, every key counts as locked.
class CCOutLock : public CustomComponent {
    DESCRIBED(CCOutLock, CustomComponent)

public:
    /// True while the shown player loads, else when any condition answers true for the key (blank: defaultKey).
    bool CheckLock(const std::string& key) const;

    std::string defaultKey = "lock";
    Engine::Predicates<const std::string&> IsLocked;
};

/// The locks of entities, through their CCOutLock.
class CCOutLockController {
public:
    /// The answer of the entity's lock for the key, false without one; the entity's state is applied again
    /// either way, so its looks follow.
    static bool IsLocked(EntityBase& entity, const std::string& key);
    /// Adds or removes a condition of the entity's lock; an entity without a lock gets one first.
    static void AddLock(EntityBase& entity, Engine::Key owner, std::function<bool(const std::string&)> condition);
    static void RemoveLock(EntityBase& entity, Engine::Key owner);
};

}  // namespace Dravik
