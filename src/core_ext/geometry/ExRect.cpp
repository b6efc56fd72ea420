/*
 * Works out a width and height for the box first, then places them around the parent's centre. The
 * fit starts from the parent's full height and turns to its full width when the box would be too
 * wide; the pixel-perfect mode then shrinks that result to a whole step.
 */
#include "core_ext/geometry/ExRect.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Dravik {

namespace {
Engine::Rect Centred(Engine::Rect parent, float width, float height) {
    const Engine::Vec2 centre = parent.Center();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}
}  // namespace

Engine::Rect ExRect::FitInRect(Engine::Rect parent, Engine::Vec2 boxSize, ScaleMode mode) {
    const float aspect = boxSize.x / boxSize.y;
    float width = aspect * parent.height;
    float height = parent.height;
    switch (mode) {
        case ScaleMode::Original: return Centred(parent, boxSize.x, boxSize.y);
        case ScaleMode::FitInParent:
        case ScaleMode::FitInParentPixelPerfect:
            if (parent.width <= width) {
                width = parent.width;
                height = width / aspect;
            }
            if (mode == ScaleMode::FitInParentPixelPerfect) {
                const float a = height / boxSize.y;
                if (a >= 1) {
                    height = boxSize.y * std::floor(a);
                } else {
                    // Rounding the divisor up keeps the box inside the parent: a box height of 100
                    // fitted to 40 gives a = 0.4, 1 / a = 2.5, n = 3 and a height of about 33.3.
                    const int n = Engine::SaturatingCast<int>(std::ceil(1 / a));
                    height = boxSize.y / static_cast<float>(n);
                }
                width = aspect * height;
            }
            return Centred(parent, width, height);
    }
    throw std::invalid_argument(fmt::format("Unknown ScaleMode type: {}", static_cast<int32_t>(mode)));
}

}  // namespace Dravik
