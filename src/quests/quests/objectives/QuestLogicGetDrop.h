#pragma once
// The objective of obtaining a number of an item drawn from a level-gated list.
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

/// The variant of a drop objective: its target item and count, drawn when the quest begins and saved.
class QuestLogicGetDrop_Objective : public Objective {
    DESCRIBED(QuestLogicGetDrop_Objective, Objective)

public:
    float Koef = 30;
    std::optional<Dravik::Item> target;

    /// The target; one unit of the basic currency when none was drawn.
    const Dravik::Item& Target();
    /// Draws the target for the item: `Koef` spread over the `choices` items the draw picked from, rounded up.
    void Generate(const ItemData* item, size_t choices);
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
};

/// Completes once the player holds the target count of an item drawn at the quest's begin from `PossibleItems`
/// (those the player's level reaches), and takes those items when the act ends. Switching quests off keeps the
/// items: only an ending act takes them. A target of no item or no count abandons the quest.
class QuestLogicGetDrop : public QuestLogicT<QuestLogicGetDrop_Objective> {
    DESCRIBED(QuestLogicGetDrop, QuestLogic)

public:
    static constexpr const char* Name = "Quests/GetDrop";
    std::string_view EditorPath() const override { return Name; }

    struct ItemLevelInfo {
        DESCRIBED_STRUCT(ItemLevelInfo)
    public:
        int32_t Item = -1;
        int32_t MinLevel = 0;
    };

    std::vector<ItemLevelInfo> PossibleItems;
    std::vector<Dravik::Item> RewardPerItem;

    bool ShouldAbandon() override;
    void OnStart() override;
    void OnOwnerEnd() override;
    std::optional<std::vector<Dravik::Item>> GetBonusReward() override;
    std::optional<QuestActions::Objective> GetObjectivesInfo() override;
    void Show() override {}

protected:
    void OnGenerate() override;

private:
    void CheckItem(int32_t id, double change);
    Engine::Ref<Engine::Object> itemsSubscribed;
};

}  // namespace Dravik
