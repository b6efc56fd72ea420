/*
 * Resolves a stored key through Language at every call, keeping no text of its own, and reads and
 * writes that key as a plain JSON string.
 */
#include "core_ext/localization/StringLocale.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

std::string StringLocale::Text() const { return Language::Get(tag); }

std::string StringLocale::Get(const std::vector<std::string>& values) const { return Language::Get(tag, values); }

}  // namespace Dravik

namespace Engine {

void Codec<Dravik::StringLocale>::Read(Dravik::StringLocale& out, const JsonValue& value, LoadContext& context) {
    if (const std::string* text = value.TryString()) {
        out.Tag(*text);
    } else {
        // This branch leaves the key in `out` as it was.
        context.Error("expected a text key");
    }
}

JsonValue Codec<Dravik::StringLocale>::Write(const Dravik::StringLocale& v) { return v.Tag(); }

}  // namespace Engine
