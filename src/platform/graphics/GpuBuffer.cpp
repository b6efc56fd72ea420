#include "platform/graphics/GpuBuffer.h"

#include "platform/graphics/Gl.h"

namespace Engine {

namespace {
GLenum Target(BufferKind kind) { return kind == BufferKind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER; }
}  // namespace

GpuBuffer::GpuBuffer(BufferKind bufferKind) : kind(bufferKind) {
    glGenBuffers(static_cast<GLsizei>(kRing), handles.data());
}

GpuBuffer::~GpuBuffer() {
    if (handles[0]) glDeleteBuffers(static_cast<GLsizei>(kRing), handles.data());
}

void GpuBuffer::Bind() const { glBindBuffer(Target(kind), handles[current]); }

void GpuBuffer::Upload(const void* data, size_t bytes) {
    current = (current + 1) % kRing;
    Bind();
    if (bytes > capacities[current]) {
        // Room for some growth, so that a scene that adds a little each frame does not reallocate each frame.
        const size_t capacity = bytes + bytes / 4;
        glBufferData(Target(kind), static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        capacities[current] = capacity;
    }
    if (bytes) glBufferSubData(Target(kind), 0, static_cast<GLsizeiptr>(bytes), data);
    size = bytes;
}

}  // namespace Engine
