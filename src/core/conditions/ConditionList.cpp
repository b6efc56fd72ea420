#include "core/conditions/ConditionList.h"

#include <string>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ConditionList)

void ConditionList::Describe(Engine::Type<ConditionList>& type) {
    type.Field("conditions", &ConditionList::conditions);
    type.Field("any", &ConditionList::any);
}

void ConditionList::OnInit() {
    for (const auto& child : conditions) {
        if (!child) continue;
        child->Init();
        child->OnChanged.Add(this, &ConditionList::UpdateValue);
    }
    UpdateValue(nullptr);
}

void ConditionList::OnDeInit() {
    for (const auto& child : conditions) {
        if (!child) continue;
        child->OnChanged.Remove(this, &ConditionList::UpdateValue);
        child->DeInit();
    }
}

void ConditionList::UpdateValue(ICondition*) { SetIsTrue(Combined()); }

bool ConditionList::Combined() const {
    for (const auto& child : conditions) {
        const bool holds = child && child->IsTrue();
        if (any && holds) return true;
        if (!any && !holds) return false;
    }
    return !any || conditions.empty();
}

std::optional<JsonObject> ConditionList::Serialize() {
    std::optional<JsonObject> out;
    for (size_t i = 0; i < conditions.size(); ++i) {
        auto* saveable = dynamic_cast<ISerializable*>(conditions[i].get());
        if (!saveable) continue;
        std::optional<JsonObject> state = saveable->Serialize();
        if (!state) continue;
        if (!out) out.emplace();
        out->Set(std::to_string(i), std::move(*state));
    }
    return out;
}

void ConditionList::Deserialize(const JsonObject* data) {
    for (size_t i = 0; i < conditions.size(); ++i) {
        auto* saveable = dynamic_cast<ISerializable*>(conditions[i].get());
        if (!saveable) continue;
        const JsonValue* state = data ? data->Find(std::to_string(i)) : nullptr;
        saveable->Deserialize(state ? state->TryObject() : nullptr);
    }
}

}  // namespace Dravik
