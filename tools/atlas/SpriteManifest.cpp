/*
 * Reads the JSON manifest into a checked list of sprite entries, or throws ManifestError at the
 * first problem. Parse handles the atlases first and keeps one entry of defaults for each; every
 * sprite then starts as a copy of its atlas's defaults, and OptionReader overwrites what the
 * sprite states itself. CheckEntry looks at the merged result. Each entry carries a "where" text
 * that Fail puts before its messages, and Canonical turns an entry into the text from which the
 * builder detects changes.
 */
#include "atlas/SpriteManifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

namespace Engine::AtlasTool {

namespace {

using Json = nlohmann::ordered_json;

// Compares plain ASCII ranges, so the accepted set does not depend on the locale.
bool IsNameCharacter(char c, bool allowPath) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           (allowPath && (c == '.' || c == '/'));
}

// The empty test is needed because all_of is true for an empty name.
bool IsValidName(std::string_view name, bool allowPath) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [&](char c) { return IsNameCharacter(c, allowPath); });
}

/// Reads one option object into an entry, failing with the entry's own prefix.
class OptionReader {
public:
    // Keeps a reference to the entry and fills it in place, so the entry must outlive the reader.
    OptionReader(SpriteEntry& entry, bool isSprite) : entry(entry), isSprite(isSprite) {}

    void Read(const Json& options) {
        if (!options.is_object()) {
            entry.Fail("must be an object of options");
        }
        // Options not mentioned keep the value already in the entry, which is how atlas defaults
        // survive.
        for (const auto& [key, value] : options.items()) {
            ReadOption(key, value);
        }
    }

private:
    void ReadOption(const std::string& key, const Json& value) {
        // For an atlas's own options isSprite is false, so "atlas", "svg" and "emoji" fall through
        // to the unknown-option error.
        if (isSprite && key == "atlas") {
            entry.atlas = String(key, value);
        } else if (isSprite && (key == "svg" || key == "emoji")) {
            ReadSource(key, value);
        } else if (key == "size") {
            entry.size = Size(key, value);
        } else if (key == "pivot") {
            const auto pair = Numbers<2>(key, value);
            entry.pivot = {static_cast<float>(pair[0]), static_cast<float>(pair[1])};
        } else if (key == "border") {
            entry.border = Border(key, value);
        } else if (key == "ppu") {
            entry.ppu = static_cast<float>(Positive(key, value));
        } else if (key == "shadow") {
            entry.shadow = Shadow(key, value);
        } else if (key == "trim") {
            entry.trim = Bool(key, value);
        } else {
            // Failing here turns a misspelt option into an error instead of a silently kept
            // default.
            entry.Fail(fmt::format("unknown option \"{}\"", key));
        }
    }

    void ReadSource(const std::string& key, const Json& value) {
        // Atlas defaults cannot set a file, so one that is already filled in must come from the
        // sprite's other source key.
        if (!entry.file.empty()) {
            entry.Fail("has both \"svg\" and \"emoji\"; give one source");
        }
        entry.file = String(key, value);
        if (key == "svg") {
            entry.source = SpriteSource::Svg;
            const std::filesystem::path path(entry.file);
            // Any ".." is refused, even inside a name such as "a..b.svg".
            if (path.is_absolute() || entry.file.find("..") != std::string::npos) {
                FailField(key, "must be a path below the art folder");
            }
        } else {
            entry.source = SpriteSource::Emoji;
            entry.file = CodePoints(key, entry.file);
        }
    }

