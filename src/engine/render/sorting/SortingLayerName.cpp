/*
 * Reads and writes a sorting layer name as a JSON string, checking it against the main list on the
 * way in; a rejected value leaves `out` as it was.
 */
#include "engine/render/sorting/SortingLayerName.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "engine/render/sorting/SortingLayers.h"

namespace Engine {

void Codec<SortingLayerName>::Read(SortingLayerName& out, const JsonValue& value, LoadContext& context) {
    const std::string* text = value.TryString();
    if (!text) {
        context.Error("expected the name of a sorting layer");
        return;
    }
    // Tests whether an index was found, so layer 0 passes too.
    if (!SortingLayers::Main().Find(*text)) {
        context.Error(fmt::format("no sorting layer \"{}\" in {}.json", *text, SortingLayers::kTablePath));
        return;
    }
    out = SortingLayerName(*text);
}

JsonValue Codec<SortingLayerName>::Write(const SortingLayerName& v) { return JsonValue(v.Name()); }

}  // namespace Engine
