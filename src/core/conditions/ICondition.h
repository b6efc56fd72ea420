#pragma once
// The contract of observable requirements: a truth value that follows some part of the game state and reports
// each change.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"

namespace Dravik {

/// A truth value kept current between `Init` and `DeInit`; inert before, frozen after. Handlers of `OnChanged`
/// receive the condition that changed.
class ICondition : public Engine::Object {
    DESCRIBED(ICondition, Engine::Object)

public:
    virtual bool IsTrue() const = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;

    Engine::Event<ICondition*> OnChanged;
};

/// A condition made of others.
class IConditionList {
public:
    virtual ~IConditionList() = default;
    virtual const std::vector<std::shared_ptr<ICondition>>& Conditions() const = 0;
};

}  // namespace Dravik
