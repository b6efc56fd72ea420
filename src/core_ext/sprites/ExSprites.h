#pragma once
// Where a sprite's pixels lie in its atlas: texture coordinates with or without the trimmed margin, its stored
// size, and its rectangle around its pivot.
#include <optional>

#include "base/Math.h"
#include "core_ext/geometry/ExRect.h"
#include "engine/render/sprites/Sprite.h"

namespace Dravik {

/// Answers about sprites for the widgets that build their own meshes (tiled areas, fill bars, emoji in texts).
/// A missing sprite gives the unit or empty answers; nothing here throws.
class ExSprites {
public:
    /// Texture coordinates (x, y, width, height; y up) of a sprite.
    struct SpriteCache {
        /// The whole picture, trimmed margin included.
        Engine::Rect UVFull;
        /// The part stored in the atlas.
        Engine::Rect UVTrimmed;
        /// The stored part in pixels, relative to the pivot.
        Engine::Rect SpriteRectPivoted;
    };
    struct Placement {
        Engine::Rect rect;
        Engine::Rect uv;
    };

    static Engine::Rect UVs(const Engine::Sprite* sprite, bool trimTransparency);
    /// The stored part inset by `pixelOffset` on each side.
    static Engine::Rect UVs(const Engine::Sprite* sprite, Engine::Vec2 pixelOffset);
    /// The stored size in pixels.
    static Engine::Vec2 Size(const Engine::Sprite& sprite);
    static std::optional<SpriteCache> GetSpriteCache(const Engine::Sprite* sprite);
    /// The screen rectangle (y down) that puts the pivot on `position`, and its texture coordinates; a negative
    /// scale mirrors the texture on that axis.
    static Placement GetSpriteRect(const Engine::Sprite* sprite, Engine::Vec2 position, Engine::Vec2 scale,
                                   bool trimTransparency);
    /// The sprite fitted into an area; `scale` receives the scale used (1 for a missing sprite).
    static Placement GetSpriteRect(const Engine::Sprite* sprite, Engine::Rect area, bool trimTransparency,
                                   ExRect::ScaleMode mode, float& scale);
    /// Cuts a sprite rectangle and its texture coordinates to a cull rectangle (y down); nullopt when nothing is
    /// left. `cut` tells whether anything was cut away.
    static std::optional<Placement> Cull(Placement sprite, Engine::Rect cull, bool& cut);
};

}  // namespace Dravik
