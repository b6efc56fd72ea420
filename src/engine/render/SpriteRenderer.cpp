/*
 * Turns a sprite and its settings into world-space quads and queues them for drawing. WorldBounds
 * and Submit both go through Prepare, which loads the sprite, builds quads in node units when a
 * setting changed, and places them in the world when those or the node's transform changed.
 * Setters that affect the quads only mark them through dirty, so several changes before a draw
 * cost one rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "base/Describe.h"

namespace Engine {

DESCRIBE_ENUM(ImageType, {"Simple", int64_t(ImageType::Simple)}, {"Sliced", int64_t(ImageType::Sliced)},
              {"Tiled", int64_t(ImageType::Tiled)})

DESCRIBE(SpriteRenderer)

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite).Required();
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("material", &SpriteRenderer::material);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::SetSprite(SpriteHandle handle) {
    if (handle == sprite) return;
    sprite = std::move(handle);
    // The old sprite must go, since Prepare loads only while loaded is empty; clearing loadTried
    // gives the new handle its own attempt.
    loaded.reset();
    loadTried = false;
    dirty = true;
}

void SpriteRenderer::SetColor(const Color& value) {
    if (value == color) return;
    color = value;
    dirty = true;
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    if (x == flipX && y == flipY) return;
    flipX = x;
    flipY = y;
    dirty = true;
}

// No rebuild is needed: the material is read in Submit and has no part in the vertices.
void SpriteRenderer::SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

void SpriteRenderer::SetDrawMode(ImageType mode, Vec2 worldSize) {
    drawMode = mode;
    size = worldSize;
    dirty = true;
}

void SpriteRenderer::OnEnable() {
    Renderable::OnEnable();
    dirty = true;
}

void SpriteRenderer::OnDisable() {
    Renderable::OnDisable();
    // Letting go of the sprite lets its atlas unload once nothing else draws from it.
    loaded.reset();
    loadTried = false;
}

bool SpriteRenderer::Prepare() const {
    if (!loaded) {
        // One failed load is remembered, so a missing sprite is not requested at every draw;
        // SetSprite with another handle or disabling the renderer allows a new try.
        if (loadTried) return false;
        loadTried = true;
        loaded = sprite.Load();
        if (!loaded) return false;
        dirty = true;
    }
    const Node& node = GetNode();
    if (dirty) {
        BuildLocalQuads();
    } else if (builtVersion == node.TransformVersion()) {
        return !vertices.empty();
    }
    PlaceQuads(node.LocalToWorld());
    builtVersion = node.TransformVersion();
    dirty = false;
    return !vertices.empty();
}

void SpriteRenderer::BuildLocalQuads() const {
    Rect rect = loaded->NaturalRect();
    SpriteShape shape;
    // Filled is drawn as Simple here.
    shape.type = drawMode == ImageType::Filled ? ImageType::Simple : drawMode;
    if (shape.type != ImageType::Simple) {
        // The pivot lands on the node's origin: pivot (0.5, 0.5) with size 4 by 2 gives a
        // rectangle from (-2, -1) to (2, 1).
        rect = {-loaded->pivot.x * size.x, -loaded->pivot.y * size.y, size.x, size.y};
        shape.pixelScale = 1 / std::max(loaded->pixelsPerUnit, 1e-6f);
    }
    // Scaling about the origin mirrors around the pivot, so a flip does not move the sprite's
    // anchor.
    const Mat4 flip = glm::scale(Mat4(1), Vec3(flipX ? -1 : 1, flipY ? -1 : 1, 1));
    localVertices.clear();
    BuildSpriteQuads(*loaded, shape, rect, flip, color, localVertices);
    vertices.resize(localVertices.size());
}

void SpriteRenderer::PlaceQuads(const Mat4& toWorld) const {
    if (localVertices.empty()) return;
    const Vec3 origin(toWorld[3]), xAxis(toWorld[0]), yAxis(toWorld[1]), zAxis(toWorld[2]);
    for (size_t i = 0; i < localVertices.size(); ++i) {
        const Vertex& local = localVertices[i];
        const Vec3 p = origin + xAxis * local.x + yAxis * local.y + zAxis * local.z;
        vertices[i] = {p.x, p.y, p.z, local.u, local.v, local.color};
        // The first point restarts the bounds, so nothing of the previous placement remains in
        // them.
        if (i == 0) bounds.min = bounds.max = p;
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
}

bool SpriteRenderer::WorldBounds(Bounds& out) const {
    // A sprite that has nothing to draw is "visible" so that Submit is still asked (and draws nothing).
    if (!Prepare()) return false;
    out = bounds;
    return true;
}

void SpriteRenderer::Submit(RenderContext& context) {
    if (!Prepare()) return;
    const Material* shading = material ? material.get() : Material::Normal().get();
    // Four vertices make one quad, so 36 vertices give 9 quads.
    const auto quads = static_cast<uint32_t>(vertices.size() / 4);
    Vertex* out = context.queue.AddQuads(context.Params(shading, loaded->Texture(), Key(context.layers)), quads);
    std::memcpy(out, vertices.data(), sizeof(Vertex) * quads * 4);
}

}  // namespace Engine
