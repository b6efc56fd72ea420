#include "engine/render/Renderer.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/cameras/Camera.h"
#include "platform/graphics/FrameBuffer.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/graphics/Shader.h"

#include <cstring>

namespace Engine {

Renderer::Renderer(GraphicsDevice& graphicsDevice) : device(graphicsDevice) {}

Renderer::~Renderer() = default;

const Shader* Renderer::ShaderFor(const std::shared_ptr<const ShaderSource>& source) {
    const auto found = shaders.find(source.get());
    if (found != shaders.end()) return found->second.shader.get();
    // Holding the source keeps its address from being reused by another while it is a key here.
    CompiledShader& compiled = shaders[source.get()];
    compiled.source = source;
    try {
        compiled.shader = std::make_unique<Shader>(source->name, source->vertex.c_str(), source->fragment.c_str());
    } catch (const std::exception& e) {
        Log::Exception(e, "renderer");
    }
    return compiled.shader.get();
}

void Renderer::Render(RenderQueue& queue, const Camera& camera, const FrameBuffer* target) {
    queue.Sort();
    queue.BuildBatches();
    stats.items += static_cast<uint32_t>(queue.ItemCount());
    if (queue.Batches().empty()) return;
    device.BindTarget(target);
    device.SetViewport(camera.ViewportPixels());
    vertexBuffer.Upload(queue.Vertices().data(), queue.Vertices().size() * sizeof(Vertex));
    // Indices of a steady scene repeat frame after frame; sending them again would cost a buffer of the driver's.
    const std::vector<uint32_t>& indices = queue.Indices();
    if (indices.size() != uploadedIndices.size() ||
        std::memcmp(indices.data(), uploadedIndices.data(), indices.size() * sizeof(uint32_t)) != 0) {
        indexBuffer.Upload(indices.data(), indices.size() * sizeof(uint32_t));
        uploadedIndices.assign(indices.begin(), indices.end());
    }
    device.BindGeometry(vertexBuffer, indexBuffer);
    stats.vertices += static_cast<uint32_t>(queue.Vertices().size());
    const Mat4 viewProjection = camera.ViewProjection();
    const Material* lastMaterial = nullptr;
    const PropertyBlock* lastProperties = nullptr;
    const Shader* shader = nullptr;
    for (const Batch& batch : queue.Batches()) {
        if (!batch.material) continue;
        if (batch.material != lastMaterial || batch.properties != lastProperties) {
            const bool newMaterial = batch.material != lastMaterial;
            lastMaterial = batch.material;
            lastProperties = batch.properties;
            if (newMaterial) {
                shader = batch.material->Shader() ? ShaderFor(batch.material->Shader()) : nullptr;
                if (!shader) continue;
                device.UseShader(*shader);
                shader->SetMatrix(shader->UniformLocation("uViewProjection"), viewProjection);
                shader->SetInt(shader->UniformLocation("uTexture"), 0);
                device.SetBlend(batch.material->Blend());
            }
            if (!shader) continue;
            // Uniforms belong to the program, so each material sets all of its own before drawing, and a
            // renderer's overrides go on top; only values the material sets are overridden, so the next batch's
            // material values undo them.
            for (const auto& uniform : batch.material->Uniforms())
                shader->SetVec4(shader->UniformLocation(uniform.name), uniform.value, uniform.components);
            if (batch.properties)
                for (const auto& uniform : batch.properties->Uniforms())
                    if (batch.material->HasUniform(uniform.name))
                        shader->SetVec4(shader->UniformLocation(uniform.name), uniform.value, uniform.components);
        }
        if (!shader) continue;
        device.BindTexture(batch.texture);
        device.SetScissor(batch.clip);
        device.DrawIndexed(batch.firstIndex, batch.indexCount);
        ++stats.batches;
    }
    device.SetScissor(std::nullopt);
}

}  // namespace Engine
