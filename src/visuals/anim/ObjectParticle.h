#pragma once
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dravik {

/// A piece that flies, spins, falls, bounces and fades over its `Life` seconds and is then destroyed. With no
/// life it stays opaque and lives on; once it has bounced to rest the component removes itself.
class ObjectParticle : public Engine::Component {
    DESCRIBED(ObjectParticle, Engine::Component)

public:
    /// Seconds; 0 or less: lives on.
    float Life = 0;
    /// Degrees per second about its own axes.
    Engine::Vec3 AngleSpeed{0};
    /// Local units per second.
    Engine::Vec3 Speed{0};
    Engine::Vec3 Gravity{0};
    /// Factors applied to the speed every frame.
    Engine::Vec3 Drag{1};
    bool UseBounce = false;
    Engine::Vec3 BounseKoef{0.9f, -0.5f, 0.9f};
    float Time = 0;
    float FloorLevel = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> Spr;
};

}  // namespace Dravik
