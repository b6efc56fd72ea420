#include "platform/graphics/GraphicsDevice.h"

#include <string_view>

#include "platform/graphics/FrameBuffer.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/GpuBuffer.h"
#include "platform/graphics/Shader.h"

#include <cstddef>
#include <cstring>

namespace Engine {

namespace {
constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
}

GraphicsDevice::GraphicsDevice()
    : white(1, 1, kWhite, TextureOptions{.premultiply = false, .mipmaps = false, .linear = false}) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    CheckGl("graphics device set-up");
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    info.version = version ? version : "";
    info.astc = false;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_KHR_texture_compression_astc_ldr") info.astc = true;
    }
    CheckGl("graphics device report");
}

GraphicsDevice::~GraphicsDevice() {
    glBindVertexArray(0);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

void GraphicsDevice::ForgetState() {
    target = UINT64_MAX;
    shader = 0;
    texture = 0;
    viewport.reset();
    blend.reset();
    // Scissoring is switched off and forgotten alike.
    glDisable(GL_SCISSOR_TEST);
    scissorEnabled = false;
    scissor.reset();
}

void GraphicsDevice::BindTarget(const FrameBuffer* frameBuffer) {
    const uint64_t id = frameBuffer ? frameBuffer->Id() : 0;
    if (id == target) return;
    target = id;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer ? frameBuffer->Handle() : 0);
    viewport.reset();
    ++stats.stateChanges;
}

void GraphicsDevice::SetViewport(const PixelRect& rect) {
    if (viewport == rect) return;
    viewport = rect;
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

void GraphicsDevice::SetScissor(const std::optional<PixelRect>& rect) {
    if (!rect) {
        if (scissorEnabled) glDisable(GL_SCISSOR_TEST);
        scissorEnabled = false;
        return;
    }
    if (!scissorEnabled) glEnable(GL_SCISSOR_TEST);
    scissorEnabled = true;
    if (scissor == rect) return;
    scissor = rect;
    glScissor(rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0));
    ++stats.stateChanges;
}

void GraphicsDevice::SetBlend(BlendMode mode) {
    if (blend == mode) return;
    blend = mode;
    switch (mode) {
        case BlendMode::Normal:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
    }
    ++stats.stateChanges;
}

void GraphicsDevice::Clear(const Color& color) {
    if (scissorEnabled) glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissorEnabled) glEnable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Clear(const Color& color, const PixelRect& area) {
    const std::optional<PixelRect> kept = scissorEnabled ? scissor : std::nullopt;
    SetScissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    SetScissor(kept);
}

void GraphicsDevice::UseShader(const Shader& program) {
    if (shader == program.Id()) return;
    shader = program.Id();
    glUseProgram(program.Handle());
    ++stats.stateChanges;
}

void GraphicsDevice::BindTexture(const Texture* bound) {
    if (!bound || !bound->Handle()) bound = &white;
    if (texture == bound->Id()) return;
    texture = bound->Id();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, bound->Handle());
    ++stats.stateChanges;
}

void GraphicsDevice::BindGeometry(const GpuBuffer& vertexBuffer, const GpuBuffer& indexBuffer) {
    // Re-pointing the attributes is cheap and keeps the vertex array right after a buffer was re-created.
    glBindVertexArray(vertexArray);
    vertexBuffer.Bind();
    indexBuffer.Bind();
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

void GraphicsDevice::DrawIndexed(uint32_t firstIndex, uint32_t indexCount) {
    if (!indexCount) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
}

void GraphicsDevice::ReadPixels(const PixelRect& rect, std::vector<uint8_t>& out) const {
    const size_t row = static_cast<size_t>(std::max(rect.width, 0)) * 4;
    const size_t rows = static_cast<size_t>(std::max(rect.height, 0));
    out.resize(row * rows);
    if (out.empty()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    CheckGl("reading pixels");
    std::vector<uint8_t> swap(row);
    for (size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::memcpy(swap.data(), &out[top * row], row);
        std::memcpy(&out[top * row], &out[bottom * row], row);
        std::memcpy(&out[bottom * row], swap.data(), row);
    }
}

void GraphicsDevice::Finish() const { glFinish(); }

void GraphicsDevice::Flush() const { glFlush(); }

}  // namespace Engine
