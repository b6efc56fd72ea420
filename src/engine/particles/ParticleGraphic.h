#pragma once
#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system on its node inside an interface canvas, in the canvas's units and order among its
/// siblings. Its quads are rebuilt every frame that particles live; its own colour tints them. Without a particle
/// system beside it, it draws nothing.
class ParticleGraphic : public Graphic {
    DESCRIBED(ParticleGraphic, Graphic)

public:
    const Texture* MainTexture() const override;
    /// Particles never catch pointer rays.
    bool Raycast(Vec2) const override { return false; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void PopulateMesh(std::vector<Vertex>& out) override;

private:
    size_t drawn = 0;
};

}  // namespace Engine
