#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/IAnimatedTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/sprites/SpriteGeometry.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Engine {

/// Draws one sprite of an atlas in its node's XY plane, pivot at the node: its natural size at the sprite's pixels
/// per unit, or `size` world units when sliced or tiled (a filled one draws whole). Colour tints it, flips and negative
/// scales mirror it, and it sorts by layer, order and depth along the view axis. Its quads are rebuilt only when a
/// setting changes and placed in the world as they are drawn. The atlas is loaded while the renderer is enabled; a
/// sprite that cannot be loaded draws nothing.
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
    /// The world size used when sliced or tiled.
    Vec2 Size() const { return size; }

    void Submit(RenderContext& context) override;
    bool WorldBounds(Bounds& out) const override;
    /// Places its world box and quads from one look at the node's placement.
    bool Gather(RenderContext& context) override;
    /// A clip wrote a field: the quads are built again.
    void OnAnimated() override { dirty = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Loads the sprite if needed and rebuilds the local quads if a setting changed; false when nothing is drawn.
    bool Prepare() const { return loaded && !dirty ? local.count > 0 : PrepareAgain(); }
    bool PrepareAgain() const;
    void BuildLocalQuads() const;
    /// The local box carried through a placement: its centre moves, its half-size spreads over the axes.
    CentredBox PlacedBox(const Mat4& toWorld) const;
    /// Adds the quads placed by `toWorld` to the queue.
    void Place(RenderContext& context, const Mat4& toWorld) const;

    // Corners of the quads; a simple sprite's one quad stays inside the renderer, which matters with thousands.
    struct Corners {
        size_t count = 0;
        std::array<Vertex, 4> one{};
        std::vector<Vertex> many;

        void Resize(size_t n);
        Vertex* Data() { return count <= one.size() ? one.data() : many.data(); }
        const Vertex* Data() const { return count <= one.size() ? one.data() : many.data(); }
    };

    // Gathering reads these for every sprite every frame, so they sit together, ahead of the settings.
    mutable bool dirty = true;
    mutable bool loadTried = false;
    // The quads in the node's own units and their box, rebuilt when a setting changes; each frame places them anew.
    mutable Bounds localBounds;
    mutable std::shared_ptr<const Sprite> loaded;
    std::shared_ptr<Material> material;
    mutable Corners local;

    SpriteHandle sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    ImageType drawMode = ImageType::Simple;
    Vec2 size{1, 1};
};

}  // namespace Engine
