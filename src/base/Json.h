#pragma once
// The one JSON model for content, saves and messages: values, insertion-ordered objects and arrays,
// an exact writer and a reader that accepts comments. Reading bad text gives std::nullopt and an error text.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class JsonValue;

/// An ordered list of values.
class JsonArray {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> values);

    // Defined below JsonValue: clang instantiates these vector members where they are written, and they need the
    // element type whole.
    size_t Count() const;
    bool Empty() const;
    const JsonValue& operator[](size_t index) const;
    JsonValue& operator[](size_t index);
    void Add(JsonValue value);
    void Reserve(size_t n);
    void Clear();
    void RemoveAt(size_t index);
    /// Empties every nested object and array, depth first, then itself: releases a large tree's contents early.
    void ClearRecursive();

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

    std::string ToJson() const;
    /// Parses an array; nullopt when the text is not JSON or its top level is not an array.
    static std::optional<JsonArray> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const JsonArray& other) const;

private:
    std::vector<JsonValue> items;
};

/// A map from text keys to values that enumerates (and writes) keys in insertion order; replacing a value keeps
/// its place.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;

    JsonObject() = default;
    JsonObject(std::initializer_list<Entry> entries);

    // Defined below JsonValue, as JsonArray's are.
    size_t Count() const;
    bool Empty() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The stored value, or nullptr when the key is missing.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    /// Adds the key or replaces its value in place.
    JsonValue& Set(std::string key, JsonValue value);
    /// The value under the key, inserting null first when missing.
    JsonValue& operator[](std::string_view key);
    bool Remove(std::string_view key);
    void Clear();
    /// Empties every nested object and array, depth first, then itself.
    void ClearRecursive();

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    /// The compact text: no whitespace, ASCII only.
    std::string ToJson() const;
    /// Indented by two spaces per level, for logs.
    std::string ToString() const;
    /// Parses an object; nullopt when the text is empty, not JSON, or its top level is not an object.
    static std::optional<JsonObject> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const JsonObject& other) const;

private:
    long IndexOf(std::string_view key) const;
    void Reindex();

    std::vector<Entry> entries;
    std::vector<uint32_t> hashes;  // the keys' hashes, and before them a lookup table in a large object (Json.cpp)
};

enum class JsonType { Null, Bool, Int, Float, Double, String, Object, Array };

/// One JSON value. Integers are 64-bit; a float remembers that it was one, since it is written with 7 digits.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : data(v) {}
    JsonValue(int v) : data(static_cast<int64_t>(v)) {}
    JsonValue(unsigned v) : data(static_cast<int64_t>(v)) {}
    JsonValue(long v) : data(static_cast<int64_t>(v)) {}
    JsonValue(long long v) : data(static_cast<int64_t>(v)) {}
    JsonValue(unsigned long v) : data(static_cast<int64_t>(v)) {}
    JsonValue(unsigned long long v) : data(static_cast<int64_t>(v)) {}
    JsonValue(float v) : data(v) {}
    JsonValue(double v) : data(v) {}
    JsonValue(const char* v) : data(std::string(v)) {}
    JsonValue(std::string v) : data(std::move(v)) {}
    JsonValue(std::string_view v) : data(std::string(v)) {}
    JsonValue(JsonObject v) : data(std::move(v)) {}
    JsonValue(JsonArray v) : data(std::move(v)) {}

    JsonType Type() const { return static_cast<JsonType>(data.index()); }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsInt() const { return Type() == JsonType::Int; }
    bool IsNumber() const { return IsInt() || Type() == JsonType::Float || Type() == JsonType::Double; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsObject() const { return Type() == JsonType::Object; }
    bool IsArray() const { return Type() == JsonType::Array; }

    /// Typed access without conversion; throws std::bad_variant_access on another type.
    bool AsBool() const { return std::get<bool>(data); }
    int64_t AsInt() const { return std::get<int64_t>(data); }
    /// Any number as a double.
    double AsNumber() const;
    const std::string& AsString() const { return std::get<std::string>(data); }
    const JsonObject& AsObject() const { return std::get<JsonObject>(data); }
    JsonObject& AsObject() { return std::get<JsonObject>(data); }
    const JsonArray& AsArray() const { return std::get<JsonArray>(data); }
    JsonArray& AsArray() { return std::get<JsonArray>(data); }

    const bool* TryBool() const { return std::get_if<bool>(&data); }
    const std::string* TryString() const { return std::get_if<std::string>(&data); }
    const JsonObject* TryObject() const { return std::get_if<JsonObject>(&data); }
    JsonObject* TryObject() { return std::get_if<JsonObject>(&data); }
    const JsonArray* TryArray() const { return std::get_if<JsonArray>(&data); }
    JsonArray* TryArray() { return std::get_if<JsonArray>(&data); }

    std::string ToJson() const;
    /// Parses any value; nullopt with an error text when the text is not JSON. Comments are allowed.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    bool operator==(const JsonValue& other) const { return data == other.data; }

private:
    std::variant<std::monostate, bool, int64_t, float, double, std::string, JsonObject, JsonArray> data;
};

inline size_t JsonArray::Count() const { return items.size(); }
inline bool JsonArray::Empty() const { return items.empty(); }
inline const JsonValue& JsonArray::operator[](size_t index) const { return items.at(index); }
inline JsonValue& JsonArray::operator[](size_t index) { return items.at(index); }
inline void JsonArray::Reserve(size_t n) { items.reserve(n); }
inline void JsonArray::Clear() { items.clear(); }
inline size_t JsonObject::Count() const { return entries.size(); }
inline bool JsonObject::Empty() const { return entries.empty(); }

/// Writes `value` in the compact form to `out`.
void WriteJson(const JsonValue& value, std::string& out);
/// Writes a text as a quoted, escaped JSON string.
void WriteJsonString(std::string_view text, std::string& out);
/// The number text of the compact form: integers in full, doubles in at most 15 significant digits.
std::string JsonNumberText(double value, int significantDigits = 15);

/// Deepest nesting the reader accepts; deeper text is refused as an error rather than risking the stack.
constexpr int kJsonMaxDepth = 256;

}  // namespace Engine
