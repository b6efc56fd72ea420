/*
 * Describes the chain table to the content loader and checks that the links of its list chains
 * name existing elements.
 */
#include "board/model/definitions/MergeRecipeData.h"

#include "base/Describe.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/ListRecipe.h"

namespace Dravik {

DESCRIBE(MergeRecipeData)
void MergeRecipeData::Describe(Engine::Type<MergeRecipeData>& type) {
    type.Field("recipe", &MergeRecipeData::_recipe).Required();
}

DESCRIBE(MergeRecipeDatabase)
void MergeRecipeDatabase::Describe(Engine::Type<MergeRecipeDatabase>&) {}

void MergeRecipeDatabase::CheckReferences(Engine::LoadContext& context) {
    const ElementDatabase* elements = ElementDatabase::Instance();
    for (const MergeRecipeData* entry : TypedEntries()) {
        const auto* chain = dynamic_cast<const ListRecipe*>(entry->Recipe());
        // An entry without a recipe, or with another kind of recipe, is passed over.
        if (!chain) continue;
        Engine::LoadContext::Scope scope(context, entry->Name());
        // Reads the raw names, because Elements() would drop unknown ones and keep the shortened
        // list.
        for (const std::string& link : chain->Links()) {
            if (!elements || !(*elements)[link]) context.Error(fmt::format("no element \"{}\"", link));
        }
    }
}

}  // namespace Dravik
