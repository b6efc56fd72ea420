#pragma once
#include "base/Math.h"
#include "engine/render/sprites/Sprite.h"
#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

/// How a sprite covers its rectangle. Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
/// 0 bottom, 1 right, 2 top, 3 left.
struct SpriteShape {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Sliced and tiled: whether the middle part is drawn.
    bool fillCenter = true;
    /// Units per sprite pixel for borders and tiles: 1 on a canvas, 1 / pixels per unit in the world.
    float pixelScale = 1;
};

/// Appends the quads that draw `sprite` over `rect` (local units), mapped through `transform`, to `out`, four corners
/// each in RenderQueue's order; returns how many. Trimmed transparent margins are left out. Sliced and tiled shapes
/// treat the packed rectangle as the whole picture, and borders wider than the rectangle shrink to fit.
uint32_t BuildSpriteQuads(const Sprite& sprite, const SpriteShape& shape, const Rect& rect, const Mat4& transform,
                          const Color& color, std::vector<Vertex>& out);

}  // namespace Engine
