/*
 * Pixel helpers for four-byte RGBA pictures: finding the visible area, cutting out a rectangle and
 * converting between premultiplied and straight alpha in place.
 */
#include "atlas/Image.h"

#include <algorithm>
#include <cstring>

namespace Engine::AtlasTool {

PixelRect OpaqueBounds(const Image& image) {
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 when
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// Copies row by row, as the two pictures differ in row length; rect must lie inside the image.
Image Crop(const Image& image, const PixelRect& rect) {
    Image result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::memcpy(result.At(0, y), image.At(rect.x, rect.y + y), static_cast<std::size_t>(rect.width) * 4);
    }
    return result;
}

// Clear pixels become black, avoiding a division by zero. At alpha 128, 100 becomes (25500 + 64) /
// 128 = 199; the cap handles colours above their alpha.
void Unpremultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] =
                alpha == 0 ? 0
                           : static_cast<std::uint8_t>(std::min(255, (image.pixels[i + c] * 255 + alpha / 2) / alpha));
        }
    }
}

// At alpha 128, 200 becomes (25600 + 127) / 255 = 100.
void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
        }
    }
}

}  // namespace Engine::AtlasTool
