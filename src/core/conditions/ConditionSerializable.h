#pragma once
// Conditions with saved state, and those that count towards a target (collect 20 planks).
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/conditions/Condition.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// A condition that keeps state in the save. The base keeps an empty record and restores nothing.
class ConditionSerializable : public Condition, public ISerializable {
    DESCRIBED(ConditionSerializable, Condition)

public:
    std::optional<JsonObject> Serialize() override { return JsonObject(); }
    void Deserialize(const JsonObject*) override {}
    /// Starts the progress over.
    virtual void ResetCondition() {}
};

/// A saved condition with progress: a current and a target value. Setting either raises `OnProgressChanged`, even
/// with the same value.
class ConditionProgressable : public ConditionSerializable {
    DESCRIBED(ConditionProgressable, ConditionSerializable)

public:
    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);
    float TargetValue() const { return targetValue; }
    void SetTargetValue(float value);
    /// The parameters of the condition's localized description.
    virtual std::vector<std::string> GetLocalizationParams() const { return {}; }

    Engine::Event<> OnProgressChanged;

private:
    float currentValue = 0;
    float targetValue = 0;
};

}  // namespace Dravik
