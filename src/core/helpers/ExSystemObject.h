#pragma once
// Converting loosely typed values (numbers and texts read from JSON, enumeration names) into the type a caller
// wants, with a fallback instead of a failure.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

#include "base/Json.h"

namespace Engine {
struct Color;
}

namespace Dravik {

class DateTime;

/// Conversions in the invariant format: "." as decimal point, no grouping, floating point to integer rounded
/// halves to even. A value that cannot be converted logs a warning (objects and arrays silently) and gives the
/// fallback; nothing here throws.
class ExSystemObject {
public:
    /// True with the converted value, or false with `result` reset to T's default. Supported targets: truth
    /// values, integers of 8 to 64 bits, float, double, text, enumerations, DateTime and Engine::Color.
    template <typename T>
    static bool TryCast(const Engine::JsonValue& value, T& result) {
        if constexpr (std::is_enum_v<T>) {
            int64_t number = 0;
            const bool ok = TryCastEnum(value, typeid(T), number);
            result = ok ? static_cast<T>(number) : T();
            return ok;
        } else if constexpr (std::is_same_v<T, Engine::JsonValue>) {
            result = value;
            return !value.IsNull();
        } else if constexpr (std::is_same_v<T, Engine::JsonObject>) {
            return TakeIf(value.TryObject(), result);
        } else if constexpr (std::is_same_v<T, Engine::JsonArray>) {
            return TakeIf(value.TryArray(), result);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime> ||
                             std::is_same_v<T, Engine::Color>) {
            return TryCastValue(value, result);
        } else {
            // Anything else has no standard conversion from a loose value.
            result = T();
            return false;
        }
    }

    template <typename T>
    static T Cast(const Engine::JsonValue& value, T fallback) {
        T result{};
        return TryCast(value, result) ? result : fallback;
    }

    /// The converted value, or a default-made T.
    template <typename T>
    static T CastNew(const Engine::JsonValue& value) {
        return Cast(value, T());
    }

    /// Text and the built-in numeric, character and truth-value types; enumerations and structures are not.
    template <typename T>
    static constexpr bool IsPrimitive() {
        return std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
    }

private:
    template <typename T>
    static bool TakeIf(const T* stored, T& result) {
        result = stored ? *stored : T();
        return stored != nullptr;
    }
    template <typename T>
    static bool TryCastValue(const Engine::JsonValue& value, T& result);
    static bool TryCastEnum(const Engine::JsonValue& value, std::type_index type, int64_t& number);
};

}  // namespace Dravik
