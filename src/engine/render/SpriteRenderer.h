#pragma once
#include <memory>
#include <vector>

#include "engine/anim/IAnimatedTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteHandle.h"

namespace Engine {

/// Draws one sprite of an atlas in its node's XY plane, pivot at the node: its natural size at the sprite's pixels
/// per unit, or `size` world units when sliced or tiled. Colour tints it, flips and negative scales mirror it, and it
/// sorts by layer, order and depth along the view axis. Its quads are rebuilt only when the node moves or a setting
/// changes. The atlas is loaded while the renderer is enabled; a sprite that cannot be loaded draws nothing.
class SpriteRenderer : public Renderable, public IAnimatedTarget {
    DESCRIBED(SpriteRenderer, Renderable)

public:
    const SpriteHandle& GetSprite() const { return sprite; }
    void SetSprite(SpriteHandle handle);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlip(bool x, bool y);
    /// Null draws with the normal material.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    ImageType DrawMode() const { return drawMode; }
    void SetDrawMode(ImageType mode, Vec2 worldSize);

    void Submit(RenderContext& context) override;
    bool WorldBounds(Bounds& out) const override;
    /// A clip wrote a field: the quads are built again.
    void OnAnimated() override { dirty = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Loads the sprite if needed and rebuilds the quads if anything moved; false when there is nothing to draw.
    bool Prepare() const;
    void BuildLocalQuads() const;
    /// Places the local quads in the world through an affine matrix, and measures their bounds.
    void PlaceQuads(const Mat4& toWorld) const;

    SpriteHandle sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<Material> material;
    ImageType drawMode = ImageType::Simple;
    Vec2 size{1, 1};

    mutable std::shared_ptr<const Sprite> loaded;
    mutable bool loadTried = false;
    // The quads in the node's own units, rebuilt when a setting changes; `vertices` are them placed in the world.
    mutable std::vector<Vertex> localVertices;
    mutable std::vector<Vertex> vertices;
    mutable Bounds bounds;
    mutable uint64_t builtVersion = 0;
    mutable bool dirty = true;
};

}  // namespace Engine
