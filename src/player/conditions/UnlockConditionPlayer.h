#pragma once
// Unlock requirements owned by a player, and their all-of or any-of list.
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "core/conditions/UnlockCondition.h"

namespace Dravik {

class Player;

/// Marks requirements whose owner is a player.
class IUnlockConditionPlayer {
public:
    virtual ~IUnlockConditionPlayer() = default;
};

/// Marks a requirement made of others.
class IUnlockConditionList {
public:
    virtual ~IUnlockConditionList() = default;
    virtual const std::vector<std::shared_ptr<IUnlockCondition>>& Conditions() const = 0;
};

/// The base of requirements owned by a player; without an owner it is the current player. Subclasses subscribe
/// to their sources in Init and answer their state in CheckUnlocked.
class UnlockConditionPlayer : public UnlockCondition, public IUnlockConditionPlayer {
    DESCRIBED(UnlockConditionPlayer, UnlockCondition)

public:
    /// An owner that is not a player counts as none.
    bool Init(Engine::Object* owner) override;
    virtual bool Init(Dravik::Player* owner);
    void Unsubscribe() override { Owner.Reset(); }

    Engine::Ref<Dravik::Player> Owner;

protected:
    bool CheckUnlocked(bool /*showLockMessage*/) override { return true; }
};

/// All of its requirements (`any` false) or one of them (`any` true). The walk stops at the first answer that
/// decides, so with all-of only the first locked requirement shows its message. An empty list holds in all-mode.
class UnlockConditionList final : public UnlockConditionPlayer, public IUnlockConditionList {
    DESCRIBED(UnlockConditionList, UnlockConditionPlayer)

public:
    const std::vector<std::shared_ptr<IUnlockCondition>>& Conditions() const override { return conditions; }
    using UnlockConditionPlayer::Init;
    bool Init(Dravik::Player* owner) override;
    void Unsubscribe() override;

    std::vector<std::shared_ptr<IUnlockCondition>> conditions;
    bool any = false;

protected:
    bool CheckUnlocked(bool showLockMessage) override;

private:
    void ChildUnlocked() { TryUnlock(); }
};

}  // namespace Dravik
