/*
 * Makes the recipe record and its table known to the type system, with the recipe as the record's
 * required field.
 */
#include "board/model/MergeRecipeData.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(MergeRecipeData)
void MergeRecipeData::Describe(Engine::Type<MergeRecipeData>& type) {
    type.Field("recipe", &MergeRecipeData::_recipe).Required();
}

DESCRIBE(MergeRecipeDatabase)
void MergeRecipeDatabase::Describe(Engine::Type<MergeRecipeDatabase>&) {}

}  // namespace Dravik
