/*
 * Stores, parses and writes JSON values. An object keeps its entries in a vector in insertion
 * order and finds keys through a second vector of hashes, so the two must change together. For
 * reading, the library's parser sends events to a builder, which assembles nested values on a
 * stack and hands over the finished root. For writing, recursive functions append to one output
 * string, compact or indented, and share the same text for strings and numbers.
 */
#include "base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Hash.h"

namespace Engine {

JsonArray::JsonArray(std::initializer_list<JsonValue> values) : items(values) {}

void JsonArray::Add(JsonValue value) { items.push_back(std::move(value)); }

// An index past the end is ignored, unlike operator[], which throws through at().
void JsonArray::RemoveAt(size_t index) {
    if (index < items.size()) items.erase(items.begin() + static_cast<long>(index));
}

void JsonArray::ClearRecursive() {
    for (JsonValue& item : items) {
        if (JsonObject* object = item.TryObject()) object->ClearRecursive();
        if (JsonArray* array = item.TryArray()) array->ClearRecursive();
    }
    items.clear();
}

bool JsonArray::operator==(const JsonArray& other) const { return items == other.items; }

// WriteJson takes a JsonValue, so the whole array is copied into a temporary one first.
std::string JsonArray::ToJson() const {
    std::string out;
    WriteJson(JsonValue(*this), out);
    return out;
}

// The error text is written only when parsing fails. Valid JSON of another kind, such as an
// object, gives nullopt and leaves it as it was.
std::optional<JsonArray> JsonArray::FromJson(std::string_view text, std::string* error) {
    auto value = JsonValue::Parse(text, error);
    if (!value || !value->IsArray()) return std::nullopt;
    return std::move(value->AsArray());
}

// Goes through Set, so a repeated key keeps its first place and takes the last value.
JsonObject::JsonObject(std::initializer_list<Entry> list) {
    for (const auto& entry : list) Set(entry.first, entry.second);
}

namespace {

// An object's `hashes` holds the key hashes, parallel to its entries, at its end. Before them, once the object has
// kIndexedFrom keys, comes a table of entry positions plus one (0 is a free slot) placed by hash, at most half full, so
// that a lookup in a large object (a language table, a content table) does not go through every key. Both are in one
// vector, so that a value is no larger for it.
constexpr size_t kIndexedFrom = 16;

// The table size is not stored: it is what `hashes` holds beyond one hash per entry, and 0 means
// no table. The result is right only while both vectors are in step, so callers that change them
// must mind when they ask.
size_t SlotCount(const std::vector<JsonObject::Entry>& entries, const std::vector<uint32_t>& hashes) {
    return hashes.size() - entries.size();
}

// Returns the entry's position, or -1. The hash is compared first because it is cheap, and the key
// after it because different keys can share a hash.
long Lookup(const std::vector<JsonObject::Entry>& entries, const std::vector<uint32_t>& hashes, std::string_view key,
            uint32_t hash) {
    const size_t slots = SlotCount(entries, hashes);
    if (slots == 0) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (hashes[i] == hash && entries[i].first == key) return static_cast<long>(i);
        }
        return -1;
    }
    const size_t mask = slots - 1;
    // Linear probing: a taken slot sends the search to the next, wrapping at the end, and a free
    // slot proves the key absent. The loop ends because the table is never full, and the mask
    // works because the slot count is a power of two.
    for (size_t at = hash & mask; hashes[at] != 0; at = (at + 1) & mask) {
        const size_t i = hashes[at] - 1;
        // Entry i has its hash behind the table, at slots + i.
        if (hashes[slots + i] == hash && entries[i].first == key) return static_cast<long>(i);
    }
    return -1;
}

// Puts an entry in the first free slot from its hash onwards, the same path Lookup follows. The
// entry's hash must already be stored behind the table, and the table must have a free slot.
void Place(std::vector<uint32_t>& hashes, size_t slots, size_t entry) {
    const size_t mask = slots - 1;
    size_t at = hashes[slots + entry] & mask;
    while (hashes[at] != 0) at = (at + 1) & mask;
    hashes[at] = static_cast<uint32_t>(entry + 1);
}

}  // namespace

long JsonObject::IndexOf(std::string_view key) const { return Lookup(entries, hashes, key, Crc32(key)); }

