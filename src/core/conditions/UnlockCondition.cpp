#include "core/conditions/UnlockCondition.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(IUnlockCondition)
void IUnlockCondition::Describe(Engine::Type<IUnlockCondition>&) {}

DESCRIBE(UnlockCondition)
void UnlockCondition::Describe(Engine::Type<UnlockCondition>&) {}

bool UnlockCondition::Init(Engine::Object* newOwner) {
    owner = newOwner;
    isUnlocked = true;
    return true;
}

bool UnlockCondition::IsUnlocked(bool showLockMessage) {
    if (isUnlocked && !IsDynamicCondition()) return true;
    isUnlocked = CheckUnlocked(showLockMessage);
    return isUnlocked;
}

void UnlockCondition::TryUnlock() {
    if (IsUnlocked(false)) OnUnlocked.Raise();
}

}  // namespace Dravik
