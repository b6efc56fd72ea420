/*
 * Base for whatever a canvas draws: it keeps a cached quad mesh, a colour and an optional
 * material. Setters and node events mark the mesh stale, the canvas, or both, and Mesh rebuilds on
 * the next request, passing the vertices through the node's enabled mesh effects.
 */
#include "engine/ui/Graphic.h"

#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(Graphic)
DESCRIBE(MeshEffect)

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("material", &Graphic::material);
}

void MeshEffect::Describe(Type<MeshEffect>&) {}

void Graphic::SetColor(const Engine::Color& value) {
    if (color == value) return;
    color = value;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

const Material* Graphic::Material() const { return material ? material.get() : Material::Normal().get(); }

// The vertices do not depend on the material, so the cached mesh is kept and only the canvas is
// marked. Null returns to the shared normal material.
void Graphic::SetMaterial(std::shared_ptr<Engine::Material> value) {
    material = std::move(value);
    SetMaterialDirty();
}

RectTransform& Graphic::Rect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        throw std::runtime_error(fmt::format("{} on {} needs a RectTransform", GetType().Name(), GetNode().Path()));
    return *rect;
}

Canvas* Graphic::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(true); }

Engine::Rect Graphic::CoveredRect() const { return Rect().WorldBounds(); }

bool Graphic::Raycast(Vec2 point) const { return Rect().ContainsWorldPoint({point.x, point.y, 0}); }

// Marking the canvas as well is essential: a stale mesh alone would not make the canvas rebuild
// its geometry and ask for it.
void Graphic::SetVerticesDirty() {
    verticesDirty = true;
    SetMaterialDirty();
}

void Graphic::SetMaterialDirty() {
    // The nearest canvas may draw into one above it, so the mark goes to the canvas that holds the
    // geometry.
    if (Canvas* canvas = GetCanvas()) canvas->DrawingCanvas()->MarkDirty();
}

const std::vector<Vertex>& Graphic::Mesh() {
    if (!verticesDirty) return mesh;
    mesh.clear();
    // Cleared before populating, so a SetVerticesDirty made during the build still leads to
    // another one.
    verticesDirty = false;
    ++meshBuilds;
    PopulateMesh(mesh);
    std::vector<MeshEffect*> effects;
    GetNode().GetComponents(effects);
    for (MeshEffect* effect : effects) {
        // Effects run in the order GetComponents lists them, each changing the result of the one
        // before.
        if (effect->Enabled()) effect->ModifyMesh(mesh);
    }
    // Whatever an effect left over after the last whole quad cannot be drawn.
    mesh.resize(mesh.size() / 4 * 4);
    return mesh;
}

void Graphic::PopulateMesh(std::vector<Vertex>& out) { AddQuad(out, Rect().LocalRect(), {0, 0, 1, 1}, color); }

void Graphic::AddQuad(std::vector<Vertex>& out, const Engine::Rect& rect, const Engine::Rect& uv,
                      const Engine::Color& straight) {
    // The colour arrives with straight alpha and is premultiplied once for all four corners.
    const uint32_t packed = straight.PackPremultiplied();
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vec2 uvMin = uv.Min(), uvMax = uv.Max();
    // Corners go round from minimum x and y, through maximum x, to maximum y; each quad must add
    // exactly four vertices, as batching counts quads by dividing by 4.
    out.push_back({min.x, min.y, 0, uvMin.x, uvMin.y, packed});
    out.push_back({max.x, min.y, 0, uvMax.x, uvMin.y, packed});
    out.push_back({max.x, max.y, 0, uvMax.x, uvMax.y, packed});
    out.push_back({min.x, max.y, 0, uvMin.x, uvMax.y, packed});
}

// Called for its check alone: a missing RectTransform throws at creation instead of at the first
// draw.
void Graphic::OnCreate() { Rect(); }

void Graphic::OnEnable() { SetVerticesDirty(); }

// The mesh can stay as it is, since OnEnable marks it stale anyway; the canvas must still rebuild
// to drop this graphic.
void Graphic::OnDisable() { SetMaterialDirty(); }

void Graphic::OnRectResized() { SetVerticesDirty(); }

void Graphic::OnParentChanged() { SetVerticesDirty(); }

// Acts on the graphic of the same node, and does nothing when there is none.
void MeshEffect::Refresh() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine
