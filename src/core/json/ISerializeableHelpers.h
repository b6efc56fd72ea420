#pragma once
// Lists of saveable objects to JSON arrays and back.
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/helpers/ExSystemObject.h"
#include "core/json/ISerializable.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

/// Turns lists of `ISerializable` objects (T default-constructible) into arrays of their records and back. An
/// element of a stored array that is neither an object nor null throws std::bad_cast.
class ISerializeableHelpers {
public:
    /// The records of the present elements, in order; an empty array for no list.
    template <typename T>
    static JsonArray Serialize(const std::vector<std::shared_ptr<T>>* list) {
        JsonArray out;
        if (!list) return out;
        out.Reserve(list->size());
        for (const auto& element : *list) {
            if (!element) continue;
            std::optional<JsonObject> record = element->Serialize();
            out.Add(record ? JsonValue(std::move(*record)) : JsonValue());
        }
        return out;
    }
    template <typename T>
    static JsonArray Serialize(const std::vector<std::shared_ptr<T>>& list) {
        return Serialize(&list);
    }

    /// One new T per record, in order; null records are handed over as none.
    template <typename T>
    static std::vector<std::shared_ptr<T>> Deserialize(const JsonArray* array) {
        std::vector<std::shared_ptr<T>> out;
        if (!array) return out;
        out.reserve(array->Count());
        for (const JsonValue& item : *array) {
            if (!item.IsNull() && !item.IsObject()) throw std::bad_cast();
            auto element = std::make_shared<T>();
            element->Deserialize(item.TryObject());
            out.push_back(std::move(element));
        }
        return out;
    }
    /// The records under a key; an empty list when the key is missing.
    template <typename T>
    static std::vector<std::shared_ptr<T>> Deserialize(const JsonObject* object, std::string_view key) {
        const JsonValue* stored = object ? object->Find(key) : nullptr;
        return Deserialize<T>(stored ? stored->TryArray() : nullptr);
    }

    /// The plain values themselves.
    template <typename T>
    static JsonArray ToJsonArray(const std::vector<T>* list) {
        JsonArray out;
        if (!list) return out;
        out.Reserve(list->size());
        for (const T& element : *list) out.Add(JsonValue(element));
        return out;
    }
    /// Each element converted to T, T's default where it does not convert.
    template <typename T>
    static std::vector<T> FromJsonArray(const JsonArray* array) {
        std::vector<T> out;
        if (!array) return out;
        out.reserve(array->Count());
        for (const JsonValue& item : *array) out.push_back(ExSystemObject::Cast(item, T()));
        return out;
    }
};

}  // namespace Dravik
