#pragma once
#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// The quads of one interface canvas, kept between frames so that an unchanged canvas is drawn again without being
/// rebuilt. Whoever changes the canvas marks it dirty; its owner rebuilds it between Begin and End only then.
/// Consecutive quads with the same material, texture and clip are kept as one run.
class CanvasGeometry {
public:
    struct Run {
        const Material* material;
        const Texture* texture;
        int clip;
        uint32_t firstVertex;
        uint32_t vertexCount;
    };

    bool Dirty() const { return dirty; }
    void MarkDirty() { dirty = true; }

    /// Starts a rebuild, dropping the previous contents (buffers keep their capacity).
    void Begin();
    /// A clip rectangle in pixels of the render target for the quads that name it.
    int AddClip(const PixelRect& rect);
    /// Returns 4 * count vertices to fill, in the corner order of RenderQueue::AddQuads; valid until the next call.
    Vertex* AddQuads(const Material* material, const Texture* texture, int clip, uint32_t count);
    void End();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }
    const std::vector<PixelRect>& Clips() const { return clips; }
    /// How many times the geometry has been rebuilt.
    uint32_t Builds() const { return builds; }

private:
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::vector<PixelRect> clips;
    bool dirty = true;
    bool building = false;
    uint32_t builds = 0;
};

}  // namespace Engine
