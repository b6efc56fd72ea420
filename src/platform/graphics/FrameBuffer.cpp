#include "platform/graphics/FrameBuffer.h"

#include "platform/graphics/Gl.h"
#include "platform/graphics/GraphicsContext.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

FrameBuffer::FrameBuffer(int width, int height)
    : color(width, height, nullptr, TextureOptions{.premultiply = false, .mipmaps = false}) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &handle);
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Handle(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &handle);
        throw std::runtime_error(fmt::format("render target {}x{} is incomplete (0x{:04x})", width, height, status));
    }
}

FrameBuffer::~FrameBuffer() {
    // A name of a context that is gone names nothing, or another target, in the current one.
    if (handle && color.Context() == GraphicsContext::Current()) glDeleteFramebuffers(1, &handle);
}

}  // namespace Engine
