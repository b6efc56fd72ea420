/*
 * Looks up the current player's entities for scripts in two ways. The task filters the registry by
 * definition ids or category hashes in Find, and Execute stores the matches under the graph value
 * names that are set. The value node in Values asks the registry directly for the entities of one
 * definition and answers by port name. Both give null or an empty list when nothing is found.
 */
#include "entities/scripts/EntityGet.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/script/ScriptInputCodec.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"

namespace Dravik {

DESCRIBE(EntityGet)

namespace Values {
DESCRIBE(EntityGet)
}  // namespace Values

namespace {

// Converts each pointer to the base type that script lists hold; the entities themselves are not
// copied.
std::vector<Engine::Object*> AsObjects(const std::vector<EntityBase*>& entities) {
    return {entities.begin(), entities.end()};
}

std::string DefinitionName(int32_t id) {
    const EntityDatabase* table = EntityDatabase::Instance();
    const DatabaseEntry* entry = table ? (*table)[id] : nullptr;
    return entry ? entry->Name() : "null";
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void EntityGet::Describe(Engine::Type<EntityGet>& type) {
    type.Field("GetByID", &EntityGet::GetByID);
    type.Field("DataID", &EntityGet::DataID);
    // Described as Category although the member is CategoryHashes, since a class cannot have a
    // field and a method both named Category.
    type.Field("Category", &EntityGet::CategoryHashes);
    type.Field("GetFirst", &EntityGet::GetFirst);
    type.Field("GetRandom", &EntityGet::GetRandom);
    type.Field("GetAll", &EntityGet::GetAll);
}

std::vector<EntityBase*> EntityGet::Find(const std::vector<int32_t>& ids,
                                         const std::vector<int32_t>& categories) const {
    const PlayerEntities* registry = PlayerEntities::Current();
    if (!registry) return {};
    return registry->GetEntities([&](const EntityBase& entity) {
        const EntityData* definition = entity.EntityData();
        // An entity without a definition has neither id nor category to compare and never matches.
        if (!definition) return false;
        return GetByID ? Contains(ids, definition->ID()) : Contains(categories, definition->Category());
    });
}

Engine::TaskStatus EntityGet::Execute(Engine::ScriptGraph& graph) {
    // Only the input of the chosen mode is read from the graph; Find ignores the other list, so an
    // empty one is passed.
    const std::vector<EntityBase*> found = GetByID ? Find(DataID.Get(graph), {}) : Find({}, CategoryHashes.Get(graph));
    EntityBase* first = found.empty() ? nullptr : found.front();
    // Relies on Range leaving out its upper bound: three matches need an index from 0 to 2. The
    // number is drawn even if GetRandom is unset, which advances the graph's random sequence.
    EntityBase* random =
        found.empty() ? nullptr : found[static_cast<size_t>(graph.Rand().Range(0, static_cast<int>(found.size())))];
    // Without a match null is written, replacing what an earlier run left under that name.
    if (!GetFirst.empty()) graph.SetValue(GetFirst, Engine::ScriptValue(static_cast<Engine::Object*>(first)));
    if (!GetRandom.empty()) graph.SetValue(GetRandom, Engine::ScriptValue(static_cast<Engine::Object*>(random)));
    if (!GetAll.empty()) graph.SetValue(GetAll, Engine::ScriptValue::List(AsObjects(found)));
    return found.empty() ? Engine::TaskStatus::Failure : Engine::TaskStatus::Success;
}

std::string EntityGet::Info() const {
    // A bound input shows its own text, because its values come from the graph when the step runs;
    // otherwise the fixed values are turned into names.
    if (GetByID ? DataID.IsBound() : CategoryHashes.IsBound())
        return "Get " + (GetByID ? DataID.Text() : CategoryHashes.Text());
    std::vector<std::string> names;
    const EntityDatabase* table = EntityDatabase::Instance();
    if (GetByID) {
        for (int32_t id : DataID.Value) names.push_back(DefinitionName(id));
    } else {
        for (int32_t hash : CategoryHashes.Value) names.push_back(table ? table->GetCategoryName(hash) : "null");
    }
    if (names.empty()) return "Get [EMPTY]";
    std::string text = "Get ";
    // The separator goes before each name but the first: A and B give "Get A, B".
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

namespace Values {

void EntityGet::Describe(Engine::Type<EntityGet>& type) { type.Field("id", &EntityGet::id); }

Engine::ScriptValue EntityGet::Output(Engine::ScriptGraph& /*graph*/, const std::string& port) {
    const PlayerEntities* registry = PlayerEntities::Current();
    const EntityDatabase* table = EntityDatabase::Instance();
    // A missing entry, or one that is not an EntityData, becomes null and leads to the empty list.
    const auto* definition = table ? dynamic_cast<const EntityData*>((*table)[id]) : nullptr;
    const std::vector<EntityBase*> none;
    const std::vector<EntityBase*>& all = registry && definition ? registry->GetEntities(definition) : none;
    if (port == "First") return Engine::ScriptValue(static_cast<Engine::Object*>(all.empty() ? nullptr : all.front()));
    if (port == "All") return Engine::ScriptValue::List(AsObjects(all));
    // An unknown port raises an error, so a misspelt name is not mistaken for an empty result.
    throw std::runtime_error("EntityGet has no port \"" + port + "\" (First, All)");
}

std::string EntityGet::Info() const { return "Get: " + DefinitionName(id); }

}  // namespace Values

}  // namespace Dravik
