#pragma once
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Keeps its object upright in the world whatever its parents do: no rotation at the start and every frame.
class LookDown : public Engine::Component {
    DESCRIBED(LookDown, Engine::Component)

protected:
    void OnStart() override;
    void Update() override;
};

/// Keeps the world turn and tilt its object started with, without roll, whatever its parents do.
class LookDownKeepAngles : public LookDown {
    DESCRIBED(LookDownKeepAngles, LookDown)

public:
    /// The world Euler angles at the start, in degrees from 0 to 360.
    Engine::Vec3 identity{0};

protected:
    void OnStart() override;
    void Update() override;
};

}  // namespace Dravik
