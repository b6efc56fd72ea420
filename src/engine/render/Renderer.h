#pragma once
#include "engine/render/RenderQueue.h"
#include "engine/render/sorting/SortingLayers.h"
#include "platform/graphics/GpuBuffer.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class FrameBuffer;
class GraphicsDevice;
class Shader;
struct ShaderSource;

/// What the last Render calls sent, for the heads-up counters and the budgets.
struct RenderStats {
    uint32_t items = 0;
    uint32_t batches = 0;
    uint32_t vertices = 0;
};

/// The one batcher for world and interface: sorts a camera's queue, uploads its vertices and indices once, and draws
/// one call per batch. Shaders compile on first use; one that fails is logged once and its batches are skipped.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();

    /// Draws `queue`, filled for `camera`'s view axis, as seen by `camera` into `target` (null: the window), inside
    /// the camera's viewport.
    void Render(RenderQueue& queue, const Camera& camera, const FrameBuffer* target = nullptr);

    GraphicsDevice& Device() { return device; }
    /// The game's sorting layers, SortingLayers::Main.
    SortingLayers& Layers() { return SortingLayers::Main(); }
    const RenderStats& Stats() const { return stats; }
    void ResetStats() { stats = {}; }

private:
    const Shader* ShaderFor(const std::shared_ptr<const ShaderSource>& source);

    struct CompiledShader {
        std::shared_ptr<const ShaderSource> source;
        std::unique_ptr<Shader> shader;
    };

    GraphicsDevice& device;
    GpuBuffer vertexBuffer{BufferKind::Vertices};
    GpuBuffer indexBuffer{BufferKind::Indices};
    std::vector<uint32_t> uploadedIndices;
    std::unordered_map<const ShaderSource*, CompiledShader> shaders;
    RenderStats stats;
};

}  // namespace Engine
