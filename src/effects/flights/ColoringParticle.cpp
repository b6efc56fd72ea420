/*
 * Applies one colour to several particle systems and fits the object's scale to the camera's zoom.
 */
#include "effects/flights/ColoringParticle.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(ColoringParticle)

void ColoringParticle::Describe(Engine::Type<ColoringParticle>& type) {
    type.Field("particles", &ColoringParticle::particles);
}

void ColoringParticle::color(Engine::Color value) {
    for (const auto& system : particles) {
        if (!system) continue;
        // The alpha of the given colour is ignored; the range always runs from 1 down to 0.75.
        system->color.min = Engine::Color{value.r, value.g, value.b, 1};
        system->color.max = Engine::Color{value.r, value.g, value.b, 0.75f};
    }
    const Engine::WorldCamera* camera = GameCamera::Camera();
    if (!camera) return;
    // A camera size of 2.5 gives 0.2 + 0.8 * 0.5 = 0.6.
    const float scale = 0.2f + 0.8f * std::clamp(camera->Size() / 5.0f, 0.0f, 1.0f);
    GetNode().SetLocalScale(Engine::Vec3(scale));
}

}  // namespace Dravik
