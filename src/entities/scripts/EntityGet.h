#pragma once
// Visual-script nodes that find the player's entities: a value node that hands out the entities of one
// definition, and a step that looks them up by definitions or categories and keeps them in graph values.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/ScriptGraph.h"

namespace Dravik {

class EntityBase;

/// The step: every entity of the own player whose definition (its override when set) is one of `DataID`, or,
/// without `GetByID`, lies in one of `Category`, in the registry's order. The first, a random one and all of them
/// go to the graph values that `GetFirst`, `GetRandom` and `GetAll` name (none, or an empty list, without a
/// match). Ends at once: successful when something matched.
class EntityGet : public Engine::ScriptTask {
    DESCRIBED(EntityGet, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    std::string Info() const override;
    std::string Category() const override { return "Dravik/Entities"; }
    /// The matches for the ids or the category hashes as the step reads them.
    std::vector<EntityBase*> Find(const std::vector<int32_t>& ids, const std::vector<int32_t>& categories) const;

    bool GetByID = true;
    Engine::ScriptInput<std::vector<int32_t>> DataID;
    /// Category hashes of the entity table.
    Engine::ScriptInput<std::vector<int32_t>> CategoryHashes;
    /// Names of the graph values that receive the first, a random and every match; empty: not kept.
    std::string GetFirst;
    std::string GetRandom;
    std::string GetAll;
};

namespace Values {

/// The value node: the own player's entities of the definition `id`, on the ports "First" (none when there is
/// none) and "All" (a list, empty without a registry).
class EntityGet : public Engine::ScriptValueNode {
    DESCRIBED(EntityGet, Engine::ScriptValueNode)

public:
    Engine::ScriptValue Output(Engine::ScriptGraph& graph, const std::string& port) override;
    std::string Info() const override;
    std::string Category() const override { return "Dravik/Entities"; }

    int32_t id = -1;
};

}  // namespace Values

}  // namespace Dravik
