#pragma once
// Pictures in memory as RGBA bytes, read from and written to PNG files.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// An RGBA8 picture, rows from top to bottom as in the file, four bytes a pixel. Loading or saving a file that
/// fails throws FileError naming it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// A clear picture of that size.
    static Image Blank(int width, int height);
    static Image Load(const std::filesystem::path& file);
    /// Decodes PNG bytes; `name` is the file named by an error.
    static Image Decode(std::span<const uint8_t> bytes, std::string_view name);
    void Save(const std::filesystem::path& file) const;
    /// The picture as PNG bytes; FileError (naming `name`) for an empty or inconsistent image.
    std::vector<uint8_t> EncodePng(std::string_view name = "image") const;

    /// Multiplies each colour by its alpha, rounding to nearest, as the renderer expects.
    void Premultiply();
    /// Divides each colour by its alpha, rounding to nearest, back to the straight form PNG files hold; a clear pixel
    /// turns black.
    void Unpremultiply();

    uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace Engine
