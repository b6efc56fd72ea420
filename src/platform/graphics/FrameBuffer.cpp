#include "platform/graphics/FrameBuffer.h"

#include "platform/graphics/Gl.h"
#include "platform/graphics/GraphicsContext.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

FrameBuffer::FrameBuffer(int width, int height, TextureFormat format, int bits)
    : color(width, height, nullptr, TextureOptions{.format = format, .premultiply = false, .mipmaps = false}),
      depthBits(bits) {
    if (bits != 0 && bits != 16 && bits != 24)
        throw std::runtime_error(fmt::format("render target depth of {} bits: 0, 16 or 24 are made", bits));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &handle);
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Handle(), 0);
    if (bits) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, bits == 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (depth) glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &handle);
        throw std::runtime_error(fmt::format("render target {}x{} is incomplete (0x{:04x})", width, height, status));
    }
}

FrameBuffer::~FrameBuffer() {
    // A name of a context that is gone names nothing, or another target, in the current one.
    if (handle && color.Context() == GraphicsContext::Current()) {
        glDeleteFramebuffers(1, &handle);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
}

}  // namespace Engine
