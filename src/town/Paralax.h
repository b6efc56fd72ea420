#pragma once
// A background layer that moves against the town camera.
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderable;
}

namespace Dravik {

/// Follows the camera's movement along its right and up axes by a fraction of it, may drift on its own, and hides
/// below a height that grows with the zoom. Without a camera rig it waits for one.
class Paralax : public Engine::Component {
    DESCRIBED(Paralax, Engine::Component)

public:
    Engine::Vec2 ParalaxLevel{0.1f, 0.05f};
    Engine::Vec2 ParalaxOffset{0, 0};
    Engine::Vec2 Speed{0, 0};
    /// The drift wraps after this length along each axis.
    Engine::Vec2 Size{1, 1};
    Engine::Ref<Engine::Renderable> DisabledMesh;
    bool DisableChildObjects = false;
    /// The height below which the layer hides, at zoom 0 and at zoom 1.
    Engine::Vec2 YBorder{0, 0};

    bool IsVisible() const { return isVisible; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void OnCameraUpdate();

    Engine::Vec3 startPosition{0};
    bool isVisible = true;
    Engine::Vec3 right{1, 0, 0};
    Engine::Vec3 up{0, 1, 0};
    Engine::Vec3 paralaxCenter{0};
    bool isAnimated = false;
    bool subscribed = false;
};

}  // namespace Dravik
