#include "engine/particles/ParticleRenderer.h"

#include <cstring>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/cameras/SceneCamera.h"

namespace Engine {

DESCRIBE(ParticleRenderer)

void ParticleRenderer::Describe(Type<ParticleRenderer>&) {}

bool ParticleRenderer::WorldBounds(Bounds& out) const {
    const auto* system = GetComponent<ParticleSystem>();
    // Nothing alive: asked anyway, and draws nothing.
    return system && system->WorldBounds(out.min, out.max);
}

void ParticleRenderer::Submit(RenderContext& context) {
    auto* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    system->ResolveSprites();
    // The view matrix's first two rows are the camera's right and up in the world.
    const Mat4 view = context.camera.ViewMatrix();
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    scratch.clear();
    const uint32_t quads = system->BuildQuads(Mat4(1), right, up, scratch);
    if (quads == 0) return;
    const DrawParams params = context.Params(system->DrawMaterial(), system->SpriteTexture(), Key(context.layers));
    std::memcpy(context.queue.AddQuads(params, quads), scratch.data(), scratch.size() * sizeof(Vertex));
}

}  // namespace Engine
