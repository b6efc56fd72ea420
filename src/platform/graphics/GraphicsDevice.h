#pragma once
#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/Texture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FrameBuffer;
class GpuBuffer;
class Shader;

/// Counts of the work sent to GL since the last ResetStats.
struct GraphicsStats {
    uint32_t drawCalls = 0;
    uint32_t triangles = 0;
    uint32_t stateChanges = 0;
};

/// What the graphics driver reported when the last device was made: its version text and whether it decodes ASTC
/// (the KHR LDR extension). Empty and false before any device existed.
struct GraphicsInfo {
    std::string version;
    bool astc = false;
};

/// The GL state the renderer draws with: target, viewport, scissor, blend, program, texture and buffers. Redundant
/// changes are skipped. Needs the window's GL context to be current for its whole life.
class GraphicsDevice {
public:
    GraphicsDevice();
    static const GraphicsInfo& Info() { return info; }
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Null draws to the window.
    void BindTarget(const FrameBuffer* target);
    void SetViewport(const PixelRect& rect);
    /// Nothing disables clipping.
    void SetScissor(const std::optional<PixelRect>& rect);
    void SetBlend(BlendMode mode);
    /// Clears the whole target, ignoring the scissor.
    void Clear(const Color& color);
    /// Clears only `area` of the target.
    void Clear(const Color& color, const PixelRect& area);

    void UseShader(const Shader& shader);
    /// Null binds a white texel, so untextured geometry draws with its vertex colour.
    void BindTexture(const Texture* texture);
    void BindGeometry(const GpuBuffer& vertices, const GpuBuffer& indices);
    /// Draws triangles from 32-bit indices of the bound geometry.
    void DrawIndexed(uint32_t firstIndex, uint32_t indexCount);

    /// Reads RGBA8 pixels of the bound target into `out`, rows from the top of `rect` down.
    void ReadPixels(const PixelRect& rect, std::vector<uint8_t>& out) const;
    /// Waits until GL has finished every command sent (for measuring, never in a frame).
    void Finish() const;
    /// Hands the commands sent so far to GL to carry out, without waiting for them.
    void Flush() const;

    /// Forgets what it believes is bound, after other code has used GL directly (a benchmark's bare loop).
    void ForgetState();

    const GraphicsStats& Stats() const { return stats; }
    void ResetStats() { stats = {}; }

private:
    static inline GraphicsInfo info;
    GraphicsStats stats;
    Texture white;
    uint32_t vertexArray = 0;
    // Ids of what is bound; 0 is the window's target.
    uint64_t target = 0;
    uint64_t shader = 0;
    uint64_t texture = 0;
    std::optional<PixelRect> viewport;
    std::optional<PixelRect> scissor;
    bool scissorEnabled = false;
    std::optional<BlendMode> blend;
};

}  // namespace Engine
