#pragma once
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system on its node for the scene cameras, each particle a sprite quad facing the camera.
/// It sorts like any renderable, at its node's position. Without a particle system beside it, it draws nothing.
class ParticleRenderer : public Renderable {
    DESCRIBED(ParticleRenderer, Renderable)

public:
    void Submit(RenderContext& context) override;
    bool WorldBounds(Bounds& out) const override;

private:
    std::vector<Vertex> scratch;
};

}  // namespace Engine
