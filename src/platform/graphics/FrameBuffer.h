#pragma once
#include "platform/graphics/Texture.h"

#include <cstdint>

namespace Engine {

/// An off-screen render target whose colour texture (RGBA8, or R8 where one channel is enough) can be drawn later
/// (its first row is the bottom of what was drawn, so draw it with v flipped), with a depth buffer of 16 or 24 bits
/// when asked (0: none). Construction throws std::runtime_error when the driver rejects the target or the depth.
class FrameBuffer {
public:
    FrameBuffer(int width, int height, TextureFormat format = TextureFormat::Rgba8, int depthBits = 0);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    const Texture& ColorTexture() const { return color; }
    int Width() const { return color.Width(); }
    int Height() const { return color.Height(); }
    uint32_t Handle() const { return handle; }
    uint64_t Id() const { return id; }
    int DepthBits() const { return depthBits; }

private:
    Texture color;
    uint32_t handle = 0;
    uint32_t depth = 0;
    int depthBits = 0;
    uint64_t id = NextGraphicsId();
};

}  // namespace Engine
