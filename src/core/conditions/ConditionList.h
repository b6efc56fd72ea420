#pragma once
// A condition that combines its children: all of them, or any one.
#include <memory>
#include <optional>
#include <vector>

#include "core/conditions/Condition.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// True when all children hold (an empty list does), or with `any` when one does. Saves the state of its saveable
/// children under their index ("0", "1", ...), and nothing at all when none of them has state.
class ConditionList final : public Condition, public IConditionList, public ISerializable {
    DESCRIBED(ConditionList, Condition)

public:
    const std::vector<std::shared_ptr<ICondition>>& Conditions() const override { return conditions; }
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::vector<std::shared_ptr<ICondition>> conditions;
    bool any = false;

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    void UpdateValue(ICondition* changed);
    bool Combined() const;
};

}  // namespace Dravik
