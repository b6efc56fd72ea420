#pragma once
// Identifier texts with their cached name hash (animation states, interlock keys).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Codec.h"
#include "base/Hash.h"

namespace Dravik {

/// A text, possibly none, and its hash; the animation system finds states by the same hash.
class StringHashed {
public:
    /// The hash of the empty text.
    static inline const uint32_t emptyHash = Engine::Crc32("");

    StringHashed() = default;
    StringHashed(std::string text) : value(std::move(text)), hash(Engine::Crc32(*value)) {}
    StringHashed(const char* text) : StringHashed(std::string(text)) {}

    const std::optional<std::string>& Value() const { return value; }
    void SetValue(std::optional<std::string> text) {
        value = std::move(text);
        hash = value ? Engine::Crc32(*value) : 0;
    }
    uint32_t Hash() const { return hash; }
    bool IsDefined() const { return hash != emptyHash; }
    std::string ToString() const { return value.value_or(std::string()); }
    operator std::string() const { return ToString(); }
    operator uint32_t() const { return hash; }

    static std::vector<StringHashed> Convert(const std::vector<std::string>& texts) {
        return std::vector<StringHashed>(texts.begin(), texts.end());
    }
    static std::vector<std::string> ToStrings(const std::vector<StringHashed>& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(item.ToString());
        return out;
    }
    static std::vector<uint32_t> ToHashes(const std::vector<StringHashed>& list) {
        std::vector<uint32_t> out;
        for (const auto& item : list) out.push_back(item.hash);
        return out;
    }

private:
    std::optional<std::string> value;
    uint32_t hash = 0;
};

}  // namespace Dravik

/// Content writes a hashed text as its plain text.
template <>
struct Engine::Codec<Dravik::StringHashed> {
    static void Read(Dravik::StringHashed& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Dravik::StringHashed& v);
    static void Copy(Dravik::StringHashed& target, const Dravik::StringHashed& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "text"; }
};
