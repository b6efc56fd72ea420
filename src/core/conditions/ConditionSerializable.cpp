#include "core/conditions/ConditionSerializable.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ConditionSerializable)
void ConditionSerializable::Describe(Engine::Type<ConditionSerializable>&) {}

DESCRIBE(ConditionProgressable)
void ConditionProgressable::Describe(Engine::Type<ConditionProgressable>&) {}

void ConditionProgressable::SetCurrentValue(float value) {
    currentValue = value;
    OnProgressChanged.Raise();
}

void ConditionProgressable::SetTargetValue(float value) {
    targetValue = value;
    OnProgressChanged.Raise();
}

}  // namespace Dravik
