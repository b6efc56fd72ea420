/*
 * Describes the table's one required field and checks its entries, opening a scope for the field
 * and one for each entry so that errors can say where they arose.
 */
#include "engine/render/sorting/SortingLayerTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"

namespace Engine {

DESCRIBE(SortingLayerTable)

void SortingLayerTable::Describe(Type<SortingLayerTable>& type) {
    type.Field("layers", &SortingLayerTable::layers).Required();
}

void SortingLayerTable::Check(LoadContext& context) {
    LoadContext::Scope field(context, "layers");
    if (layers.empty()) context.Error("lists no sorting layer");
    for (size_t i = 0; i < layers.size(); ++i) {
        LoadContext::Scope entry(context, fmt::format("[{}]", i));
        // Only earlier entries are searched, so in A, B, A the error falls on [2] and not on [0].
        if (layers[i].empty())
            context.Error("a sorting layer needs a name");
        else if (std::find(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(i), layers[i]) !=
                 layers.begin() + static_cast<std::ptrdiff_t>(i))
            context.Error(fmt::format("\"{}\" is named twice", layers[i]));
    }
}

}  // namespace Engine
