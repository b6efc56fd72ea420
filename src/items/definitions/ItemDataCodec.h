/*
 * Reading turns a name into a pointer to the table's own entry, and writing turns it back, so the
 * item table must be loaded before content that refers to items.
 */
#pragma once
// How content names an item definition: by its name in the item table. For .cpp files only.
#include "base/Describe.h"
#include "items/definitions/ItemDatabase.h"

namespace Engine {
template <>
struct Codec<Dravik::ItemData*> {
    static void Read(Dravik::ItemData*& out, const JsonValue& value, LoadContext& context) {
        // Cleared first, so a failed read leaves null. JSON null and an empty name mean no item
        // and raise no error.
        out = nullptr;
        if (value.IsNull()) return;
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected the name of an item");
            return;
        }
        if (name->empty()) return;
        const Dravik::ItemDatabase* table = Dravik::ItemDatabase::Instance();
        out = table ? (*table)[*name] : nullptr;
        if (!out) context.Error("no item is named \"" + *name + "\"");
    }
    static JsonValue Write(Dravik::ItemData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    // Only the pointer is copied; a clone refers to the same definition.
    static void Copy(Dravik::ItemData*& target, Dravik::ItemData* const& source, CloneContext&) { target = source; }
    static std::string Name() { return "item"; }
};
}  // namespace Engine
