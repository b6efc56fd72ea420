#include "core/conditions/OnCondition.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(OnCondition)

void OnCondition::Describe(Engine::Type<OnCondition>& type) {
    type.Field("condition", &OnCondition::condition);
    type.Field("activate", &OnCondition::activate);
    type.Field("action", &OnCondition::action);
    type.Field("actionOnTrue", &OnCondition::actionOnTrue);
    type.Field("actionOnFalse", &OnCondition::actionOnFalse);
}

void OnCondition::OnCreate() {
    if (!condition) return;
    condition->Init();
    condition->OnChanged.Add(this, &OnCondition::Changed);
    Apply(condition->IsTrue());
}

void OnCondition::OnDestroy() {
    if (!condition) return;
    condition->OnChanged.Remove(this, &OnCondition::Changed);
    condition->DeInit();
}

void OnCondition::Changed(ICondition* sender) { Apply(sender->IsTrue()); }

void OnCondition::Apply(bool value) {
    if (activate) GetNode().SetActive(value);
    action.Invoke(Engine::JsonValue(value));
    (value ? actionOnTrue : actionOnFalse).Invoke();
}

}  // namespace Dravik
