#pragma once
// The base of conditions: the stored value, its change event and the start and stop around the sources.
#include "core/conditions/ICondition.h"

namespace Dravik {

/// Subclasses subscribe to their sources in `OnInit` and set the value through `SetIsTrue`, which raises
/// `OnChanged` only on a change. `Init` re-evaluates from false, so every observer sees a change whenever the value
/// after `Init` differs from the one before it.
class Condition : public ICondition {
    DESCRIBED(Condition, ICondition)

public:
    bool IsTrue() const override { return isTrue; }
    void SetIsTrue(bool value);
    void Init() override;
    void DeInit() override { OnDeInit(); }

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;

private:
    bool isTrue = false;
};

}  // namespace Dravik
