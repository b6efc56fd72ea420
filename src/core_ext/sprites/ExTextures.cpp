/*
 * Scans the alpha bytes of a four-byte-per-pixel picture and grows a bounding box around the
 * pixels that are not fully transparent.
 */
#include "core_ext/sprites/ExTextures.h"

#include <cmath>

#include "base/Log.h"

namespace Dravik {

Engine::Rect ExTextures::FindTrimRect(const Engine::Image& texture, std::optional<Engine::Rect> source, bool flip) {
    const int w = texture.width, h = texture.height;
    const Engine::Rect area = source.value_or(Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)});
    // The area is widened to whole pixels and clamped to the picture: x 1.5 with width 2 scans
    // columns 1 to 3. The saturating cast pins values too large for an int.
    const int x0 = std::max(Engine::SaturatingCast<int>(area.x), 0);
    const int y0 = std::max(Engine::SaturatingCast<int>(area.y), 0);
    const int x1 = std::min(Engine::SaturatingCast<int>(std::ceil(area.x + area.width)), w);
    const int y1 = std::min(Engine::SaturatingCast<int>(std::ceil(area.y + area.height)), h);
    // The bounds start inside out, so the first opaque pixel sets all four. If none is found in a
    // picture 8 wide, the width stays 0 - 7 + 1 = -6.
    int minX = w - 1, maxX = 0, minY = h - 1, maxY = 0;
    // Rows here count from the bottom, as texture coordinates do; the picture's rows are stored from the top.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t index = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            if (index + 3 >= texture.pixels.size()) {
                Engine::Log::Warning("Values [{}, {}] is outside of range", x, y);
                continue;
            }
            if (texture.pixels[index + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // In a picture 10 high with opaque rows 2 to 5 from the bottom, the top one is row 10 - 5 - 1
    // = 4 from the top.
    const int y = flip ? h - maxY - 1 : minY;
    return {static_cast<float>(minX), static_cast<float>(y), static_cast<float>(maxX - minX + 1),
            static_cast<float>(maxY - minY + 1)};
}

}  // namespace Dravik
