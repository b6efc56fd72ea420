/*
 * Ties unlock conditions to a player and combines several into one answer. The list resolves its
 * owner first, passes it on to its children and listens for their unlock events, each of which
 * makes it try to unlock again.
 */
#include "player/conditions/UnlockConditionPlayer.h"

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UnlockConditionPlayer)
DESCRIBE(UnlockConditionList)

void UnlockConditionPlayer::Describe(Engine::Type<UnlockConditionPlayer>&) {}

void UnlockConditionList::Describe(Engine::Type<UnlockConditionList>& type) {
    type.Field("conditions", &UnlockConditionList::conditions);
    type.Field("any", &UnlockConditionList::any);
}

bool UnlockConditionPlayer::Init(Engine::Object* owner) { return Init(dynamic_cast<Dravik::Player*>(owner)); }

bool UnlockConditionPlayer::Init(Dravik::Player* owner) {
    if (!owner) owner = Player::Current();
    Owner = Engine::Ref<Dravik::Player>(owner);
    return UnlockCondition::Init(owner);
}

bool UnlockConditionList::Init(Dravik::Player* owner) {
    UnlockConditionPlayer::Init(owner);
    for (const auto& child : conditions) {
        if (!child) continue;
        child->Init(Owner.Get());
        child->OnUnlocked.Add(this, &UnlockConditionList::ChildUnlocked);
    }
    // A child is subscribed to after its own Init, so one that is unlocked by then is picked up by
    // this attempt and not by its event.
    isUnlocked = false;
    TryUnlock();
    return isUnlocked;
}

bool UnlockConditionList::CheckUnlocked(bool showLockMessage) {
    for (const auto& child : conditions) {
        // A child whose state equals `any` decides. In all-mode the states true, false stop at the
        // second child and give false; in any-mode they stop at the first and give true. An empty
        // any-mode list is locked.
        if (child && child->IsUnlocked(showLockMessage) == any) return any;
    }
    return !any;
}

void UnlockConditionList::Unsubscribe() {
    for (const auto& child : conditions) {
        if (!child) continue;
        child->OnUnlocked.Remove(this, &UnlockConditionList::ChildUnlocked);
        child->Unsubscribe();
    }
    Owner.Reset();
}

}  // namespace Dravik
