#pragma once
// The objective of collecting, holding, bringing or spending a number of one item.
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

class ElementData;
class MergeContext;

/// Counts gains (Collect) or losses (Spend) of its item from the quest's begin and saves the count; reads the
/// held count live (Store); or waits for its quest's claim, which takes the items (Bring). Taking items the
/// player does not hold enough of takes nothing, and the objective completes all the same.
class QuestLogicCollect : public QuestLogic, public IQuestLogicItem {
    DESCRIBED(QuestLogicCollect, QuestLogic)

public:
    static constexpr const char* Name = "Quests/Collect";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    enum class Kind : int32_t { Collect = 0, Store = 1, Bring = 2, Spend = 3 };

    Kind QuestKind = Kind::Collect;
    Dravik::Item Item;
    double progress = 0;

    double Progress();
    bool IsObjectiveComplete() { return Progress() >= Item.Count(); }
    Dravik::Item ItemRequested() const override { return Item; }
    ElementData* RequestElementData() const;
    static std::string GetItemHint(const ItemData* item);

    void OnQuestBegin() override;
    void OnQuestEnd() override;
    void OnStart() override;
    std::optional<QuestActions::Objective> GetObjectivesInfo() override;
    void Show() override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

private:
    void ItemCheck(int32_t id, double change);
    void OnClaim(QuestData* quest, const std::vector<Dravik::Item>& items);
    Engine::Ref<Engine::Object> itemsSubscribed;
};

/// The player's first merge board, or null.
MergeContext* PlayerMergeContext();

}  // namespace Dravik
