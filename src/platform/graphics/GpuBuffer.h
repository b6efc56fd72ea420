#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

enum class BufferKind : uint8_t { Vertices, Indices };

/// A GL buffer of vertices or indices that is refilled whole each time it changes. Needs a current GL context.
/// Behind it is a ring of GL buffers that keep their storage: each upload writes into the next one, which the
/// driver drew from several uploads ago, so it neither waits for a draw in flight nor allocates (and faults in) fresh
/// storage every frame; a buffer grows only when an upload outgrows it.
class GpuBuffer {
public:
    explicit GpuBuffer(BufferKind kind);
    ~GpuBuffer();
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    /// One upload: the whole of `bytes` replaces what the buffer held.
    void Upload(const void* data, size_t bytes);
    /// Binds the buffer of the last upload.
    void Bind() const;

    BufferKind Kind() const { return kind; }
    size_t Size() const { return size; }

private:
    // A camera or two draws each frame, and up to three frames are in flight.
    static constexpr size_t kRing = 8;

    BufferKind kind;
    std::array<uint32_t, kRing> handles{};
    std::array<size_t, kRing> capacities{};
    size_t current = 0;
    size_t size = 0;
};

}  // namespace Engine
