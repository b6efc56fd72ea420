/*
 * Builds the vertex lists that drawing reads. AddQuad writes one graphic's quads, while a canvas
 * mesh hands out room for vertices and extends its last draw item as long as texture, material and
 * clip stay the same.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {

uint32_t FadePacked(uint32_t premultiplied, float alpha) {
    if (alpha >= 1) return premultiplied;
    // Written as a negation so that NaN gives 0 as well.
    if (!(alpha > 0)) return 0;
    // Truncates to a fraction of 256: an alpha of 0.5 gives 128, which takes a channel of 255 to
    // 127.
    const auto scale = static_cast<uint32_t>(alpha * 256.0f);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = (premultiplied >> shift) & 0xffu;
        out |= ((channel * scale) >> 8) << shift;
    }
    return out;
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, uint32_t color) {
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vec2 uvMin = uv.Min(), uvMax = uv.Max();
    vertices.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
    vertices.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color});
}

void CanvasMesh::Clear() {
    vertices.clear();
    items.clear();
    clips.clear();
}

UiVertex* CanvasMesh::Append(const Texture* texture, const Material* material, int clip, uint32_t vertexCount) {
    const auto first = static_cast<uint32_t>(vertices.size());
    CanvasDrawItem* last = items.empty() ? nullptr : &items.back();
    if (last && last->texture == texture && last->material == material && last->clip == clip) {
        last->vertexCount += vertexCount;
    } else {
        items.push_back({texture, material, clip, first, vertexCount});
    }
    // Growing may move the array, so a pointer returned by an earlier call must not be used after
    // this one.
    vertices.resize(vertices.size() + vertexCount);
    return vertices.data() + first;
}

}  // namespace Engine
