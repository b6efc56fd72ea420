#pragma once
#include <string>

#include "base/Codec.h"

namespace Engine {

/// An asset as content names it by resource path, without loading it: a data asset ("settings/General"), a prefab
/// ("prefabs/loading") or a file the store adopts ("sounds/click.ogg"). Reading one checks that the asset folders
/// hold it, so a wrong path is an error naming the file and the field.
struct AssetPath {
    std::string path;

    bool operator==(const AssetPath&) const = default;
};

template <>
struct Codec<AssetPath> {
    static void Read(AssetPath& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const AssetPath& v);
    static void Copy(AssetPath& target, const AssetPath& source, CloneContext&) { target = source; }
    static std::string Name() { return "asset path"; }
};

}  // namespace Engine
