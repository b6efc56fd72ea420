#pragma once
// Rectangles of a picture's pixels: where its content lies, and cutting one out.
#include "platform/Image.h"

namespace Engine::AtlasTool {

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

/// The rectangle's pixels as a picture of their own; the rectangle must lie inside the image.
Image Crop(const Image& image, const PixelRect& rect);

}  // namespace Engine::AtlasTool