    // Normalises to lower-case groups of at least four digits joined by '-': "U+1F337" becomes
    // "1f337" and "23 20E3" becomes "0023-20e3". Different spellings of one emoji thus give the
    // same entry.file.
    std::string CodePoints(const std::string& key, const std::string& text) {
        std::string result;
        std::string group;
        auto flush = [&] {
            // An empty group comes from a doubled, leading or trailing separator. Six digits are
            // enough for the highest code point, 10FFFF; leading zeros count towards that limit.
            if (group.empty() || group.size() > 6) {
                FailField(key, fmt::format("\"{}\" is not a list of hexadecimal code points like \"1f337\"", text));
            }
            // Strips leading zeros but leaves one digit: for "000" the search finds nothing, and
            // the min keeps the last zero, which the loop pads to "0000".
            group.erase(0, std::min(group.find_first_not_of('0'), group.size() - 1));
            while (group.size() < 4) {
                group.insert(group.begin(), '0');
            }
            result += (result.empty() ? "" : "-") + group;
            group.clear();
        };
        std::string_view rest = text;
        // Only a prefix at the very start is accepted; a second "U+" later fails on its 'U'.
        if (rest.starts_with("U+") || rest.starts_with("u+")) {
            rest.remove_prefix(2);
        }
        for (char c : rest) {
            if (std::isxdigit(static_cast<unsigned char>(c))) {
                group += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (c == '-' || c == ' ' || c == '_') {
                flush();
            } else {
                FailField(key, fmt::format("\"{}\" is not a list of hexadecimal code points like \"1f337\"", text));
            }
        }
        // The last group has no separator after it; this call also rejects a text that holds
        // nothing but the prefix.
        flush();
        return result;
    }

    // A single number sets both sides and turns fit on; a pair gives width and height with fit
    // off. So 64 and [64, 64] are not the same option.
    SizeOption Size(const std::string& key, const Json& value) {
        if (value.is_number()) {
            const int side = PixelCount(key, value);
            return {side, side, true};
        }
        const auto pair = Numbers<2>(key, value);
        return {PixelCount(key, pair[0]), PixelCount(key, pair[1]), false};
    }

    std::array<int, 4> Border(const std::string& key, const Json& value) {
        if (value.is_number()) {
            const int side = Pixels(key, value);
            return {side, side, side, side};
        }
        const auto four = Numbers<4>(key, value);
        return {Pixels(key, four[0]), Pixels(key, four[1]), Pixels(key, four[2]), Pixels(key, four[3])};
    }

    std::optional<ShadowOptions> Shadow(const std::string& key, const Json& value) {
        if (value.is_boolean()) {
            // False clears the option, which lets a sprite switch off a shadow set by its atlas.
            return value.get<bool>() ? std::optional<ShadowOptions>(ShadowOptions{}) : std::nullopt;
        }
        if (!value.is_object()) {
            FailField(key, "must be true, false or an object with blur, offset, opacity and color");
        }
        // Starts from the built-in defaults, not from the atlas's shadow: an object on a sprite
        // replaces that shadow completely instead of merging with it.
        ShadowOptions shadow;
        for (const auto& [name, field] : value.items()) {
            // Nested fields are reported with their path, such as "shadow.blur".
            const std::string path = key + "." + name;
            if (name == "blur") {
                shadow.blur = static_cast<float>(NonNegative(path, field));
            } else if (name == "offset") {
                const auto pair = Numbers<2>(path, field);
                shadow.offset = {static_cast<float>(pair[0]), static_cast<float>(pair[1])};
            } else if (name == "opacity") {
                shadow.opacity = static_cast<float>(NonNegative(path, field));
                if (shadow.opacity > 1) {
                    FailField(path, "must be between 0 and 1");
                }
            } else if (name == "color") {
                shadow.color = Colour(path, field);
            } else {
                entry.Fail(fmt::format("unknown shadow option \"{}\"", name));
            }
        }
        // Bounds how far AddSoftShadow can grow a picture: blur 64 gives radius 32 and reach 96,
        // so with an offset of 64 one side gains at most 160 pixels.
        if (shadow.blur > 64 || std::abs(shadow.offset[0]) > 64 || std::abs(shadow.offset[1]) > 64) {
            FailField(key, "blur and offset are limited to 64 pixels");
        }
        return shadow;
    }

    std::array<std::uint8_t, 3> Colour(const std::string& key, const Json& value) {
        const std::string text = String(key, value);
        // The length is tested first so that text[0] exists, and the digit test guarantees that
        // stoi below gets valid hexadecimal.
        if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            })) {
            FailField(key, "must be a colour like \"#5b3a29\"");
        }
        // Channel i starts at character 1 + 2i: in "#5b3a29", channel 1 is "3a", or 58.
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16));
        };
        return {channel(0), channel(1), channel(2)};
    }

    template <std::size_t N>
    std::array<double, N> Numbers(const std::string& key, const Json& value) {
        // Types are checked before any get, since the JSON library would otherwise throw its own
        // exception without the entry's prefix.
        if (!value.is_array() || value.size() != N ||
            !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
            FailField(key, fmt::format("must be an array of {} numbers", N));
        }
        std::array<double, N> result{};
        for (std::size_t i = 0; i < N; ++i) {
            result[i] = value[i].get<double>();
            if (!std::isfinite(result[i])) {
                FailField(key, "must be finite");
            }
        }
        return result;
    }

    double Number(const std::string& key, const Json& value) {
        if (!value.is_number()) {
            FailField(key, "must be a number");
        }
        return value.get<double>();
    }

    double Positive(const std::string& key, const Json& value) {
        const double number = Number(key, value);
        // Written as a negated comparison so that NaN is refused as well.
        if (!(number > 0) || !std::isfinite(number)) {
            FailField(key, "must be above 0");
        }
        return number;
    }

    double NonNegative(const std::string& key, const Json& value) {
        const double number = Number(key, value);
        if (!(number >= 0) || !std::isfinite(number)) {
            FailField(key, "must not be negative");
        }
        return number;
    }

    int Pixels(const std::string& key, double number) {
        // Fractions fail because floor changes them: 12.5 is not 12. Checking the range first also
        // keeps the cast to int well defined.
        if (number < 0 || number > 4096 || number != std::floor(number)) {
            FailField(key, "must be whole pixels between 0 and 4096");
        }
        return static_cast<int>(number);
    }
    int Pixels(const std::string& key, const Json& value) { return Pixels(key, Number(key, value)); }

    // Like Pixels but without 0, since a side of no pixels would leave no picture; borders may be
    // 0 and use Pixels directly.
    int PixelCount(const std::string& key, double number) {
        const int pixels = Pixels(key, number);
        if (pixels == 0) {
            FailField(key, "must be at least 1 pixel");
        }
        return pixels;
    }
    int PixelCount(const std::string& key, const Json& value) { return PixelCount(key, Number(key, value)); }

    std::string String(const std::string& key, const Json& value) {
        if (!value.is_string() || value.get<std::string>().empty()) {
            FailField(key, "must be a non-empty text");
        }
        return value.get<std::string>();
    }

    bool Bool(const std::string& key, const Json& value) {
        if (!value.is_boolean()) {
            FailField(key, "must be true or false");
        }
        return value.get<bool>();
    }

    // Marked noreturn so that callers can go on as if the value were valid; this holds because
    // SpriteEntry::Fail always throws.
    [[noreturn]] void FailField(std::string_view key, std::string_view what) {
        entry.Fail(fmt::format("\"{}\" {}", key, what));
    }

    SpriteEntry& entry;
    bool isSprite;
};

