#pragma once
// Requirements that unlock something (a building, an offer, a feature) for an owner.
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Dravik {

/// Answers whether its owner is unlocked, optionally telling the player why not, and raises `OnUnlocked` when
/// the requirement is met.
class IUnlockCondition : public Engine::Object {
    DESCRIBED(IUnlockCondition, Engine::Object)

public:
    /// Starts watching for the owner; answers the state.
    virtual bool Init(Engine::Object* owner) = 0;
    virtual void Unsubscribe() = 0;
    virtual bool IsUnlocked(bool showLockMessage = false) = 0;

    Engine::Event<> OnUnlocked;
};

/// The base of unlock conditions. A static requirement once met stays met without asking again; a dynamic one
/// (`IsDynamicCondition`) is checked on every question.
class UnlockCondition : public IUnlockCondition {
    DESCRIBED(UnlockCondition, IUnlockCondition)

public:
    /// Stores the owner and counts as unlocked; subclasses subscribe to their sources and answer their state.
    bool Init(Engine::Object* owner) override;
    bool Init() { return Init(nullptr); }
    bool IsUnlocked(bool showLockMessage = false) override;
    virtual bool IsDynamicCondition() const { return false; }
    /// Raises `OnUnlocked` when unlocked now; subclasses call it when their sources change.
    void TryUnlock();

    Engine::Object* Owner() const { return owner.Get(); }
    void SetOwner(Engine::Object* value) { owner = value; }

protected:
    virtual bool CheckUnlocked(bool showLockMessage) = 0;

    bool isUnlocked = false;

private:
    Engine::Ref<Engine::Object> owner;
};

}  // namespace Dravik
