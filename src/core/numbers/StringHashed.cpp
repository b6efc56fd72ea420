/*
 * Maps JSON to hashed texts and back: null stands for having no text, which keeps it distinct from
 * an empty text.
 */
#include "core/numbers/StringHashed.h"

#include "base/Describe.h"

void Engine::Codec<Dravik::StringHashed>::Read(Dravik::StringHashed& out, const JsonValue& value,
                                               LoadContext& context) {
    if (value.IsNull()) {
        out.SetValue(std::nullopt);
    } else if (const std::string* text = value.TryString()) {
        out.SetValue(*text);
    } else {
        // `out` keeps its earlier text and hash here.
        context.Error("expected a text");
    }
}

Engine::JsonValue Engine::Codec<Dravik::StringHashed>::Write(const Dravik::StringHashed& v) {
    return v.Value() ? JsonValue(*v.Value()) : JsonValue();
}
