#pragma once
// The geometry the interface hands to the renderer: quads of textured, coloured vertices. Each graphic keeps its
// own quads in its node's local units and rebuilds them only when it changes; each canvas that draws on its own
// keeps the assembled list and rebuilds it only when something under it changed.
#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace Engine {

class Graphic;
class Material;
class Texture;

/// Position, texture coordinate and a premultiplied RGBA8 colour (R first in memory): the renderer's vertex layout.
struct UiVertex {
    Vec3 position{0};
    Vec2 uv{0};
    uint32_t color = 0xffffffff;
};
static_assert(sizeof(UiVertex) == 24);

/// Multiplies every channel of a premultiplied packed colour by `alpha` (0 to 1): how group opacity is applied.
uint32_t FadePacked(uint32_t premultiplied, float alpha);

/// One graphic's quads, four corners each in the order bottom left, bottom right, top right, top left.
struct UiMesh {
    std::vector<UiVertex> vertices;

    void Clear() { vertices.clear(); }
    size_t QuadCount() const { return vertices.size() / 4; }
    /// Adds an axis-aligned quad over `rect` with texture coordinates `uv` (lower left to upper right).
    void AddQuad(const Rect& rect, const Rect& uv, uint32_t color);
};

/// A run of quads drawn with one texture, material and clip rectangle, in drawing order. A null texture draws
/// untextured; a null material is the renderer's normal one; clip -1 is none.
struct CanvasDrawItem {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    int clip = -1;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

/// The assembled quads of one canvas in world units, back to front, with the clip rectangles they name (world
/// units, axis-aligned). `builds` counts rebuilds, so callers can tell a kept list from a new one.
struct CanvasMesh {
    std::vector<UiVertex> vertices;
    std::vector<CanvasDrawItem> items;
    std::vector<Rect> clips;
    uint32_t builds = 0;

    void Clear();
    /// Appends vertices for one graphic; consecutive runs with the same texture, material and clip merge.
    UiVertex* Append(const Texture* texture, const Material* material, int clip, uint32_t vertexCount);
};

}  // namespace Engine
