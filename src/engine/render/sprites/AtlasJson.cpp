// Reading atlas descriptions: the one place in the renderer that parses JSON.
#include "engine/render/sprites/Atlas.h"

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/Files.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Checks and converts one description's JSON, with `file` put at the front of every error it
// raises. `file` is only a view, so the text behind it must outlive the reader.
struct Reader {
    std::string_view file;

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", file, field, problem));
    }

    // Takes an array of exactly `count` numbers, so callers can index the result without checking
    // its length again. `field` is used only in the error text.
    std::vector<float> Numbers(const Json& value, std::string_view field, size_t count) const {
        if (!value.is_array() || value.size() != count) Fail(field, fmt::format("expected {} numbers", count));
        std::vector<float> numbers;
        for (const auto& n : value) {
            if (!n.is_number()) Fail(field, fmt::format("expected {} numbers", count));
            const double v = n.get<double>();
            if (!std::isfinite(v)) Fail(field, "numbers must be finite");
            numbers.push_back(static_cast<float>(v));
        }
        return numbers;
    }

    // Checks each optional field against the packed rectangle, so `rect` has to be read first. A
    // field left out keeps the default from Sprite; the texture coordinates and the atlas pointer
    // are not set here.
    Sprite ReadSprite(const std::string& name, const Json& value, IVec2 atlasSize) const {
        const std::string at = "sprites." + name;
        if (!value.is_object()) Fail(at, "expected an object");
        // Refusing unknown keys turns a misspelled "pivot" into an error instead of a sprite that
        // quietly uses the default centre.
        for (const auto& [key, unused] : value.items())
            if (key != "rect" && key != "trim" && key != "pivot" && key != "border" && key != "ppu")
                Fail(at + "." + key, "unknown field");
        Sprite sprite;
        sprite.name = name;
        if (!value.contains("rect")) Fail(at + ".rect", "missing");
        const auto rect = Numbers(value["rect"], at + ".rect", 4);
        sprite.rect = {rect[0], rect[1], rect[2], rect[3]};
        if (rect[2] <= 0 || rect[3] <= 0) Fail(at + ".rect", "width and height must be above 0");
        // Touching the far edge is allowed. In a 256x128 atlas a rectangle starting at x 192 and
        // 64 wide ends at 256 and passes; starting at 200 it would end at 264 and fail.
        if (rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > atlasSize.x || rect[1] + rect[3] > atlasSize.y)
            Fail(at + ".rect", fmt::format("lies outside the {}x{} atlas", atlasSize.x, atlasSize.y));
        // Without a trim entry the original picture is the packed rectangle itself, so Trimmed()
        // is false.
        sprite.originalSize = sprite.rect.Size();
        if (value.contains("trim")) {
            // The four numbers are the offset x and y, then the original width and height. With a
            // 32x32 rectangle, [4, 2, 40, 36] fits, since 36 <= 40 and 34 <= 36.
            const auto trim = Numbers(value["trim"], at + ".trim", 4);
            sprite.trimOffset = {trim[0], trim[1]};
            sprite.originalSize = {trim[2], trim[3]};
            if (trim[0] < 0 || trim[1] < 0 || trim[0] + rect[2] > trim[2] || trim[1] + rect[3] > trim[3])
                Fail(at + ".trim", "the packed rectangle does not fit inside the original size");
        }
        if (value.contains("pivot")) {
            const auto pivot = Numbers(value["pivot"], at + ".pivot", 2);
            sprite.pivot = {pivot[0], pivot[1]};
        }
        if (value.contains("border")) {
            const auto border = Numbers(value["border"], at + ".border", 4);
            sprite.border = {border[0], border[1], border[2], border[3]};
            if (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0)
                Fail(at + ".border", "borders cannot be negative");
            // The order is left, bottom, right, top, so 0 pairs with 2 across and 1 with 3
            // upwards. Borders that exactly fill the rectangle pass and leave a middle of no size.
            if (border[0] + border[2] > rect[2] || border[1] + border[3] > rect[3])
                Fail(at + ".border", "borders are wider than the sprite");
        }
        if (value.contains("ppu")) {
            if (!value["ppu"].is_number() || !(value["ppu"].get<double>() > 0))
                Fail(at + ".ppu", "expected a number above 0");
            sprite.pixelsPerUnit = value["ppu"].get<float>();
        }
        return sprite;
    }
};

}  // namespace

AtlasDescription ParseAtlasDescription(std::string_view json, std::string_view file) {
    const Reader reader{file};
    // The last argument turns parse exceptions off: bad text gives a discarded value, which lets
    // the next line report it with the file's name.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) reader.Fail("(file)", "not valid JSON");
    if (!root.is_object()) reader.Fail("(file)", "expected an object");
    AtlasDescription description;
    if (!root.contains("name") || !root["name"].is_string()) reader.Fail("name", "expected a text");
    description.name = root["name"].get<std::string>();
    if (!root.contains("size")) reader.Fail("size", "missing");
    const auto size = reader.Numbers(root["size"], "size", 2);
    if (size[0] < 1 || size[1] < 1 || size[0] != std::floor(size[0]) || size[1] != std::floor(size[1]))
        reader.Fail("size", "expected two whole numbers above 0");
    // Capping before the cast keeps a huge number within the range of int. The sprites below are
    // checked against the capped size.
    description.size = {static_cast<int>(std::min(size[0], 65536.0f)), static_cast<int>(std::min(size[1], 65536.0f))};
    if (!root.contains("sprites") || !root["sprites"].is_object()) reader.Fail("sprites", "expected an object");
    for (const auto& [name, value] : root["sprites"].items())
        description.sprites.push_back(reader.ReadSprite(name, value, description.size));
    // SpriteHandle's lookup is a binary search over names, so this order must hold for every
    // description handed out.
    std::sort(description.sprites.begin(), description.sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return description;
}

// Keeps the last good parse for each path and hands it out again while the file's change time and
// length both stay the same. Callers share one const description; when a newer one replaces it,
// those still holding the old one keep it intact.
std::shared_ptr<const AtlasDescription> ReadAtlasDescription(const std::filesystem::path& path, std::string_view file) {
    struct Read {
        int64_t changedNs = 0;
        int64_t bytes = 0;
        std::shared_ptr<const AtlasDescription> description;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Read> read;
    // One look at the file tells both: content names an atlas in every sprite field.
    struct stat status {};
    // The stamp is taken before the contents are read. If the file changes in between, the newer
    // contents are stored under the older stamp, so the next call sees a difference and reads
    // again.
    if (::stat(path.c_str(), &status) != 0) throw std::runtime_error(fmt::format("{}: cannot be read", file));
    const int64_t changedNs = int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    const int64_t bytes = status.st_size;
    {
        // The lock covers only the lookup, so a slow parse does not hold up other threads. Two
        // threads may then parse the same file at once, and the later one to finish sets the
        // entry.
        const std::lock_guard lock(mutex);
        const auto found = read.find(path.string());
        if (found != read.end() && found->second.changedNs == changedNs && found->second.bytes == bytes)
            return found->second.description;
    }
    // When reading or parsing throws, the stored entry is left as it was and its old stamp no
    // longer matches, so the next call tries again.
    auto description = std::make_shared<const AtlasDescription>(ParseAtlasDescription(ReadFile(path), file));
    const std::lock_guard lock(mutex);
    read[path.string()] = {changedNs, bytes, description};
    return description;
}

}  // namespace Engine
