#pragma once
// The chain table.
#include <memory>

#include "board/model/definitions/IRecipe.h"
#include "core_ext/database/TypedDatabase.h"

namespace Dravik {

class MergeRecipeDatabase;

/// One merge chain of the game, named so that boards can list the chains they use.
class MergeRecipeData : public TypedDatabaseEntry<MergeRecipeDatabase, MergeRecipeData, DatabaseSettings> {
    DESCRIBED(MergeRecipeData, DatabaseEntry)

public:
    IRecipe* Recipe() const { return _recipe.get(); }

    std::shared_ptr<IRecipe> _recipe;
};

/// Every merge chain of the game (content/tables/MergeRecipes.json).
class MergeRecipeDatabase : public TypedDatabase<MergeRecipeDatabase, MergeRecipeData, DatabaseSettings> {
    DESCRIBED(MergeRecipeDatabase, Database)

public:
    /// Every link of every chain must name an element.
    void CheckReferences(Engine::LoadContext& context) override;
};

}  // namespace Dravik