// Rebuilds the table for the present entries, or drops it when fewer than kIndexedFrom remain.
// `hashes` must already end with exactly one hash per entry, in entry order.
void JsonObject::Reindex() {
    const size_t count = entries.size();
    size_t slots = 0;
    if (count >= kIndexedFrom) {
        // A quarter full after a rebuild, so that the next one is as many keys away again.
        slots = 1;
        while (slots < count * 4) slots <<= 1;
    }
    std::vector<uint32_t> table(slots + count, 0);
    // Only the key hashes at the tail are carried over, so no key is hashed again; the old table
    // before them is discarded.
    std::copy(hashes.end() - static_cast<long>(count), hashes.end(), table.begin() + static_cast<long>(slots));
    hashes = std::move(table);
    for (size_t i = 0; slots && i < count; ++i) Place(hashes, slots, i);
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const long i = IndexOf(key);
    return i < 0 ? nullptr : &entries[static_cast<size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
    const long i = IndexOf(key);
    return i < 0 ? nullptr : &entries[static_cast<size_t>(i)].second;
}

// The returned reference points into the entry vector, so adding or removing a key later can
// invalidate it.
JsonValue& JsonObject::Set(std::string key, JsonValue value) {
    const uint32_t hash = Crc32(key);
    if (const long i = Lookup(entries, hashes, key, hash); i >= 0) {
        JsonValue& existing = entries[static_cast<size_t>(i)].second;
        existing = std::move(value);
        return existing;
    }
    // The new hash goes at the very end, which keeps the hashes parallel to the entries without
    // moving the table.
    hashes.push_back(hash);
    entries.emplace_back(std::move(key), std::move(value));
    // Asked only after both vectors have grown; between the two pushes the difference would be one
    // too high.
    const size_t slots = SlotCount(entries, hashes);
    // When keys are only added, the 16th builds a table of 64 slots (16 * 4). The 33rd makes 33 *
    // 2 = 66 exceed 64, and the rebuild gives 256, the first power of two not below 132. In
    // between, a new key just takes a free slot.
    if (slots == 0 ? entries.size() >= kIndexedFrom : entries.size() * 2 > slots)
        Reindex();
    else if (slots)
        Place(hashes, slots, entries.size() - 1);
    return entries.back().second;
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* existing = Find(key)) return *existing;
    return Set(std::string(key), JsonValue());
}

bool JsonObject::Remove(std::string_view key) {
    const long i = IndexOf(key);
    if (i < 0) return false;
    // Taken before the erasures, while the two vectors still agree; it locates the hash of entry i
    // behind the table.
    const size_t slots = SlotCount(entries, hashes);
    entries.erase(entries.begin() + i);
    hashes.erase(hashes.begin() + static_cast<long>(slots) + i);
    // The entries after it moved up one place.
    if (slots) Reindex();
    return true;
}

// Both vectors are emptied, which also drops the table, so the object starts again with the plain
// search.
void JsonObject::Clear() {
    entries.clear();
    hashes.clear();
}

void JsonObject::ClearRecursive() {
    for (auto& entry : entries) {
        if (JsonObject* object = entry.second.TryObject()) object->ClearRecursive();
        if (JsonArray* array = entry.second.TryArray()) array->ClearRecursive();
    }
    Clear();
}

// Order counts: the same keys and values inserted in another order compare unequal. The hashes are
// left out, since the table's size depends on how the object grew.
bool JsonObject::operator==(const JsonObject& other) const { return entries == other.entries; }

std::string JsonObject::ToJson() const {
    std::string out;
    WriteJson(JsonValue(*this), out);
    return out;
}

namespace {

// `depth` is the level of the line on which the value starts. Members go one level deeper and the
// closing bracket returns to `depth`, so in {"a":[1]} the 1 is indented by four spaces and its
// closing bracket by two. Nothing is written before the value itself, as the caller has already
// placed it.
void WriteIndented(const JsonValue& value, std::string& out, int depth) {
    auto newline = [&](int d) {
        out += '\n';
        out.append(static_cast<size_t>(d) * 2, ' ');
    };
    if (const JsonObject* object = value.TryObject()) {
        if (object->Empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, item] : *object) {
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            WriteJsonString(key, out);
            out += ": ";
            WriteIndented(item, out, depth + 1);
        }
        newline(depth);
        out += '}';
    } else if (const JsonArray* array = value.TryArray()) {
        if (array->Empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& item : *array) {
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            WriteIndented(item, out, depth + 1);
        }
        newline(depth);
        out += ']';
    } else {
        WriteJson(value, out);
    }
}

}  // namespace

std::string JsonObject::ToString() const {
    std::string out;
    WriteIndented(JsonValue(*this), out, 0);
    return out;
}

std::optional<JsonObject> JsonObject::FromJson(std::string_view text, std::string* error) {
    // Empty text is turned away before the parser, so it leaves the error text untouched.
    if (text.empty()) return std::nullopt;
    auto value = JsonValue::Parse(text, error);
    if (!value || !value->IsObject()) return std::nullopt;
    return std::move(value->AsObject());
}

// A 64-bit integer beyond 2^53 may be rounded here; AsInt gives it exactly.
double JsonValue::AsNumber() const {
    switch (Type()) {
        case JsonType::Int: return static_cast<double>(std::get<int64_t>(data));
        case JsonType::Float: return std::get<float>(data);
        case JsonType::Double: return std::get<double>(data);
        default: throw std::bad_variant_access();
    }
}

std::string JsonValue::ToJson() const {
    std::string out;
    WriteJson(*this, out);
    return out;
}

std::string JsonNumberText(double value, int significantDigits) {
    // Handled apart because %G would spell these NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[40];
    // %G drops trailing zeros and the point, so 2.0 becomes "2", which reads back as an Int. It
    // turns to an exponent when the number needs more digits than allowed: 1e15 with 15 digits
    // becomes "1E+15".
    std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, value);
    return buffer;
}

