#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::AtlasTool {

/// Bad content: a manifest that does not parse, an unknown option, a missing or broken source. The text names the
/// manifest file and the sprite or atlas entry.
class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A soft drop shadow baked under a sprite. Pixels; the offset's y points up.
struct ShadowOptions {
    float blur = 6;
    std::array<float, 2> offset{0, -6};
    float opacity = 0.3f;
    std::array<std::uint8_t, 3> color{0x5b, 0x3a, 0x29};
};

/// How large a sprite is rasterised: exactly width × height, or fitted into a width × height box keeping the aspect.
struct SizeOption {
    int width = 0;
    int height = 0;
    bool fit = false;
};

enum class SpriteSource { Svg, Emoji };

/// One sprite of the manifest with its atlas defaults applied. Pivot is normalised from the bottom-left of the drawn
/// picture; border is left, bottom, right, top in pixels of the rasterised size.
struct SpriteEntry {
    std::string name;
    std::string atlas;
    SpriteSource source = SpriteSource::Svg;
    std::string file;  // an SVG path below the art folder, or the emoji's code points ("1f468-200d-1f373")
    std::optional<SizeOption> size;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};
    float ppu = 100;
    std::optional<ShadowOptions> shadow;
    bool trim = false;
    std::string where;  // "content/art/sprites.json: sprite \"coin\"", the prefix of every error about it

    /// Every option in one line, for the input hash: equal text means the same rasterised result.
    std::string Canonical() const;
    [[noreturn]] void Fail(std::string_view what) const;
};

/// The manifest mapping sprite names to their sources. Atlases are listed with the defaults their sprites start from;
/// a sprite naming an undeclared atlas is an error. Order is the file's order.
struct SpriteManifest {
    std::filesystem::path file;
    std::vector<std::string> atlases;
    std::vector<SpriteEntry> sprites;

    /// Reads and checks a manifest (JSON with comments). Throws ManifestError.
    static SpriteManifest Load(const std::filesystem::path& file);
    static SpriteManifest Parse(std::string_view text, const std::filesystem::path& file);
};

}  // namespace Engine::AtlasTool
