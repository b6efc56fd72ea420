#pragma once
// Shows an object, or runs an action, once a requirement of the shown player holds.
#include <memory>

#include "core/conditions/UnlockCondition.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// Switched off at the start of every load of any player and decided again after it, with the loaded player as
/// the requirement's owner. Switching on runs `action`; with `activate` it also shows the object (switching off
/// hides it).
class OnUnlockConditions final : public Engine::Component {
    DESCRIBED(OnUnlockConditions, Engine::Component)

public:
    /// Switches on whatever the requirement's state (for buttons).
    void Activate();

    std::shared_ptr<IUnlockCondition> condition;
    bool activate = true;
    Engine::CallList action;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BeforeLoad(Dravik::Player* player, bool firstLoad);
    void AfterLoaded(Dravik::Player* player, bool firstLoad);
    void CheckActivation();
    void Release();
    void Switch(bool on);
};

}  // namespace Dravik
