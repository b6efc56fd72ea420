#include "platform/GpuBuffer.h"

#include "platform/Gl.h"

namespace Engine {

namespace {
GLenum Target(BufferKind kind) { return kind == BufferKind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER; }
}  // namespace

GpuBuffer::GpuBuffer(BufferKind bufferKind) : kind(bufferKind) { glGenBuffers(1, &handle); }

GpuBuffer::~GpuBuffer() {
    if (handle) glDeleteBuffers(1, &handle);
}

void GpuBuffer::Bind() const { glBindBuffer(Target(kind), handle); }

void GpuBuffer::Upload(const void* data, size_t bytes) {
    Bind();
    // A fresh store each time lets the driver keep drawing from the previous one without waiting.
    glBufferData(Target(kind), static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    size = bytes;
}

}  // namespace Engine