void WriteJsonString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Decode UTF-8 so that every character outside 32..126 becomes \uXXXX (UTF-16 units above the BMP).
    auto unit = [&](uint32_t u) {
        out += "\\u";
        out += kHex[(u >> 12) & 0xf];
        out += kHex[(u >> 8) & 0xf];
        out += kHex[(u >> 4) & 0xf];
        out += kHex[u & 0xf];
    };
    // The index advances inside the body, by one for ASCII or a bad byte and by the whole sequence
    // otherwise.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 32 || c == 127) {
                        unit(c);
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            continue;
        }
        int length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        uint32_t code = length == 4 ? (c & 0x07) : length == 3 ? (c & 0x0f) : length == 2 ? (c & 0x1f) : 0xfffd;
        bool valid = length > 1 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3f);
        }
        if (!valid) {
            unit(0xfffd);
            // Skips just the one byte, so that valid text right after a broken sequence is still
            // read. A three-byte sequence cut off after two bytes therefore gives two replacement
            // characters.
            ++i;
            continue;
        }
        i += static_cast<size_t>(length);
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(0xd800 + (code >> 10));
            unit(0xdc00 + (code & 0x3ff));
        } else {
            unit(code);
        }
    }
    out += '"';
}

void WriteJson(const JsonValue& value, std::string& out) {
    switch (value.Type()) {
        case JsonType::Null: out += "null"; break;
        case JsonType::Bool: out += value.AsBool() ? "true" : "false"; break;
        case JsonType::Int: out += std::to_string(value.AsInt()); break;
        // Seven digits hide the noise of widening: 0.1f as a double would show as
        // 0.100000001490116 in 15 digits, but comes out as 0.1.
        case JsonType::Float: out += JsonNumberText(value.AsNumber(), 7); break;
        case JsonType::Double: out += JsonNumberText(value.AsNumber(), 15); break;
        case JsonType::String: WriteJsonString(value.AsString(), out); break;
        case JsonType::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.AsObject()) {
                if (!first) out += ',';
                first = false;
                WriteJsonString(key, out);
                out += ':';
                WriteJson(item, out);
            }
            out += '}';
            break;
        }
        case JsonType::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : value.AsArray()) {
                if (!first) out += ',';
                first = false;
                WriteJson(item, out);
            }
            out += ']';
            break;
        }
    }
}

namespace {

/// Builds our model straight from the parser's events, keeping key order and refusing deep nesting.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<JsonValue> result;
    std::string error;

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool v) override { return Put(JsonValue(v)); }
    bool number_integer(number_integer_t v) override { return Put(JsonValue(static_cast<int64_t>(v))); }
    bool number_unsigned(number_unsigned_t v) override {
        // Values above INT64_MAX do not fit the integer type and become doubles, losing exact
        // digits: 9223372036854775808 is written back as 9.22337203685478E+18.
        if (v > static_cast<uint64_t>(INT64_MAX)) return Put(JsonValue(static_cast<double>(v)));
        return Put(JsonValue(static_cast<int64_t>(v)));
    }
    bool number_float(number_float_t v, const string_t&) override { return Put(JsonValue(v)); }
    bool string(string_t& v) override { return Put(JsonValue(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open<JsonObject>(); }
    bool key(string_t& v) override {
        // Overwrites the name of the innermost open object; the names of outer objects stay in
        // their own slots until their members are complete.
        keys.back() = std::move(v);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open<JsonArray>(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        error = fmt::format("invalid JSON at byte {}: {}", position, e.what());
        return false;
    }

private:
    // Delivers a finished value: to the innermost open container, or as the result when none is
    // open. A duplicate key in an object replaces the earlier value in its old place.
    bool Put(JsonValue value) {
        if (stack.empty()) {
            result = std::move(value);
            return true;
        }
        JsonValue& top = stack.back();
        if (JsonArray* array = top.TryArray()) {
            array->Add(std::move(value));
        } else {
            top.AsObject().Set(std::move(keys.back()), std::move(value));
        }
        return true;
    }
    // Built in place: moving a temporary container in makes g++ 12 at -O2 warn of uninitialised vector members.
    template <typename Container>
    bool Open() {
        // Counts the containers already open, so 256 levels pass and the 257th is refused.
        if (stack.size() >= static_cast<size_t>(kJsonMaxDepth)) {
            error = fmt::format("JSON nested deeper than {} levels", kJsonMaxDepth);
            return false;
        }
        stack.emplace_back(Container());
        keys.emplace_back();
        return true;
    }
    bool Close() {
        // The container is taken out and both stacks are popped before Put, so that Put sees the
        // parent and the parent's pending key.
        JsonValue done = std::move(stack.back());
        stack.pop_back();
        keys.pop_back();
        return Put(std::move(done));
    }

    std::vector<JsonValue> stack;
    std::vector<std::string> keys;
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    Builder builder;
    bool ok = false;
    try {
        // The last two arguments demand that nothing follows the value and let comments be
        // skipped.
        ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    } catch (const std::exception& e) {
        builder.error = e.what();
    }
    // A result alone is not enough: with trailing text the root is already complete when the parse
    // fails.
    if (!ok || !builder.result) {
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.result);
}

}  // namespace Engine
