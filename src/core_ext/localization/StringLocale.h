#pragma once
// A designer's reference to a text by its key.
#include <optional>
#include <string>
#include <vector>

#include "base/Codec.h"

namespace Dravik {

/// The key of a text in content ("title": "quest_title_1"); its Text is looked up in the current language each
/// time, so it follows every switch.
class StringLocale {
public:
    StringLocale() = default;
    explicit StringLocale(std::string tag) : tag(std::move(tag)) {}

    const std::string& Tag() const { return tag; }
    void Tag(std::string value) { tag = std::move(value); }
    std::string Text() const;
    std::string Get(const std::vector<std::string>& values) const;
    explicit operator std::string() const { return Text(); }

    /// True for a wrapper with a key.
    static bool IsAssigned(const StringLocale* locale) { return locale && !locale->tag.empty(); }

private:
    std::string tag;
};

}  // namespace Dravik

namespace Engine {
/// Content writes a text reference as its key alone.
template <>
struct Codec<Dravik::StringLocale> {
    static void Read(Dravik::StringLocale& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Dravik::StringLocale& v);
    static void Copy(Dravik::StringLocale& target, const Dravik::StringLocale& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "text key"; }
};
}  // namespace Engine
