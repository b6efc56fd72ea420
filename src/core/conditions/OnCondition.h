#pragma once
// Shows its object, or calls what content wired, according to a condition.
#include <memory>

#include "core/conditions/ICondition.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Starts its condition when created and follows it: with `activate` its own object is shown for true and hidden
/// for false, then `action` receives the value and `actionOnTrue` or `actionOnFalse` runs. Destroyed, it stops the
/// condition.
class OnCondition : public Engine::Component {
    DESCRIBED(OnCondition, Engine::Component)

public:
    std::shared_ptr<ICondition> condition;
    bool activate = true;
    Engine::CallList action;
    Engine::CallList actionOnTrue;
    Engine::CallList actionOnFalse;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Changed(ICondition* sender);
    void Apply(bool value);
};

}  // namespace Dravik
