#pragma once
#include <cstddef>
#include <cstdint>

namespace Engine {

enum class BufferKind : uint8_t { Vertices, Indices };

/// A GL buffer of vertices or indices that is refilled whole each time it changes. Needs a current GL context.
class GpuBuffer {
public:
    explicit GpuBuffer(BufferKind kind);
    ~GpuBuffer();
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    /// One upload: the whole of `bytes` replaces what the buffer held.
    void Upload(const void* data, size_t bytes);
    void Bind() const;

    BufferKind Kind() const { return kind; }
    size_t Size() const { return size; }

private:
    BufferKind kind;
    uint32_t handle = 0;
    size_t size = 0;
};

}  // namespace Engine
