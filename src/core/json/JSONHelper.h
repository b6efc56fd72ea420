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
};

}  // namespace Dravik
