/*
 * Finds the part of a picture that has any alpha and copies rectangles out of it, both by scanning
 * or copying whole rows.
 */
#include "atlas/PixelRect.h"

#include <algorithm>
#include <cstring>

namespace Engine::AtlasTool {

PixelRect OpaqueBounds(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y)[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Nothing visible was found; a 1×1 result keeps later pictures from having zero size.
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    // Right and bottom are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Crop(const Image& image, const PixelRect& rect) {
    Image result = Image::Blank(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::memcpy(result.Pixel(0, y), image.Pixel(rect.x, rect.y + y), static_cast<std::size_t>(rect.width) * 4);
    }
    return result;
}

}  // namespace Engine::AtlasTool
