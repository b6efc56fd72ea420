#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"

namespace Engine {

DESCRIBE(ParticleGraphic)

void ParticleGraphic::Describe(Type<ParticleGraphic>&) {}

void ParticleGraphic::OnEnable() {
    Graphic::OnEnable();
    SetRaycastTarget(false);
}

const Texture* ParticleGraphic::MainTexture() const {
    const auto* system = GetComponent<ParticleSystem>();
    return system ? system->SpriteTexture() : nullptr;
}

void ParticleGraphic::LateUpdate() {
    const auto* system = GetComponent<ParticleSystem>();
    // Once the last particle is gone one more rebuild clears the quads; then nothing until the next emission.
    const size_t live = system ? system->ParticleCount() : 0;
    if (live > 0 || drawn > 0) SetVerticesDirty();
}

void ParticleGraphic::PopulateMesh(std::vector<Vertex>& out) {
    auto* system = GetComponent<ParticleSystem>();
    drawn = 0;
    if (!system) return;
    const Texture* before = system->SpriteTexture();
    system->ResolveSprites();
    if (system->SpriteTexture() != before) SetMaterialDirty();
    if (system->DrawMaterial() != Material()) SetMaterial(system->material);
    const size_t first = out.size();
    drawn = system->BuildQuads(GetNode().WorldToLocal(), {1, 0, 0}, {0, 1, 0}, out);
    const Engine::Color tint = Color();
    if (tint == Engine::Color{}) return;
    for (size_t i = first; i < out.size(); ++i) {
        // Premultiplied bytes: every channel scales by the tint's channel and by its alpha.
        auto* bytes = reinterpret_cast<uint8_t*>(&out[i].color);
        const float factors[4] = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
        for (int c = 0; c < 4; ++c) bytes[c] = static_cast<uint8_t>(bytes[c] * Clamp01(factors[c]) + 0.5f);
    }
}

}  // namespace Engine
