#pragma once
#include "base/Math.h"

#include <string>

namespace Engine {

class Atlas;
class Texture;

/// One picture in an atlas. Pixel measures follow the atlas description: `rect` from the atlas image's top left;
/// the trim offset from the bottom left of the original, untrimmed picture; borders left, bottom, right, top.
struct Sprite {
    std::string name;
    Rect rect;
    Vec2 trimOffset{0, 0};
    Vec2 originalSize{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;
    /// Texture coordinates of the packed rectangle's bottom-left and top-right corners.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    const Atlas* atlas = nullptr;

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    bool Trimmed() const { return trimOffset != Vec2(0) || originalSize != rect.Size(); }
    /// The original picture in world units, placed so that the pivot is at the origin.
    Rect NaturalRect() const;
    const Engine::Texture* Texture() const;
};

}  // namespace Engine
