/*
 * Builds the quads of one sprite in its node's own units, keeps them until a setting changes, and
 * writes them transformed into the render queue at each draw. Setters that affect the shape or
 * colour only store the value and mark the quads dirty. Loading and rebuilding happen lazily
 * behind Prepare, which WorldBounds, Submit and Gather call first; it is const, so its results
 * live in mutable members. PlacedBox and Place read those results and are reached only after
 * Prepare returned true.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "base/Describe.h"
#include "engine/render/sprites/Atlas.h"

namespace Engine {

DESCRIBE(SpriteRenderer)

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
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
    loaded.reset();
    // A name that failed to load blocks further attempts, so a new name must clear that mark to
    // get its own try.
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

// The quads stay valid here: the material is read when they are placed, not when they are built.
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

bool SpriteRenderer::PrepareAgain() const {
    if (!loaded) {
        // One failed load is remembered, so a missing sprite costs one attempt instead of one per
        // frame. SetSprite and OnDisable clear the mark.
        if (loadTried) return false;
        loadTried = true;
        loaded = sprite.Load();
        if (!loaded) return false;
        dirty = true;
    }
    if (dirty) BuildLocalQuads();
    return local.count > 0;
}

void SpriteRenderer::BuildLocalQuads() const {
    Rect rect = loaded->NaturalRect();
    SpriteShape shape;
    // Filled falls back to Simple and so keeps the natural rectangle and ignores `size`.
    shape.type = drawMode == ImageType::Filled ? ImageType::Simple : drawMode;
    if (shape.type != ImageType::Simple) {
        // The rectangle is x, y, width, height with the pivot at the origin: pivot (0.5, 0) and
        // size (4, 2) give x -2, y 0, width 4, height 2.
        rect = {-loaded->pivot.x * size.x, -loaded->pivot.y * size.y, size.x, size.y};
        shape.pixelScale = 1 / std::max(loaded->pixelsPerUnit, 1e-6f);
    }
    const Mat4 flip = glm::scale(Mat4(1), Vec3(flipX ? -1 : 1, flipY ? -1 : 1, 1));
    // Shared by every renderer so that its capacity is reused between rebuilds; two threads must
    // therefore not build at the same time.
    static std::vector<Vertex> built;
    built.clear();
    BuildSpriteQuads(*loaded, shape, rect, flip, color, built);
    local.Resize(built.size());
    std::copy(built.begin(), built.end(), local.Data());
    if (!built.empty()) {
        // Starts from the first corner, as starting from zero would stretch the box to the node's
        // origin. With no corners the old box stays, but Prepare then returns false and nobody
        // reads it.
        localBounds.min = localBounds.max = Vec3(built[0].x, built[0].y, built[0].z);
        for (const Vertex& v : built) {
            localBounds.min = glm::min(localBounds.min, Vec3(v.x, v.y, v.z));
            localBounds.max = glm::max(localBounds.max, Vec3(v.x, v.y, v.z));
        }
    }
    dirty = false;
}

void SpriteRenderer::Corners::Resize(size_t n) {
    count = n;
    // Only larger shapes use the vector. Shrinking back to four corners or fewer leaves it as it
    // is, since Data chooses the storage by `count`.
    if (n > one.size()) many.resize(n);
}

CentredBox SpriteRenderer::PlacedBox(const Mat4& toWorld) const {
    // Whole columns, which the compiler can work on four lanes at a time.
    const Vec3 centre = (localBounds.min + localBounds.max) * 0.5f, half = (localBounds.max - localBounds.min) * 0.5f;
    const Vec4 at = toWorld[3] + toWorld[0] * centre.x + toWorld[1] * centre.y + toWorld[2] * centre.z;
    // Absolute values keep a turn or mirror from cancelling extents. Half-size (2, 1) turned a
    // quarter about z gives 2 * (0, 1) + 1 * (1, 0) = (1, 2).
    const Vec4 spread = glm::abs(toWorld[0]) * half.x + glm::abs(toWorld[1]) * half.y + glm::abs(toWorld[2]) * half.z;
    return {Vec3(at), Vec3(spread)};
}

bool SpriteRenderer::WorldBounds(Bounds& out) const {
    // A sprite that has nothing to draw is "visible" so that Submit is still asked (and draws nothing).
    if (!Prepare()) return false;
    const CentredBox box = PlacedBox(GetNode().LocalToWorld());
    out = {box.centre - box.half, box.centre + box.half};
    return true;
}

void SpriteRenderer::Submit(RenderContext& context) {
    if (Prepare()) Place(context, GetNode().LocalToWorld());
}

void SpriteRenderer::Place(RenderContext& context, const Mat4& toWorld) const {
    // Filled field by field: a copy of a whole key built apart made the processor wait to read it back.
    DrawParams params;
    params.material = material ? material.get() : Material::Normal().get();
    if (const Atlas* atlas = loaded->atlas; atlas && context.pixelsPerUnit > 0) {
        // The larger of the sprite's two axes in the world, against its pixels per unit.
        const float axis = std::sqrt(
            std::max(glm::dot(Vec3(toWorld[0]), Vec3(toWorld[0])), glm::dot(Vec3(toWorld[1]), Vec3(toWorld[1]))));
        // The ratio compares wanted pixels with the sprite's own: 50 per unit at world scale 2
        // against 100 gives 1. The lower limit keeps a zero from dividing.
        params.texture = atlas->DrawnTexture(context.pixelsPerUnit * axis / std::max(loaded->pixelsPerUnit, 1e-6f));
    } else {
        params.texture = loaded->Texture();
    }
    // The key takes the node's origin, not the centre of the box, so the pivot decides the depth.
    params.key = Key(context.layers, Vec3(toWorld[3]));
    params.group = context.group;
    if (const PropertyBlock* overrides = Properties()) {
        params.properties = overrides;
        // An override's texture replaces the one chosen from the atlas; without one that choice
        // stands.
        if (overrides->MainTexture()) params.texture = overrides->MainTexture();
    }
    Vertex* out = context.queue.AddQuads(params, static_cast<uint32_t>(local.count / 4));
    // Placed straight into the queue: nothing of the sprite's world corners is kept between frames.
    const Vertex* from = local.Data();
    // Rounded down to whole quads to match the count given to AddQuads, so no corner is written
    // past the space asked for.
    for (size_t i = 0, end = local.count / 4 * 4; i < end; ++i) {
        const Vertex& v = from[i];
        const Vec4 p = toWorld[3] + toWorld[0] * v.x + toWorld[1] * v.y + toWorld[2] * v.z;
        out[i] = {p.x, p.y, p.z, v.u, v.v, v.color};
    }
}

// False means only that the box lies outside the view. A sprite with nothing to draw returns true,
// like one that was placed.
bool SpriteRenderer::Gather(RenderContext& context) {
    if (!Prepare()) return true;
    const Mat4& toWorld = GetNode().LocalToWorld();
    if (!context.view.Touches(PlacedBox(toWorld))) return false;
    Place(context, toWorld);
    return true;
}

}  // namespace Engine