// Has to run after the sprite's options are merged with the defaults: a border from the atlas and
// a trim from the sprite conflict only in combination.
void CheckEntry(const SpriteEntry& entry) {
    if (entry.file.empty()) {
        entry.Fail("needs a source: \"svg\" or \"emoji\"");
    }
    if (entry.atlas.empty()) {
        entry.Fail("needs an \"atlas\"");
    }
    if (entry.trim && entry.border != std::array<int, 4>{0, 0, 0, 0}) {
        entry.Fail("a nine-slice sprite (\"border\") cannot be trimmed");
    }
}

}  // namespace

// This text goes into the builder's input hash, so an option that is added and affects the output
// must appear here too, or changing it will not rebuild the atlas. The "where" text stays out, as
// it serves messages only. Optional parts are labelled and written only when set.
std::string SpriteEntry::Canonical() const {
    std::string text = fmt::format("{}|{}|{}|{}|", name, atlas, source == SpriteSource::Svg ? "svg" : "emoji", file);
    if (size) {
        text += fmt::format("size {} {} {}|", size->width, size->height, size->fit);
    }
    text += fmt::format("pivot {} {}|border {} {} {} {}|ppu {}|trim {}", pivot[0], pivot[1], border[0], border[1],
                        border[2], border[3], ppu, trim);
    if (shadow) {
        text += fmt::format("|shadow {} {} {} {} {} {} {}", shadow->blur, shadow->offset[0], shadow->offset[1],
                            shadow->opacity, shadow->color[0], shadow->color[1], shadow->color[2]);
    }
    return text;
}

void SpriteEntry::Fail(std::string_view what) const { throw ManifestError(fmt::format("{}: {}", where, what)); }

