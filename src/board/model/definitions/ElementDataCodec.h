/*
 * Reads and writes a definition pointer as its name in the element table, and clones it as a plain
 * pointer. Null and the empty name both read as no element, without an error.
 */
#pragma once
// How content names a board element definition: by its name in the element table. For .cpp files only.
#include "base/Describe.h"
#include "board/model/definitions/ElementDatabase.h"

namespace Engine {
template <>
struct Codec<Dravik::ElementData*> {
    static void Read(Dravik::ElementData*& out, const JsonValue& value, LoadContext& context) {
        // Cleared first, so a failed read does not leave an earlier value behind.
        out = nullptr;
        if (value.IsNull()) return;
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected the name of a board element");
            return;
        }
        if (name->empty()) return;
        // Names are resolved during the read, so the element table must already be available.
        const Dravik::ElementDatabase* table = Dravik::ElementDatabase::Instance();
        out = table ? (*table)[*name] : nullptr;
        if (!out) context.Error("no board element is named \"" + *name + "\"");
    }
    static JsonValue Write(Dravik::ElementData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    static void Copy(Dravik::ElementData*& target, Dravik::ElementData* const& source, CloneContext&) {
        // Clones share the table's entry; the definition itself is not duplicated.
        target = source;
    }
    static std::string Name() { return "board element"; }
};
}  // namespace Engine
