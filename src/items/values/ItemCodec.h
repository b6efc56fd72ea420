/*
 * Reads, writes and copies an item for the engine's content system. Read collects the fields in
 * locals and builds the item at the end; Write emits the same two keys.
 */
#pragma once
// How content writes an item and count: { "id": 4, "count": 2 }; the count defaults to 1. For .cpp files only.
#include "base/Describe.h"
#include "items/values/Item.h"

namespace Engine {
template <>
struct Codec<Dravik::Item> {
    static void Read(Dravik::Item& out, const JsonValue& value, LoadContext& context) {
        const JsonObject* object = value.TryObject();
        // Anything but an object is reported and leaves the target as it was.
        if (!object) {
            context.Error("expected an item: { \"id\": number, \"count\": number }");
            return;
        }
        int32_t id = -1;
        double count = 1;
        for (const auto& [key, field] : *object) {
            LoadContext::Scope scope(context, key);
            if (key == "id") {
                Codec<int32_t>::Read(id, field, context);
            } else if (key == "count") {
                Codec<double>::Read(count, field, context);
            } else {
                context.Error("unknown field");
            }
        }
        // Runs even after an unknown field was reported, so the known ones still count. An object
        // without an id gives -1.
        out = Dravik::Item(id, count);
    }
    static JsonValue Write(const Dravik::Item& v) {
        return JsonObject{{"id", static_cast<int64_t>(v.id())}, {"count", v.Count()}};
    }
    static void Copy(Dravik::Item& target, const Dravik::Item& source, CloneContext&) { target = source; }
    static std::string Name() { return "item"; }
};
}  // namespace Engine
