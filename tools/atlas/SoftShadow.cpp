/*
 * Adds a soft shadow to a picture by working on a separate float plane of alpha values.
 * AddSoftShadow sizes the canvas from blur and offset, copies the shifted silhouette into the
 * plane, blurs it with BoxPass along rows and columns, tints it and finally draws the picture on
 * top. The margins it returns tell the caller where the original picture now lies.
 */
#include "atlas/SoftShadow.h"

#include <algorithm>
#include <cmath>

namespace Engine::AtlasTool {

namespace {

/// One box pass along rows (stride 1) or columns (stride width); values beyond the ends count as clear.
void BoxPass(std::vector<float>& values, int count, int lines, int step, int lineStep, int radius) {
    // A copy of the line is needed because results overwrite the values that later windows still
    // have to subtract.
    std::vector<float> line(static_cast<std::size_t>(count));
    // The divisor stays the full window size even at the ends, so the missing values there act as
    // zeros.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < count; ++i) {
            line[static_cast<std::size_t>(i)] = start[static_cast<std::ptrdiff_t>(i) * step];
        }
        double sum = 0;
        // Sum for the window around index 0, of which only the right half exists.
        for (int i = 0; i <= std::min(radius, count - 1); ++i) {
            sum += line[static_cast<std::size_t>(i)];
        }
        for (int i = 0; i < count; ++i) {
            start[static_cast<std::ptrdiff_t>(i) * step] = static_cast<float>(sum) * scale;
            const int enter = i + radius + 1;
            const int leave = i - radius;
            if (enter < count) {
                sum += line[static_cast<std::size_t>(enter)];
            }
            if (leave >= 0) {
                sum -= line[static_cast<std::size_t>(leave)];
            }
        }
    }
}

}  // namespace

ShadowedImage AddSoftShadow(const Image& picture, const ShadowOptions& shadow) {
    const float sigma = shadow.blur / 2;
    // Three boxes of width w have a combined variance of (w² - 1) / 4; setting that to sigma²
    // gives w = sqrt(4 sigma² + 1), and the radius is (w - 1) / 2. Blur 8 means sigma 4, w about
    // 8.06 and radius 4.
    const int boxRadius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    const int reach = 3 * boxRadius;
    const int dx = static_cast<int>(std::lround(shadow.offset[0]));
    // Negated because a positive offset moves the shadow up, whereas picture rows count downwards.
    const int dy = -static_cast<int>(std::lround(shadow.offset[1]));

    ShadowedImage result;
    Margins& m = result.margins;
    // With reach 12 and dy 2 the top grows by 10 and the bottom by 14. The floor of 0 keeps the
    // picture itself on the canvas when the offset exceeds the reach.
    m.left = std::max(0, reach - dx);
    m.right = std::max(0, reach + dx);
    m.top = std::max(0, reach - dy);
    m.bottom = std::max(0, reach + dy);
    const int width = picture.width + m.left + m.right;
    const int height = picture.height + m.top + m.bottom;

    std::vector<float> alpha(static_cast<std::size_t>(width) * height, 0.0f);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The margins leave at least reach pixels around the shifted silhouette, so the blur
            // is not cut off.
            const std::size_t at = static_cast<std::size_t>(y + m.top + dy) * width + (x + m.left + dx);
            alpha[at] = picture.Pixel(x, y)[3] / 255.0f;
        }
    }
    if (boxRadius > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            BoxPass(alpha, width, height, 1, width, boxRadius);
            BoxPass(alpha, height, width, width, 1, boxRadius);
        }
    }

    result.image = Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float a = alpha[static_cast<std::size_t>(y) * width + x] * shadow.opacity;
            std::uint8_t* out = result.image.Pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                // Scaling the colour by the shadow's alpha yields premultiplied pixels, as the
                // blend below requires.
                out[c] = static_cast<std::uint8_t>(std::lround(shadow.color[static_cast<std::size_t>(c)] * a));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(255 * a));
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* src = picture.Pixel(x, y);
            std::uint8_t* dst = result.image.Pixel(x + m.left, y + m.top);
            // Premultiplied "over": all four channels, alpha included, share one formula. The cap
            // matters only for colours larger than their alpha.
            const int keep = 255 - src[3];
            for (int c = 0; c < 4; ++c) {
                dst[c] = static_cast<std::uint8_t>(std::min(255, src[c] + (dst[c] * keep + 127) / 255));
            }
        }
    }
    return result;
}

}  // namespace Engine::AtlasTool
