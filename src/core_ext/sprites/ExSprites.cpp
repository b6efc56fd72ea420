/*
 * Turns a sprite's place in its atlas into texture coordinates and rectangles for meshes.
 * GetSpriteCache does the base arithmetic from trim offset, pivot and texture size; UVs picks from
 * its result, and both GetSpriteRect overloads take their texture coordinates from UVs. Cull then
 * works on such a placement without needing the sprite. Texture y runs up while placements run y
 * down, so vertical terms change sign or side between the two.
 */
#include "core_ext/sprites/ExSprites.h"

#include <cmath>

#include "engine/render/sprites/Atlas.h"

namespace Dravik {

namespace {

// The atlas's size; for a sprite without one, what its rectangle and texture coordinates imply.
Engine::Vec2 TextureSize(const Engine::Sprite& sprite) {
    if (sprite.atlas) return Engine::Vec2(sprite.atlas->Size());
    // A stored width of 50 pixels that spans 0.25 of the texture implies a texture 200 wide. An
    // axis with no span falls back to 1, which keeps the later divisions by the texture size
    // finite.
    const Engine::Vec2 uv = sprite.uvMax - sprite.uvMin;
    return {uv.x > 0 ? sprite.rect.width / uv.x : 1.0f, uv.y > 0 ? sprite.rect.height / uv.y : 1.0f};
}

Engine::Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace

std::optional<ExSprites::SpriteCache> ExSprites::GetSpriteCache(const Engine::Sprite* sprite) {
    if (!sprite) return std::nullopt;
    const Engine::Vec2 texture = TextureSize(*sprite);
    const Engine::Vec2 texel = 1.0f / texture;
    const Engine::Vec2 pivot = sprite->pivot * sprite->originalSize;
    SpriteCache cache;
    cache.UVTrimmed = FromEdges(sprite->uvMin.x, sprite->uvMin.y, sprite->uvMax.x, sprite->uvMax.y);
    const auto round = [](float v) { return static_cast<float>(std::nearbyint(v)); };
    // The edges are rounded, not the size, so the width is the difference of two whole numbers. In
    // the default rounding mode nearbyint takes halves to the even number: -2.5 becomes -2.
    cache.SpriteRectPivoted = FromEdges(round(sprite->trimOffset.x - pivot.x), round(sprite->trimOffset.y - pivot.y),
                                        round(sprite->trimOffset.x + sprite->rect.width - pivot.x),
                                        round(sprite->trimOffset.y + sprite->rect.height - pivot.y));
    // Widen by what trimming removed: each edge moves by its distance to the edge of the whole picture.
    const Engine::Rect& pivoted = cache.SpriteRectPivoted;
    // With a 100 pixel wide picture, pivot at 50, trim offset 10, stored width 50 and a 200 pixel
    // texture, the pivoted part runs from -40 to 10. If the stored part spans 0.25 to 0.5, the
    // left edge moves by 10 / 200 to 0.2 and the right edge by 40 / 200 to 0.7, which is 100
    // pixels again.
    const float xMin = cache.UVTrimmed.x - (pivoted.x - (0 - pivot.x)) * texel.x;
    const float yMin = cache.UVTrimmed.y - (pivoted.y - (0 - pivot.y)) * texel.y;
    const float xMax = cache.UVTrimmed.x + cache.UVTrimmed.width -
                       (pivoted.x + pivoted.width - (sprite->originalSize.x - pivot.x)) * texel.x;
    const float yMax = cache.UVTrimmed.y + cache.UVTrimmed.height -
                       (pivoted.y + pivoted.height - (sprite->originalSize.y - pivot.y)) * texel.y;
    cache.UVFull = FromEdges(xMin, yMin, xMax, yMax);
    return cache;
}

Engine::Rect ExSprites::UVs(const Engine::Sprite* sprite, bool trimTransparency) {
    const auto cache = GetSpriteCache(sprite);
    if (!cache) return {0, 0, 1, 1};
    return trimTransparency ? cache->UVTrimmed : cache->UVFull;
}

Engine::Rect ExSprites::UVs(const Engine::Sprite* sprite, Engine::Vec2 pixelOffset) {
    if (!sprite) return {0, 0, 1, 1};
    const Engine::Vec2 texture = TextureSize(*sprite);
    const Engine::Rect trimmed = UVs(sprite, true);
    // The size loses the offset twice, once for each side: 1 pixel on a 200 pixel texture moves
    // the start by 0.005 and shrinks the width by 0.01.
    return {trimmed.x + pixelOffset.x / texture.x, trimmed.y + pixelOffset.y / texture.y,
            trimmed.width - 2 * pixelOffset.x / texture.x, trimmed.height - 2 * pixelOffset.y / texture.y};
}

Engine::Vec2 ExSprites::Size(const Engine::Sprite& sprite) { return sprite.rect.Size(); }

ExSprites::Placement ExSprites::GetSpriteRect(const Engine::Sprite* sprite, Engine::Vec2 position, Engine::Vec2 scale,
                                              bool trimTransparency) {
    if (!sprite) return {};
    const Engine::Vec2 pivot = sprite->pivot * sprite->originalSize;
    Placement out;
    // The y term is flipped for y down. With the pivot at 50, a stored height of 40 and a trim
    // offset of 20, the top lies at 50 - 40 - 20 = -10, so the part reaches from 10 above the
    // position to 30 below it.
    out.rect = {position.x + scale.x * (sprite->trimOffset.x - pivot.x),
                position.y + scale.y * (pivot.y - sprite->rect.height - sprite->trimOffset.y),
                scale.x * sprite->rect.width, scale.y * sprite->rect.height};
    out.uv = UVs(sprite, trimTransparency);
    // The rectangle is made positive again and the mirroring moves into the texture coordinates: x
    // 40 with width -50 becomes x -10 with width 50, while a span starting at 0.25 with width 0.25
    // becomes start 0.5 with width -0.25.
    if (out.rect.width < 0) {
        out.rect.x += out.rect.width;
        out.rect.width = -out.rect.width;
        out.uv.x += out.uv.width;
        out.uv.width = -out.uv.width;
    }
    if (out.rect.height < 0) {
        out.rect.y += out.rect.height;
        out.rect.height = -out.rect.height;
        out.uv.y += out.uv.height;
        out.uv.height = -out.uv.height;
    }
    return out;
}

ExSprites::Placement ExSprites::GetSpriteRect(const Engine::Sprite* sprite, Engine::Rect area, bool trimTransparency,
                                              ExRect::ScaleMode mode, float& scale) {
    scale = 1;
    if (!sprite) return {};
    Placement out;
    out.uv = UVs(sprite, trimTransparency);
    const Engine::Vec2 box = Engine::Vec2(out.uv.width, out.uv.height) * TextureSize(*sprite);
    out.rect = ExRect::FitInRect(area, box, mode);
    scale = box.y != 0 ? out.rect.height / box.y : 1;
    return out;
}

std::optional<ExSprites::Placement> ExSprites::Cull(Placement sprite, Engine::Rect cull, bool& cut) {
    Engine::Rect& r = sprite.rect;
    // The four cuts are fractions of the uncut size, so the same numbers apply to pixels and to
    // texture coordinates, including mirrored ones of negative width. A rectangle from 0 to 100
    // culled at 25 loses 0.25 on the left.
    const float left = std::max(cull.x - r.x, 0.0f) / r.width;
    const float right = std::max(r.x + r.width - (cull.x + cull.width), 0.0f) / r.width;
    const float top = std::max(cull.y - r.y, 0.0f) / r.height;
    const float bottom = std::max(r.y + r.height - (cull.y + cull.height), 0.0f) / r.height;
    cut = left > 0 || right > 0 || top > 0 || bottom > 0;
    if (!cut) return sprite;
    const float width = r.width, height = r.height;
    r = {r.x + left * width, r.y + top * height, width * (1 - left - right), height * (1 - top - bottom)};
    // A rectangle wholly outside has a cut of 1 or more on one side, so its size comes out zero or
    // negative here; `cut` is already true by then.
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    // Texture y runs upwards, so the bottom cut moves the start.
    Engine::Rect& uv = sprite.uv;
    const float uvWidth = uv.width, uvHeight = uv.height;
    uv = {uv.x + left * uvWidth, uv.y + bottom * uvHeight, uvWidth * (1 - left - right), uvHeight * (1 - top - bottom)};
    return sprite;
}

}  // namespace Dravik
