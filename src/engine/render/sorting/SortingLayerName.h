#pragma once
#include <string>

#include "base/Codec.h"

namespace Engine {

/// A sorting layer as content names it. Reading one from content checks the name against SortingLayers::Main, so
/// a layer the table lacks is an error naming the file and the field; code may set any name, and an unknown one
/// sorts as "Default".
class SortingLayerName {
public:
    SortingLayerName() = default;
    explicit SortingLayerName(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool operator==(const SortingLayerName&) const = default;

private:
    std::string name = "Default";
};

template <>
struct Codec<SortingLayerName> {
    static void Read(SortingLayerName& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const SortingLayerName& v);
    static void Copy(SortingLayerName& target, const SortingLayerName& source, CloneContext&) { target = source; }
    static std::string Name() { return "sorting layer"; }
};

}  // namespace Engine
