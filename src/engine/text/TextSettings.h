#pragma once
#include "base/Math.h"

namespace Engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A line drawn around the glyphs, `width` in the text's local units. It can reach at most a sixth of an em.
struct TextOutline {
    Color color{0, 0, 0, 1};
    float width = 0;

    bool operator==(const TextOutline&) const = default;
};

/// A copy of the glyphs (with their outline) drawn behind them, moved by `offset` (local units, y up) and blurred
/// by `softness` (local units).
struct TextShadow {
    Color color{0, 0, 0, 0};
    Vec2 offset{0, 0};
    float softness = 0;

    bool operator==(const TextShadow&) const = default;
};

/// How a text is set in its rectangle. Sizes are in the rectangle's local units; `size` is the em size.
struct TextSettings {
    /// Not owned; must outlive the layouts that use it.
    Font* font = nullptr;
    float size = 32;
    Vec2 box{0, 0};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Multiplies the font's baseline-to-baseline distance.
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    /// Picks the largest size from minSize to maxSize at which the text fits the box, instead of `size`.
    bool bestFit = false;
    float minSize = 16;
    float maxSize = 72;
    Color color;
    TextOutline outline;
    TextShadow shadow;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine
