#pragma once
#include "atlas/PixelRect.h"
#include "atlas/SpriteManifest.h"

#include <filesystem>
#include <string>

namespace Engine::AtlasTool {

/// A sprite ready to pack: its pixels (trimmed when asked) and how they relate to the whole picture. Trim is measured
/// from the bottom-left of the whole picture; pivot and border already include any shadow margin.
struct RasterSprite {
    const SpriteEntry* entry = nullptr;
    Image image;
    bool trimmed = false;
    int trimLeft = 0;
    int trimBottom = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};
};

/// Turns manifest entries into pixels: our SVGs through librsvg, emoji pictures (WebP or PNG, named by code point)
/// through libpng or libwebp, scaled with cairo. A missing or unreadable source throws ManifestError naming the entry.
class SpriteRasterizer {
public:
    SpriteRasterizer(std::filesystem::path artFolder, std::filesystem::path emojiFolder);

    /// The file a sprite is drawn from. The emoji package names files by lower-case code points joined with '-';
    /// a trailing or missing variation selector (fe0f) in the manifest is forgiven.
    std::filesystem::path SourceFile(const SpriteEntry& entry) const;
    RasterSprite Rasterize(const SpriteEntry& entry) const;

private:
    Image RenderSvg(const SpriteEntry& entry, const std::filesystem::path& file) const;
    Image RenderEmoji(const SpriteEntry& entry, const std::filesystem::path& file) const;

    std::filesystem::path artFolder;
    std::filesystem::path emojiFolder;
};

}  // namespace Engine::AtlasTool
