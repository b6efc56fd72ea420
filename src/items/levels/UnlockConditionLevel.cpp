/*
 * Ties an unlock to the owner's level. While the level is too low, Init leaves the condition
 * locked and listening for level-ups; the first one that brings the owner far enough drops the
 * listener and calls TryUnlock. CheckUnlocked compares the levels on demand, and GetUnlockLevel
 * searches a condition or a nested list for the level it asks for.
 */
#include "items/levels/UnlockConditionLevel.h"

#include "base/Describe.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "items/levels/PlayerExperience.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UnlockConditionLevel)

void UnlockConditionLevel::Describe(Engine::Type<UnlockConditionLevel>& type) {
    type.Field("RequiredLevel", &UnlockConditionLevel::RequiredLevel);
    type.Field("needLevelTag", &UnlockConditionLevel::needLevelTag);
    type.Field("comingSoonTag", &UnlockConditionLevel::comingSoonTag);
}

bool UnlockConditionLevel::Init(Dravik::Player* owner) {
    UnlockConditionPlayer::Init(owner);
    if (Owner && Owner->level() >= RequiredLevel) return isUnlocked;
    Player::OnLevelUp.Add(this, &UnlockConditionLevel::OnLevelUp);
    isUnlocked = false;
    return false;
}

void UnlockConditionLevel::Unsubscribe() {
    Player::OnLevelUp.Remove(this, &UnlockConditionLevel::OnLevelUp);
    UnlockConditionPlayer::Unsubscribe();
}

void UnlockConditionLevel::OnLevelUp(Dravik::Player* player) {
    if (!player || player != Owner.Get() || player->level() < RequiredLevel) return;
    Player::OnLevelUp.Remove(this, &UnlockConditionLevel::OnLevelUp);
    TryUnlock();
}

bool UnlockConditionLevel::CheckUnlocked(bool showLockMessage) {
    // Tested before the owner's level, and only when a message is wanted; a silent check goes
    // straight to the comparison below.
    if (showLockMessage && RequiredLevel > PlayerExperience::Maxlevel()) {
        Messages::Show(Language::Get(comingSoonTag));
        return false;
    }
    if (!Owner || Owner->level() >= RequiredLevel) return true;
    if (showLockMessage) Messages::Show(Language::Get(needLevelTag, {std::to_string(RequiredLevel)}));
    return false;
}

int32_t ExUnlockConditionLevel::GetUnlockLevel(const IUnlockCondition* condition) {
    if (const auto* level = dynamic_cast<const UnlockConditionLevel*>(condition)) return level->RequiredLevel;
    if (const auto* list = dynamic_cast<const IUnlockConditionList*>(condition)) {
        for (const auto& child : list->Conditions()) {
            const int32_t found = GetUnlockLevel(child.get());
            // A child without a level does not end the search: a list of 0, a nested list holding
            // 7, and 5 gives 7.
            if (found > 0) return found;
        }
    }
    return 0;
}

}  // namespace Dravik
