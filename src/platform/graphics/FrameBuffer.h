#pragma once
#include "platform/graphics/Texture.h"

#include <cstdint>

namespace Engine {

/// An off-screen RGBA8 render target whose colour texture can be drawn later (its first row is the bottom of what was
/// drawn, so draw it with v flipped). Construction throws std::runtime_error when the driver rejects the target.
class FrameBuffer {
public:
    FrameBuffer(int width, int height);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    const Texture& ColorTexture() const { return color; }
    int Width() const { return color.Width(); }
    int Height() const { return color.Height(); }
    uint32_t Handle() const { return handle; }
    uint64_t Id() const { return id; }

private:
    Texture color;
    uint32_t handle = 0;
    uint64_t id = NextGraphicsId();
};

}  // namespace Engine