// Read in binary so that the parser sees the file's bytes unchanged on every platform.
SpriteManifest SpriteManifest::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ManifestError(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file);
}

SpriteManifest SpriteManifest::Parse(std::string_view text, const std::filesystem::path& file) {
    const std::string fileName = file.string();
    Json root;
    // One set of keys per object currently open, innermost last. Repeats must be caught during
    // parsing, because the finished object no longer shows them. The same key in two different
    // objects, such as "ppu" in two sprites, is fine since each has its own set.
    std::vector<std::unordered_set<std::string>> openKeys;
    std::string duplicate;
    const auto findDuplicates = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openKeys.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openKeys.pop_back();
        } else if (event == Json::parse_event_t::key && !openKeys.empty()) {
            auto& keys = openKeys.back();
            const auto& key = parsed.get_ref<const std::string&>();
            // Keeps the first repeated key for the message; the callback itself does not throw.
            if (!keys.insert(key).second && duplicate.empty()) {
                duplicate = key;
            }
        }
        // Returning true tells the parser to keep the value.
        return true;
    };
    try {
        // The two flags make syntax errors throw and let the manifest contain comments.
        root = Json::parse(text, findDuplicates, true, true);
    } catch (const Json::parse_error& e) {
        throw ManifestError(fmt::format("{}: not valid JSON: {}", fileName, e.what()));
    }
    if (!duplicate.empty()) {
        throw ManifestError(fmt::format("{}: \"{}\" is given twice in one object", fileName, duplicate));
    }
    // The order matters: each test relies on the ones before it, so root["atlases"] is reached
    // only once the key is known to exist.
    if (!root.is_object() || !root.contains("atlases") || !root.contains("sprites") || !root["atlases"].is_object() ||
        !root["sprites"].is_object()) {
        throw ManifestError(fmt::format("{}: needs an \"atlases\" object and a \"sprites\" object", fileName));
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "atlases" && key != "sprites") {
            throw ManifestError(fmt::format("{}: unknown top-level field \"{}\"", fileName, key));
        }
    }

    SpriteManifest manifest;
    manifest.file = file;
    std::vector<std::pair<std::string, SpriteEntry>> defaults;
    // Atlases are read first wherever they stand in the file, because sprites copy their defaults.
    // The ordered JSON type makes items() follow the file, which gives manifest.atlases and
    // manifest.sprites their order.
    for (const auto& [name, options] : root["atlases"].items()) {
        SpriteEntry base;
        base.atlas = name;
        base.where = fmt::format("{}: atlas \"{}\"", fileName, name);
        // Stricter than for sprites: an atlas name becomes part of output file names, so '.' and
        // '/' are not allowed.
        if (!IsValidName(name, false)) {
            base.Fail("the name may hold only letters, digits, '_' and '-'");
        }
        OptionReader(base, false).Read(options);
        manifest.atlases.push_back(name);
        defaults.emplace_back(name, std::move(base));
    }

    for (const auto& [name, options] : root["sprites"].items()) {
        const std::string where = fmt::format("{}: sprite \"{}\"", fileName, name);
        if (!IsValidName(name, true)) {
            throw ManifestError(where + ": the name may hold only letters, digits and '_', '-', '.', '/'");
        }
        // The atlas is looked up ahead of the other options, because its defaults have to be in
        // the entry before Read applies them.
        if (!options.is_object() || !options.contains("atlas") || !options["atlas"].is_string()) {
            throw ManifestError(where + ": needs an \"atlas\"");
        }
        const std::string atlas = options["atlas"].get<std::string>();
        const auto base =
            std::find_if(defaults.begin(), defaults.end(), [&](const auto& d) { return d.first == atlas; });
        if (base == defaults.end()) {
            throw ManifestError(fmt::format("{}: atlas \"{}\" is not listed under \"atlases\"", where, atlas));
        }
        // With ppu 100 and a pivot on the atlas and ppu 50 on the sprite, the entry ends up with
        // 50 and the atlas's pivot.
        SpriteEntry entry = base->second;
        entry.name = name;
        // Replaces the atlas's prefix copied with the defaults, so that errors from here on name
        // the sprite.
        entry.where = where;
        OptionReader(entry, true).Read(options);
        CheckEntry(entry);
        manifest.sprites.push_back(std::move(entry));
    }
    return manifest;
}

}  // namespace Engine::AtlasTool
