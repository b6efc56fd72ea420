#pragma once
// Typed reads from JSON objects: a default instead of a failure.
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "core/clock/DateTime.h"
#include "core/helpers/ExSystemObject.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// Reads a key of an object as T through `ExSystemObject`'s conversions (a stored integer as any narrower integer
/// or as a float, a double as an integer rounded halves to even, a text of digits as a number, an enumeration by
/// name or number). A missing object, key or a stored null gives the default silently; a failed conversion logs a
/// warning.
class JSONHelper {
public:
    template <typename T>
    static bool TryGet(const JsonObject* object, std::string_view key, T& value) {
        const JsonValue* stored = object ? object->Find(key) : nullptr;
        if (!stored || stored->IsNull()) {
            value = T();
            return false;
        }
        return ExSystemObject::TryCast(*stored, value);
    }
    template <typename T>
    static bool TryGet(const JsonObject& object, std::string_view key, T& value) {
        return TryGet(&object, key, value);
    }

    template <typename T>
    static T Get(const JsonObject* object, std::string_view key, T fallback) {
        T value{};
        return TryGet(object, key, value) ? value : fallback;
    }
    template <typename T>
    static T Get(const JsonObject& object, std::string_view key, T fallback) {
        return Get(&object, key, std::move(fallback));
    }

    /// Like `TryGet`, but `value` keeps what it held when the read fails.
    template <typename T>
    static bool GetInto(const JsonObject* object, std::string_view key, T& value) {
        T read{};
        if (!TryGet(object, key, read)) return false;
        value = std::move(read);
        return true;
    }

    /// The converted value when it lies within [low, high]; outside, the fallback with a warning, as for a failed
    /// conversion. Saved times and counts are read so, so that no later sum of them overflows.
    template <typename T>
    requires std::is_arithmetic_v<T>
    static T GetWithin(const JsonObject* object, std::string_view key, T fallback, T low, T high) {
        T value{};
        if (!TryGet(object, key, value)) return fallback;
        if (value >= low && value <= high) return value;
        WarnOutOfRange(key, static_cast<double>(value));
        return fallback;
    }
    /// Seconds of the game clock (a moment or a span) within any calendar date, as saves hold them.
    static int64_t GetSeconds(const JsonObject* object, std::string_view key, int64_t fallback) {
        return GetWithin<int64_t>(object, key, fallback, -kSavedSecondsLimit, kSavedSecondsLimit);
    }
    /// The seconds from 0001-01-01 to 10000-01-01: no saved time lies further from zero.
    static constexpr int64_t kSavedSecondsLimit = 315'537'897'600;
    /// A level or a count of activations: far beyond any play, so that a sum of a few stays in 32 bits.
    static int32_t GetLevel(const JsonObject* object, std::string_view key, int32_t fallback) {
        return GetWithin<int32_t>(object, key, fallback, 0, kSavedLevelLimit);
    }
    static constexpr int32_t kSavedLevelLimit = 1'000'000;

    /// The converted value, or a new empty T (an empty object, array or text).
    template <typename T>
    static T GetForced(const JsonObject* object, std::string_view key) {
        return Get(object, key, T());
    }
    template <typename T>
    static T GetForced(const JsonObject& object, std::string_view key) {
        return Get(&object, key, T());
    }

    /// An enumeration value as its member name (its number when it has no name), as saves write them.
    template <typename E>
    requires std::is_enum_v<E>
    static JsonValue ToValue(E value) { return EnumText(typeid(E), static_cast<int64_t>(value)); }
    /// A date and time as its US English text.
    static JsonValue ToValue(const DateTime& value) { return value.ToString(); }

private:
    static JsonValue EnumText(std::type_index type, int64_t number);
    static void WarnOutOfRange(std::string_view key, double value);
};

}  // namespace Dravik
