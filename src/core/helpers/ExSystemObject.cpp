/*
 * Converts loosely typed JSON values to numbers, booleans, text, dates, colours and enumerations.
 * The casts first check the kind of the value: an unsupported kind gives the default result and
 * false without a log entry. Conversions that can fail then run inside Attempt, where a thrown
 * failure becomes a warning, a default result and false. Integers of every width, and enumerations
 * given as numbers, share ToInteger.
 */
#include "core/helpers/ExSystemObject.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "core/clock/DateTime.h"
#include "core/tools/StringUtils.h"

namespace Dravik {

using Engine::JsonType;
using Engine::JsonValue;

namespace {

/// A conversion the value's kind supports that still failed (a bad text, a number out of range).
class CastFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Null, arrays and objects are not scalars, so the casts built on this test turn them away
// quietly.
bool IsScalar(const JsonValue& value) { return value.IsBool() || value.IsNumber() || value.IsString(); }

// Brings the value to a sign flag and 64 bits in big, then checks it against the limits of I. For
// a negative number big holds the two's complement bits, so for int8_t the value -200 is restored
// by the signed cast near the end and fails against -128, while 200 fails against 127.
template <typename I>
I ToInteger(const JsonValue& value, std::string_view typeName) {
    const auto outOfRange = [&] {
        return CastFailure(fmt::format("{} is outside the range of {}", value.ToJson(), typeName));
    };
    int64_t whole = 0;
    bool negative = false;
    uint64_t big = 0;  // for unsigned 64-bit values above the signed range
    switch (value.Type()) {
        case JsonType::Bool: return static_cast<I>(value.AsBool() ? 1 : 0);
        case JsonType::Int:
            whole = value.AsInt();
            negative = whole < 0;
            big = static_cast<uint64_t>(whole);
            break;
        case JsonType::Float:
        case JsonType::Double: {
            // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The checks must
            // precede the casts, because converting a double the integer type cannot hold is
            // undefined. The upper bound here is 2^64, the first value past uint64_t; the limit of
            // a narrower type is applied at the end.
            const double rounded = Engine::RoundHalfEven(value.AsNumber());
            if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<I>::min()) ||
                rounded >= 18446744073709551616.0) {
                throw outOfRange();
            }
            negative = rounded < 0;
            if (negative) {
                whole = static_cast<int64_t>(rounded);
                big = static_cast<uint64_t>(whole);
            } else {
                big = static_cast<uint64_t>(rounded);
            }
            break;
        }
        case JsonType::String: {
            std::string_view text = StringUtils::Trim(value.AsString());
            // std::from_chars accepts no leading plus, so it is removed first.
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            negative = !text.empty() && text.front() == '-';
            const char* end = text.data() + text.size();
            // Text without a minus is parsed as unsigned, which lets 18446744073709551615 reach a
            // uint64_t; a minus is only accepted by the signed parse.
            const auto parsed =
                negative ? std::from_chars(text.data(), end, whole) : std::from_chars(text.data(), end, big);
            if (parsed.ec == std::errc::result_out_of_range) throw outOfRange();
            // The whole text must be consumed: 12abc and 1.5 stop early and fail, and empty text
            // fails through ec.
            if (parsed.ec != std::errc() || parsed.ptr != end) {
                throw CastFailure(fmt::format("{} is not a whole number", value.ToJson()));
            }
            if (negative) big = static_cast<uint64_t>(whole);
            break;
        }
        default: throw CastFailure("not a number");
    }
    if (negative) {
        if constexpr (std::is_unsigned_v<I>) {
            throw outOfRange();
        } else {
            const auto signedValue = static_cast<int64_t>(big);
            if (signedValue < static_cast<int64_t>(std::numeric_limits<I>::min())) throw outOfRange();
            return static_cast<I>(signedValue);
        }
    }
    if (big > static_cast<uint64_t>(std::numeric_limits<I>::max())) throw outOfRange();
    return static_cast<I>(big);
}

double ToDouble(const JsonValue& value) {
    switch (value.Type()) {
        case JsonType::Bool: return value.AsBool() ? 1 : 0;
        case JsonType::Int:
        case JsonType::Float:
        case JsonType::Double: return value.AsNumber();
        case JsonType::String: {
            const std::string_view text = StringUtils::Trim(value.AsString());
            double number = 0;
            const char* begin = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
            const auto parsed = std::from_chars(begin, text.data() + text.size(), number);
            // Trailing characters fail here, and so does a number beyond the range of double, such
            // as 1e999, because from_chars reports it through ec.
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || begin == parsed.ptr) {
                throw CastFailure(fmt::format("{} is not a number", value.ToJson()));
            }
            return number;
        }
        default: throw CastFailure("not a number");
    }
}

// Callers must rule out non-scalars first, so a value that is neither boolean nor number is text
// here. Numeric text is not accepted: the number 1 gives true, but the text 1 fails.
bool ToBool(const JsonValue& value) {
    if (const bool* b = value.TryBool()) return *b;
    if (value.IsNumber()) return value.AsNumber() != 0;
    const std::string text = StringUtils::ToLower(StringUtils::Trim(value.AsString()));
    if (text == "true") return true;
    if (text == "false") return false;
    throw CastFailure(fmt::format("{} is not true or false", value.ToJson()));
}

// Strings are returned raw, since their JSON form would add quotes and escapes. Booleans get a
// capital letter, which ToBool can read back because it lowers the case first.
std::string ToText(const JsonValue& value) {
    switch (value.Type()) {
        case JsonType::String: return value.AsString();
        case JsonType::Bool: return value.AsBool() ? "True" : "False";
        case JsonType::Float: return Engine::JsonNumberText(value.AsNumber(), 7);
        default: return value.ToJson();
    }
}

