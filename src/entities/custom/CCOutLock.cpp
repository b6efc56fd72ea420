/*
 * Decides whether an entity is locked for a key by asking the conditions held in its CCOutLock
 * component. AddLock attaches that component when first needed, and RemoveLock withdraws an
 * owner's condition but leaves the component in place.
 */
#include "entities/custom/CCOutLock.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/custom/CustomComponentsController.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(CCOutLock)
void CCOutLock::Describe(Engine::Type<CCOutLock>& type) { type.Field("defaultKey", &CCOutLock::defaultKey); }

bool CCOutLock::CheckLock(const std::string& key) const {
    const Player* shown = Player::Active();
    if (!shown || !shown->IsLoaded()) return true;
    // An empty key counts as blank too, because all_of is true for an empty range. Taking unsigned
    // char keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return IsLocked.Any(blank ? defaultKey : key);
}

bool CCOutLockController::IsLocked(EntityBase& entity, const std::string& key) {
    const auto* lock = CustomComponentsController::GetCustomComponent<CCOutLock>(entity);
    const bool locked = lock && lock->CheckLock(key);
    entity.StateChange(entity.CurrentEntityState());
    return locked;
}

void CCOutLockController::AddLock(EntityBase& entity, Engine::Key owner,
                                  std::function<bool(const std::string&)> condition) {
    auto* lock = CustomComponentsController::GetCustomComponent<CCOutLock>(entity);
    if (!lock) {
        auto made = std::make_shared<CCOutLock>();
        lock = made.get();
        // The entity's list takes ownership, which keeps the raw pointer in lock usable below. The
        // lookup above also accepts derived classes, so finding none means AddComponent sees no
        // duplicate.
        CustomComponentsController::AddComponent(entity, std::move(made));
    }
    lock->IsLocked.Add(owner, std::move(condition));
}

void CCOutLockController::RemoveLock(EntityBase& entity, Engine::Key owner) {
    if (auto* lock = CustomComponentsController::GetCustomComponent<CCOutLock>(entity)) lock->IsLocked.Remove(owner);
}

}  // namespace Dravik
