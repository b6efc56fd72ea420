/*
 * Draws a node's mesh by placing its vertices in world space on the CPU and queueing each
 * non-empty submesh. Submit and WorldBounds both go through CurrentMesh, so they agree on when
 * there is nothing to draw. The sprite that supplies the texture is loaded on the first Submit
 * that has a mesh, and is held until the texture changes or the renderer is disabled.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "base/Describe.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {

DESCRIBE(MeshRenderer)

namespace {
// _Color is premultiplied like every colour the shader sees.
constexpr const char* kColoredFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor * _Color;
}
)";
}  // namespace

const std::shared_ptr<Material>& MeshRenderer::ColoredMaterial() {
    // Made on the first call and shared by every renderer without a material of its own, so
    // changing it changes them all.
    static const auto material = [] {
        auto source = std::make_shared<const ShaderSource>(
            ShaderSource{"colored", Material::StandardVertexShader(), kColoredFragment});
        auto made = std::make_shared<Material>("colored", std::move(source), BlendMode::Normal);
        made->SetColor("_Color", Color{});
        return made;
    }();
    return material;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("material", &MeshRenderer::material);
    type.Field("texture", &MeshRenderer::texture);
    type.Field("color", &MeshRenderer::color);
}

void MeshRenderer::SetTexture(SpriteHandle handle) {
    // Setting the same handle again keeps the loaded sprite; a different one clears both fields so
    // that the next Submit loads it.
    if (handle == texture) return;
    texture = std::move(handle);
    loaded.reset();
    loadTried = false;
}

MeshFilter* MeshRenderer::Filter() const { return GetNode().GetComponent<MeshFilter>(); }

void MeshRenderer::OnEnable() { Renderable::OnEnable(); }

void MeshRenderer::OnDisable() {
    Renderable::OnDisable();
    // Letting go of the sprite lets its atlas unload once nothing else draws from it.
    loaded.reset();
    // Cleared along with the sprite, or Submit would not load it again after the renderer is
    // enabled.
    loadTried = false;
}

const Mesh* MeshRenderer::CurrentMesh() const {
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->GetMesh().get() : nullptr;
    return mesh && !mesh->Empty() ? mesh : nullptr;
}

bool MeshRenderer::WorldBounds(Bounds& out) const {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return false;
    // The local box carried through the placement: its centre moves, its half-size spreads over the axes.
    const Mat4& toWorld = GetNode().LocalToWorld();
    // Relies on the mesh's stored bounds, so RecalculateBounds must have run since its vertices
    // last changed.
    const Vec3 centre = (mesh->bounds.min + mesh->bounds.max) * 0.5f,
               half = (mesh->bounds.max - mesh->bounds.min) * 0.5f;
    const Vec3 placedCentre = Vec3(toWorld * Vec4(centre, 1));
    Vec3 spread{0};
    // Absolute values keep the axes from cancelling out: half sizes (1, 1, 0) turned 45 degrees
    // about z give 0.71 + 0.71, about 1.41, along x and y.
    for (int axis = 0; axis < 3; ++axis) spread += glm::abs(Vec3(toWorld[axis])) * half[axis];
    out = {placedCentre - spread, placedCentre + spread};
    return true;
}

void MeshRenderer::Submit(RenderContext& context) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return;
    // One attempt per texture: a failed load leaves `loaded` null, and without the flag it would
    // be repeated on every Submit.
    if (!loaded && !loadTried) {
        loadTried = true;
        if (!texture.Empty()) loaded = texture.Load();
    }
    if (!loaded) return;
    const Mat4& toWorld = GetNode().LocalToWorld();
    DrawParams params;
    params.material = material ? material.get() : ColoredMaterial().get();
    params.texture = loaded->Texture();
    // Sorting goes by the node's origin, the translation column, not by the middle of the mesh.
    params.key = Key(context.layers, Vec3(toWorld[3]));
    params.group = context.group;
    if (const PropertyBlock* overrides = Properties()) {
        params.properties = overrides;
        // An override replaces the atlas texture only after the sprite has loaded; it does not
        // stand in for a missing one.
        if (overrides->MainTexture()) params.texture = overrides->MainTexture();
    }
    placed.resize(mesh->vertices.size());
    // The default colour leaves vertex colours as they are, so the multiplication per vertex is
    // skipped.
    const bool white = color == Color{};
    const Color tint = color;
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vertex& v = mesh->vertices[i];
        const Vec4 p = toWorld[3] + toWorld[0] * v.x + toWorld[1] * v.y + toWorld[2] * v.z;
        uint32_t packed = v.color;
        if (!white) {
            // Both are premultiplied: the product of the channels is the premultiplied product.
            uint32_t out = 0;
            const float channels[4] = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
            for (int c = 0; c < 4; ++c) {
                const float byte = static_cast<float>((v.color >> (8 * c)) & 0xffu) * channels[c];
                // Adding a half rounds to nearest: red 255 under a tint with r and a of 0.5 is 255
                // * 0.25 = 63.75, stored as 64.
                out |= static_cast<uint32_t>(byte + 0.5f) << (8 * c);
            }
            packed = out;
        }
        placed[i] = {p.x, p.y, p.z, v.u, v.v, packed};
    }
    // The index is unsigned, so it is tested before it is decremented: three submeshes give 2, 1,
    // 0, and none ends the loop at once.
    for (size_t s = mesh->submeshes.size(); s-- > 0;)
        if (!mesh->submeshes[s].empty()) context.queue.AddMesh(params, placed, mesh->submeshes[s]);
}

}  // namespace Engine