/// Runs a conversion; a failure is logged as a warning and answered with false.
template <typename T, typename F>
bool Attempt(const JsonValue& value, T& result, std::string_view typeName, F convert) {
    // The result is assigned only after the conversion returns. Any std::exception is caught, not
    // just CastFailure, so errors from called helpers end the same way.
    try {
        result = convert();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Warning("Cannot convert {} to {}: {}", value.ToJson(), typeName, e.what());
    }
    // A caller that ignores the answer gets a default value, not whatever the variable held
    // before.
    result = T();
    return false;
}

template <typename I>
bool CastInteger(const JsonValue& value, I& result, std::string_view typeName) {
    if (!IsScalar(value)) {
        result = I();
        return false;
    }
    return Attempt(value, result, typeName, [&] { return ToInteger<I>(value, typeName); });
}

template <typename F>
bool CastFloating(const JsonValue& value, F& result, std::string_view typeName) {
    if (!IsScalar(value)) {
        result = F();
        return false;
    }
    return Attempt(value, result, typeName, [&] {
        const double number = ToDouble(value);
        // Only finite numbers are checked against the range: 1e39 fails for float, while infinity
        // and NaN pass on to the cast.
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<F>::max())) {
            throw CastFailure(fmt::format("{} is outside the range of {}", value.ToJson(), typeName));
        }
        return static_cast<F>(number);
    });
}

}  // namespace

// The stringized type name, such as int8_t, is what the range errors and warnings show.
#define DRAVIK_INTEGER_CAST(Type)                                                   \
    template <>                                                                     \
    bool ExSystemObject::TryCastValue<Type>(const JsonValue& value, Type& result) { \
        return CastInteger(value, result, #Type);                                   \
    }
DRAVIK_INTEGER_CAST(int8_t)
DRAVIK_INTEGER_CAST(uint8_t)
DRAVIK_INTEGER_CAST(int16_t)
DRAVIK_INTEGER_CAST(uint16_t)
DRAVIK_INTEGER_CAST(int32_t)
DRAVIK_INTEGER_CAST(uint32_t)
DRAVIK_INTEGER_CAST(int64_t)
DRAVIK_INTEGER_CAST(uint64_t)
#undef DRAVIK_INTEGER_CAST

template <>
bool ExSystemObject::TryCastValue<float>(const JsonValue& value, float& result) {
    return CastFloating(value, result, "float");
}

template <>
bool ExSystemObject::TryCastValue<double>(const JsonValue& value, double& result) {
    return CastFloating(value, result, "double");
}

template <>
bool ExSystemObject::TryCastValue<bool>(const JsonValue& value, bool& result) {
    if (!IsScalar(value)) {
        result = false;
        return false;
    }
    return Attempt(value, result, "bool", [&] { return ToBool(value); });
}

template <>
bool ExSystemObject::TryCastValue<std::string>(const JsonValue& value, std::string& result) {
    if (!IsScalar(value)) {
        result.clear();
        return false;
    }
    // ToText has a branch for each scalar kind and throws no CastFailure, so this cast does
    // without Attempt.
    result = ToText(value);
    return true;
}

template <>
bool ExSystemObject::TryCastValue<DateTime>(const JsonValue& value, DateTime& result) {
    // Among numbers only the Int kind is taken; a Float or Double is turned away without a
    // warning, even when it is whole.
    if (!value.IsString() && !value.IsInt()) {
        result = DateTime();
        return false;
    }
    return Attempt(value, result, "DateTime", [&] {
        if (value.IsInt()) return DateTime(value.AsInt());
        const std::optional<DateTime> parsed = DateTime::Parse(value.AsString());
        if (!parsed) throw CastFailure("not a date and time");
        return *parsed;
    });
}

template <>
bool ExSystemObject::TryCastValue<Engine::Color>(const JsonValue& value, Engine::Color& result) {
    if (!value.IsString() && !value.IsArray()) {
        result = Engine::Color();
        return false;
    }
    return Attempt(value, result, "colour", [&] {
        Engine::LoadContext context;
        Engine::Color colour;
        Engine::Codec<Engine::Color>::Read(colour, value, context);
        // Read reports problems through the context, so they are turned into a throw for Attempt
        // to handle. Only the first message reaches the log, and a partly read colour is
        // discarded.
        if (context.HasErrors()) throw CastFailure(context.Errors().front());
        return colour;
    });
}

bool ExSystemObject::TryCastEnum(const JsonValue& value, std::type_index type, int64_t& number) {
    // Set before the first exit, so null and other unsupported kinds leave 0.
    number = 0;
    if (value.IsNull()) return false;
    if (const std::string* name = value.TryString()) {
        const Engine::EnumDescription* names = Engine::FindEnum(type);
        // Names are tried before numbers. When the type has no description or the text is not a
        // name it knows, the text is read as a whole number: 3 in quotes can still give 3, while
        // other words end in a warning and 0.
        const std::optional<int64_t> parsed = names ? names->Parse(StringUtils::Trim(*name)) : std::optional<int64_t>();
        if (parsed) {
            number = *parsed;
            return true;
        }
        return Attempt(value, number, "enumeration", [&] { return ToInteger<int64_t>(value, "enumeration"); });
    }
    if (!IsScalar(value)) return false;
    // The number is not compared with the declared values, so it may match no enumerator.
    // ToInteger's rules apply: 2.5 becomes 2 and true becomes 1.
    return Attempt(value, number, "enumeration", [&] { return ToInteger<int64_t>(value, "enumeration"); });
}

}  // namespace Dravik
