/*
 * Gives each plain field type the same four static functions: Read from JSON, Write to JSON, Copy
 * for cloning, and Name for a readable type name. A codec is chosen at compile time, by exact type
 * or through enable_if for whole families such as integers and enumerations. The readers with
 * bodies here check the value first and assign last, so a rejected value leaves the target as it
 * was. Numbers and vectors share the detail helpers, and enumerations look their names up in a
 * registry keyed by type.
 */
#pragma once
// How the plain types of content fields read from JSON, write to it and copy: truth values, numbers, texts,
// enumerations, vectors, colours, rectangles and JSON itself. Include base/Describe.h rather than this.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/Codec.h"
#include "base/Json.h"
#include "base/LoadContext.h"
#include "base/Math.h"

namespace Engine {

/// Names of an enumeration's members, registered by DESCRIBE_ENUM; content may use a name or a number.
struct EnumDescription {
    // Pairs a name with its number. Parse goes from name to number and NameOf goes back; the
    // enumeration codec takes an empty NameOf as "no name for this number".
    std::vector<std::pair<std::string, int64_t>> members;
    std::optional<int64_t> Parse(std::string_view name) const;
    std::string_view NameOf(int64_t value) const;
};
// Keyed by the C++ type, because the codec knows nothing of an enumeration but typeid(V). FindEnum
// may give null for an unregistered type, and the codec then works with numbers only.
void RegisterEnum(std::type_index type, EnumDescription description);
const EnumDescription* FindEnum(std::type_index type);

namespace detail {
// Callers add no message of their own when this returns false; they just leave their target alone.
bool ReadNumber(const JsonValue& value, double& out, LoadContext& context);
}  // namespace detail

// No conversion is made here: whatever TryBool does not recognise is an error, and the field keeps
// its earlier value.
template <>
struct Codec<bool> {
    static void Read(bool& out, const JsonValue& value, LoadContext& context) {
        if (const bool* b = value.TryBool()) {
            out = *b;
        } else {
            context.Error("expected true or false");
        }
    }
    static JsonValue Write(const bool& v) { return v; }
    static void Copy(bool& target, const bool& source, CloneContext&) { target = source; }
    static std::string Name() { return "bool"; }
};

// Covers every integer width through one double. bool is also an integral type in C++, so it is
// excluded here to leave Codec<bool> as the only match.
template <typename V>
struct Codec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        double number = 0;
        if (!detail::ReadNumber(value, number, context)) return;
        // For a uint8_t, 3.0 passes, 2.5 fails because its floor is 2, and 300 fails because it is
        // above 255. NaN differs even from itself and so fails the first test, while the
        // infinities fail the range tests. The check must come before the cast, since converting
        // an out-of-range double to an integer is undefined.
        if (number != std::floor(number) || number < static_cast<double>(std::numeric_limits<V>::min()) ||
            number > static_cast<double>(std::numeric_limits<V>::max())) {
            context.Error(fmt::format("{} is not a whole number in range", value.ToJson()));
            return;
        }
        out = static_cast<V>(number);
    }
    static JsonValue Write(const V& v) { return static_cast<int64_t>(v); }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "integer"; }
};

// Fractions are welcome here, so the number is only narrowed to V; a float field takes the nearest
// float to 0.1, not the double itself.
template <typename V>
struct Codec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        double number = 0;
        if (detail::ReadNumber(value, number, context)) out = static_cast<V>(number);
    }
    static JsonValue Write(const V& v) { return v; }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "number"; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& out, const JsonValue& value, LoadContext& context) {
        if (const std::string* s = value.TryString()) {
            out = *s;
        } else {
            context.Error("expected a text");
        }
    }
    static JsonValue Write(const std::string& v) { return v; }
    static void Copy(std::string& target, const std::string& source, CloneContext&) { target = source; }
    static std::string Name() { return "text"; }
};

// Accepts three forms, tried in this order: a name, a list of names, a whole number. Text never
// falls through to the number form, so "2" is looked up as a name.
template <typename V>
struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        const EnumDescription* names = FindEnum(typeid(V));
        if (const std::string* s = value.TryString()) {
            // Without a registered description no name can be resolved, and any text ends in the
            // error below.
            if (auto parsed = names ? names->Parse(*s) : std::nullopt) {
                out = static_cast<V>(*parsed);
            } else {
                context.Error(fmt::format("unknown value \"{}\"", *s));
            }
            return;
        }
        // Without registered names a list skips this branch and ends in the general error at the
        // bottom.
        if (value.IsArray() && names) {
            // A list of names combines flags.
            int64_t bits = 0;
            // The bits gather in a local, so one bad entry rejects the whole list and the target
            // keeps its value. Entries must be texts; a number inside the list counts as an
            // unknown flag. An empty list gives 0.
            for (const auto& item : value.AsArray()) {
                auto parsed = item.TryString() ? names->Parse(*item.TryString()) : std::nullopt;
                if (!parsed) {
                    context.Error(fmt::format("unknown flag {}", item.ToJson()));
                    return;
                }
                // Members worth 1 and 4 combine to 5, and naming one of them twice changes
                // nothing.
                bits |= *parsed;
            }
            out = static_cast<V>(bits);
            return;
        }
        // The number is not compared with the registered members, which lets combined flags such
        // as 5 be read back after Write has stored them as a number.
        if (value.IsInt()) {
            out = static_cast<V>(value.AsInt());
            return;
        }
        context.Error("expected a name or number");
    }
    static JsonValue Write(const V& v) {
        const EnumDescription* names = FindEnum(typeid(V));
        const auto number = static_cast<int64_t>(v);
        // The name is preferred. A value with an empty name, such as a combination of flags that
        // has no member of its own, goes out as its number.
        if (names && !names->NameOf(number).empty()) return std::string(names->NameOf(number));
        return number;
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "enumeration"; }
};

namespace detail {
// Fills `count` floats of `out`, so the caller's buffer must hold at least that many. The result
// must be tested before the buffer is used.
bool ReadFloats(const JsonValue& value, float* out, int count, LoadContext& context);
}

// One codec for the three float vectors, with the length taken from the type: a Vec3 asks
// ReadFloats for 3 numbers and Write produces an array of 3.
template <typename V>
struct Codec<V, std::enable_if_t<std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>>> {
    static constexpr int N = V::length();
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        // Sized for Vec4, the longest of the three; shorter vectors use only the first N places.
        float f[4] = {};
        if (detail::ReadFloats(value, f, N, context)) {
            for (int i = 0; i < N; ++i) out[i] = f[i];
        }
    }
    static JsonValue Write(const V& v) {
        JsonArray a;
        for (int i = 0; i < N; ++i) a.Add(v[i]);
        return a;
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return fmt::format("[{} numbers]", N); }
};

/// Whole-number pairs such as cell positions: [x, y].
template <>
struct Codec<IVec2> {
    static void Read(IVec2& out, const JsonValue& value, LoadContext& context) {
        float f[2] = {};
        if (!detail::ReadFloats(value, f, 2, context)) return;
        // The pair is read as floats first, so fractions have to be refused here: [3, 4] passes,
        // while [3, 4.5] is an error instead of being cut to [3, 4].
        if (f[0] != std::floor(f[0]) || f[1] != std::floor(f[1])) {
            context.Error(fmt::format("{} is not a pair of whole numbers", value.ToJson()));
            return;
        }
        out = IVec2(static_cast<int>(f[0]), static_cast<int>(f[1]));
    }
    static JsonValue Write(const IVec2& v) {
        JsonArray a;
        a.Add(static_cast<int64_t>(v.x));
        a.Add(static_cast<int64_t>(v.y));
        return a;
    }
    static void Copy(IVec2& target, const IVec2& source, CloneContext&) { target = source; }
    static std::string Name() { return "[2 whole numbers]"; }
};

/// Colours read from "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels 0 to 1.
template <>
struct Codec<Color> {
    static void Read(Color& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Color& v);
    static void Copy(Color& target, const Color& source, CloneContext&) { target = source; }
    static std::string Name() { return "colour"; }
};

// The array order is x, y, width, height, so the third and fourth numbers are a size and not the
// opposite corner.
template <>
struct Codec<Rect> {
    static void Read(Rect& out, const JsonValue& value, LoadContext& context) {
        float f[4] = {};
        if (detail::ReadFloats(value, f, 4, context)) out = {f[0], f[1], f[2], f[3]};
    }
    static JsonValue Write(const Rect& v) { return JsonArray{v.x, v.y, v.width, v.height}; }
    static void Copy(Rect& target, const Rect& source, CloneContext&) { target = source; }
    static std::string Name() { return "rectangle"; }
};

// Takes any JSON as it is and reports nothing, which leaves checking the content to whoever uses
// the field.
template <>
struct Codec<JsonValue> {
    static void Read(JsonValue& out, const JsonValue& value, LoadContext&) { out = value; }
    static JsonValue Write(const JsonValue& v) { return v; }
    static void Copy(JsonValue& target, const JsonValue& source, CloneContext&) { target = source; }
    static std::string Name() { return "JSON"; }
};

// Unlike the JsonValue codec this one insists on an object, so a list or a number is reported
// while loading.
template <>
struct Codec<JsonObject> {
    static void Read(JsonObject& out, const JsonValue& value, LoadContext& context) {
        if (const JsonObject* o = value.TryObject()) {
            out = *o;
        } else {
            context.Error("expected an object");
        }
    }
    static JsonValue Write(const JsonObject& v) { return v; }
    static void Copy(JsonObject& target, const JsonObject& source, CloneContext&) { target = source; }
    static std::string Name() { return "object"; }
};

}  // namespace Engine
