#pragma once
#include <cstdint>
#include <vector>

namespace Engine::AtlasTool {

/// A picture in memory, RGBA with premultiplied alpha, rows from the top. Used for every step between rasterising a
/// source and writing the atlas; out-of-range reads are the caller's fault and are not checked.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    std::uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

/// A rectangle of pixels, x and y from the top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The smallest rectangle holding every pixel with any coverage; a fully clear image gives its top-left pixel.
PixelRect OpaqueBounds(const Image& image);

Image Crop(const Image& image, const PixelRect& rect);

/// Converts premultiplied pixels to straight alpha, the form stored in the atlas files.
void Unpremultiply(Image& image);

/// Converts straight-alpha pixels (as decoded from PNG or WebP) to premultiplied.
void Premultiply(Image& image);

}  // namespace Engine::AtlasTool
