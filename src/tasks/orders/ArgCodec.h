/*
 * Lets the content loader read, write, copy and name one formula argument. Read reports problems
 * through the load context and carries on, so one pass can name several bad fields of the same
 * argument.
 */
#pragma once
// How content writes a named formula argument: { "Key": "K", "Value": 2 }. For .cpp files only.
#include "base/Describe.h"
#include "core/formula/Expression.h"

namespace Engine {
template <>
struct Codec<Dravik::Expression::Arg> {
    static void Read(Dravik::Expression::Arg& out, const JsonValue& value, LoadContext& context) {
        const JsonObject* object = value.TryObject();
        if (!object) {
            context.Error("expected an argument: { \"Key\": name, \"Value\": number }");
            return;
        }
        for (const auto& [key, field] : *object) {
            LoadContext::Scope scope(context, key);
            if (key == "Key") {
                Codec<std::string>::Read(out.Key, field, context);
            } else if (key == "Value") {
                Codec<double>::Read(out.Value, field, context);
            } else {
                context.Error("unknown field");
            }
        }
        // Checked after the loop because the fields may come in any order. A missing Value is no
        // error: it leaves the number that `out` already held.
        if (out.Key.empty()) context.Error("an argument needs a Key");
    }
    static JsonValue Write(const Dravik::Expression::Arg& v) { return JsonObject{{"Key", v.Key}, {"Value", v.Value}}; }
    static void Copy(Dravik::Expression::Arg& target, const Dravik::Expression::Arg& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "argument"; }
};
}  // namespace Engine
