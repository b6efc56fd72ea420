#pragma once
// Progress conditions over the player's item changes, and the script step that adds or takes items.
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/ConditionSerializable.h"
#include "engine/script/ScriptGraph.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"

namespace Dravik {

/// Holds once the player has gained `collectingItem`'s amount of its item since the condition started: every gain
/// counts, whatever is held. The count is saved as {"cc": n}.
class ConditionCollectItem : public ConditionProgressable {
    DESCRIBED(ConditionCollectItem, ConditionProgressable)

public:
    std::optional<JsonObject> Serialize() override { return JsonObject{{"cc", collectedCount}}; }
    void Deserialize(const JsonObject* data) override;
    void ResetCondition() override { collectedCount = 0; }
    std::vector<std::string> GetLocalizationParams() const override;
    void CheckItems(int32_t id, double count);

    Item collectingItem;
    double collectedCount = 0;

protected:
    void OnInit() override;
    void OnDeInit() override;
};

/// Holds once the player has spent `spendingItem`'s amount of its item; spending keeps counting after that. The
/// count is saved as {"lostCount": n}.
class ConditionSpendItem : public ConditionProgressable {
    DESCRIBED(ConditionSpendItem, ConditionProgressable)

public:
    std::optional<JsonObject> Serialize() override { return JsonObject{{"lostCount", lostCount}}; }
    void Deserialize(const JsonObject* data) override;
    void ResetCondition() override { lostCount = 0; }
    std::vector<std::string> GetLocalizationParams() const override;
    void OnItemsUpdateEventHandler(int32_t id, double count);

    Item spendingItem;
    double lostCount = 0;

protected:
    void OnInit() override;
    void OnDeInit() override;
};

/// A script step that adds `Count` of an item to the current player (takes it for a negative count) and succeeds
/// when that happened. The item is an input: its id as written, or what a graph value or a value node gives.
class AddItem : public Engine::ScriptTask {
    DESCRIBED(AddItem, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    Engine::ScriptInput<int32_t> itemId{-1};
    double count = 1;
    DisplayType display = DisplayType::Normal;
};

}  // namespace Dravik
