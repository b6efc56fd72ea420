#pragma once
// Tints a group of particle systems and sizes them with the town camera's zoom.
#include <vector>

#include "base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Setting `color` gives every system a start colour between the colour and a quarter more transparent, and scales
/// the object from 0.2 (camera size 0) to 1 (size 5 and more). Without a town camera the scale is left alone.
class ColoringParticle : public Engine::Component {
    DESCRIBED(ColoringParticle, Engine::Component)

public:
    Engine::Color color() const { return {1, 1, 1, 1}; }
    void color(Engine::Color value);

    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
};

}  // namespace Dravik
