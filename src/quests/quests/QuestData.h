#pragma once
// A quest's content entry, the quest table and the way from a player to its quest service.
#include <string>
#include <vector>

#include "core_ext/database/TypedDatabase.h"
#include "core_ext/localization/StringLocale.h"
#include "items/values/Item.h"

namespace Engine {
class Node;
}

namespace Dravik {

class EntityData;
class Player;
class QuestActions;
class QuestActionsOrder;
class QuestDatabase;
class QuestManager;

/// What the player sees of a quest and the rules for when it may start. `holder` names the prefab whose
/// `QuestActionsOrder` holds the acts; the engine never changes an entry and copies that template for every run.
/// A template that cannot be found is logged at each use and makes the quest unable to start.
class QuestData : public TypedDatabaseEntry<QuestDatabase, QuestData> {
    DESCRIBED(QuestData, DatabaseEntry)

public:
    StringLocale Title;
    StringLocale Description;
    EntityData* GiverPrefab = nullptr;
    /// Ids of the quests that must be complete first.
    std::vector<int32_t> RequiredQuests;
    std::vector<Dravik::Item> Reward;
    int32_t Level = 1;
    bool UsePending = false;
    bool LevelBinding = false;
    /// The prefab path of the act template.
    std::string holder;

    /// The template's root, or null when `holder` is unset or names no prefab.
    Engine::Node* Holder() const;
    /// The template's act order, cached; null (with the error logged) when the template has none.
    QuestActionsOrder* Order() const;
    std::vector<QuestActions*> Stages() const;
    QuestActions* GetStage(int position) const;
    /// The entries of `RequiredQuests`; ids without an entry are left out.
    std::vector<QuestData*> RequiredQuestsData() const;

private:
    mutable Engine::Ref<QuestActionsOrder> order;
};

/// The quest table (content/tables/Quests.json). The content check loads every template and resolves the path of
/// every object in it, so a sequence can always find its steps by name.
class QuestDatabase : public TypedDatabase<QuestDatabase, QuestData> {
    DESCRIBED(QuestDatabase, Database)

public:
    /// The entry of the id, or null.
    QuestData* Item(int32_t id) const { return (*this)[id]; }
    /// Looks the id up in the loaded table; null without a table or an entry.
    static QuestData* Find(int32_t id);
    void CheckReferences(Engine::LoadContext& context) override;
};

/// The one-line way from a player to its quest service.
class QuestHelpers {
public:
    static QuestManager* Quests(Dravik::Player* player);
};

}  // namespace Dravik
