#pragma once
// How scene and prefab content names an entity definition: by its name in the entity table. For .cpp files only.
#include "base/Describe.h"
#include "entities/EntityDatabase.h"

namespace Engine {
template <>
struct Codec<Dravik::EntityData*> {
    static void Read(Dravik::EntityData*& out, const JsonValue& value, LoadContext& context) {
        out = nullptr;
        if (value.IsNull()) return;
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected the name of an entity definition");
            return;
        }
        const Dravik::EntityDatabase* table = Dravik::EntityDatabase::Instance();
        out = table ? (*table)[*name] : nullptr;
        if (!out) context.Error("no entity definition is named \"" + *name + "\"");
    }
    static JsonValue Write(Dravik::EntityData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    static void Copy(Dravik::EntityData*& target, Dravik::EntityData* const& source, CloneContext&) { target = source; }
    static std::string Name() { return "entity definition"; }
};
}  // namespace Engine
