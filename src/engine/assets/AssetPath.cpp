/*
 * Reads and writes an asset path as a JSON string, checking on reading that the asset exists but
 * not loading it; a failed read reports to the context and leaves the output unchanged.
 */
#include "engine/assets/AssetPath.h"

#include "base/Describe.h"
#include "engine/assets/Assets.h"

namespace Engine {

void Codec<AssetPath>::Read(AssetPath& out, const JsonValue& value, LoadContext& context) {
    const std::string* text = value.TryString();
    if (!text || text->empty()) {
        context.Error("expected an asset's path, such as \"prefabs/loading\"");
        return;
    }
    const Assets& assets = Assets::Main();
    // Loaded assets count first, since an adopted one need not have a file of that name.
    if (!assets.Find(*text) && !assets.Locate(*text) && !assets.Locate(*text + ".json")) {
        context.Error(
            fmt::format("no asset \"{}\" (neither {} nor {}.json is in an asset folder)", *text, *text, *text));
        return;
    }
    out.path = *text;
}

JsonValue Codec<AssetPath>::Write(const AssetPath& v) { return JsonValue(v.path); }

}  // namespace Engine
