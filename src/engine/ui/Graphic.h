#pragma once
// The base of everything an interface canvas draws: a colour, an optional material, whether it catches pointer rays,
// and the quads it covers its rectangle with. The quads are built in the node's local units only when something
// that shapes them changed, then handed to the mesh effects beside it. A graphic needs a RectTransform on its node;
// without one it throws when created and draws nothing.
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Component.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component, public IAnimatedTarget {
    DESCRIBED(Graphic, Component)

public:
    const Engine::Color& Color() const { return color; }
    void SetColor(const Engine::Color& value);
    /// Colour alpha alone, for fades.
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// The material it is drawn with; the normal one when none is set.
    virtual const Engine::Material* Material() const;
    void SetMaterial(std::shared_ptr<Engine::Material> value);
    /// The material as set; null when none is.
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return material; }
    /// The texture its quads sample; null draws untextured.
    virtual const Texture* MainTexture() const { return nullptr; }

    RectTransform& Rect() const;
    /// The nearest canvas above (or on) the node, enabled or not; null outside a canvas.
    Canvas* GetCanvas() const;
    /// The rectangle it covers, in world units (canvas units on a screen canvas).
    Engine::Rect CoveredRect() const;
    /// Whether a point of the canvas plane (world units) falls on it; subclasses may refine the rectangle.
    virtual bool Raycast(Vec2 point) const;

    /// Rebuilds the quads before the next draw.
    void SetVerticesDirty();
    /// Tells the canvas that texture or material changed, which needs no new quads.
    void SetMaterialDirty();
    bool VerticesDirty() const { return verticesDirty; }
    /// The quads in local units, four corners each (bottom left, bottom right, top right, top left), with the mesh
    /// effects applied; rebuilt here when dirty.
    const std::vector<Vertex>& Mesh();
    /// How many times the quads were rebuilt.
    uint32_t MeshBuilds() const { return meshBuilds; }
    /// A clip wrote a field: the quads are built again.
    void OnAnimated() override { SetVerticesDirty(); }

protected:
    /// Appends the quads that draw the graphic over its local rectangle. The default is one plain quad.
    virtual void PopulateMesh(std::vector<Vertex>& out);
    /// Appends one quad over `rect` with texture coordinates `uv` and the given straight colour.
    static void AddQuad(std::vector<Vertex>& out, const Engine::Rect& rect, const Engine::Rect& uv,
                        const Engine::Color& color);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    void OnParentChanged() override;

private:
    Engine::Color color;
    bool raycastTarget = true;
    std::shared_ptr<Engine::Material> material;

    std::vector<Vertex> mesh;
    bool verticesDirty = true;
    uint32_t meshBuilds = 0;
};

/// A component beside a graphic that rewrites its quads every time they are rebuilt (a wobble, a gradient, a skew).
/// It must keep whole quads: four vertices each. Changing what it does should call Refresh.
class MeshEffect : public Component {
    DESCRIBED(MeshEffect, Component)

public:
    virtual void ModifyMesh(std::vector<Vertex>& quads) = 0;
    /// Makes the graphic beside it rebuild.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

}  // namespace Engine
