#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Engine {

class MeshFilter;
struct Mesh;
struct Sprite;

/// Draws the mesh of the MeshFilter on its node, placed by the node, with the texture of `texture`'s atlas (the
/// sprite names the atlas; the mesh's texture points say where in it) and `color` over the vertices' own colours.
/// Its submeshes are drawn from the last to the first, so that a background listed after the cells lies under them;
/// each is one item of the camera's queue, so meshes of the same material and atlas batch with each other and with
/// sprites. Without a filter, a mesh or a loadable texture it draws nothing.
class MeshRenderer : public Renderable {
    DESCRIBED(MeshRenderer, Renderable)

public:
    /// The material a renderer without one draws with: the sprite shader under one colour of the whole renderer
    /// (`_Color`, a colour, white), which a property block sets for one renderer, as a fade does.
    static const std::shared_ptr<Material>& ColoredMaterial();

    /// Null draws with ColoredMaterial.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    const SpriteHandle& Texture() const { return texture; }
    void SetTexture(SpriteHandle handle);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    MeshFilter* Filter() const;

    void Submit(RenderContext& context) override;
    bool WorldBounds(Bounds& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Mesh* CurrentMesh() const;

    std::shared_ptr<Material> material;
    SpriteHandle texture;
    Color color;
    mutable std::shared_ptr<const Sprite> loaded;
    mutable bool loadTried = false;
    // World-placed corners of the submesh being added, kept so that a steady frame allocates nothing.
    std::vector<Vertex> placed;
};

}  // namespace Engine
