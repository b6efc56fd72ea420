#pragma once
// Orders the draws of one canvas for as few batches as possible. A draw may move ahead of earlier draws that it does
// not overlap, so that draws with the same material, texture and clip gather into one run; draws that overlap keep
// their order, so what is on top stays on top. Steady rebuilds reuse every buffer.
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {

class CanvasGeometry;
class Material;
class Texture;

class CanvasBatcher {
public:
    void Begin();
    /// Room for `vertexCount` vertices (whole quads) of one draw, valid until the next Add.
    Vertex* Add(const Material* material, const Texture* texture, int clip, uint32_t vertexCount);
    /// Writes the draws into `geometry`, between its Begin and End, in batch order.
    void Write(CanvasGeometry& geometry);

private:
    struct Draw {
        const Material* material;
        const Texture* texture;
        int clip;
        uint32_t firstVertex, vertexCount;
        Rect bounds;
        int depth;
        int key;
    };

    int KeyOf(const Draw& draw);

    std::vector<Vertex> vertices;
    std::vector<Draw> draws;
    std::vector<uint32_t> order;
    std::vector<uint32_t> keys;  // the first draw of each distinct material, texture and clip
};

}  // namespace Engine
