#include "core/conditions/Condition.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ICondition)
void ICondition::Describe(Engine::Type<ICondition>&) {}

DESCRIBE(Condition)
void Condition::Describe(Engine::Type<Condition>&) {}

void Condition::SetIsTrue(bool value) {
    if (value == isTrue) return;
    isTrue = value;
    OnChanged.Raise(this);
}

void Condition::Init() {
    const bool wasTrue = isTrue;
    isTrue = false;
    OnInit();
    if (wasTrue && !isTrue) OnChanged.Raise(this);
}

}  // namespace Dravik
