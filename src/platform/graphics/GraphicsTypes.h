#pragma once
// Plain types shared by the graphics device and the renderer; no GL headers here.
#include <cstdint>

namespace Engine {

/// One vertex of every batched mesh: position, texture coordinate and a premultiplied RGBA8 colour (R first in memory).
struct Vertex {
    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
    uint32_t color = 0xffffffff;
};
static_assert(sizeof(Vertex) == 24);

/// How a draw combines with what is already there. Every colour is premultiplied by its alpha.
enum class BlendMode : uint8_t { Normal, Additive, Opaque };

/// A rectangle of whole pixels, origin bottom left (GL's viewport and scissor convention).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
};

enum class TextureFormat : uint8_t { Rgba8, R8 };

/// A number for each GL object made in this process, never reused: the device remembers what is bound by it, since a
/// new object may take the address or the GL name of one just deleted.
inline uint64_t NextGraphicsId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace Engine
