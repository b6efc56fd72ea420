#pragma once
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Moves its object by a random amount within ±`MaxOffset` (world space) when it comes alive, then removes itself.
class RandomOffset : public Engine::Component {
    DESCRIBED(RandomOffset, Engine::Component)

public:
    Engine::Vec3 MaxOffset{0};

protected:
    void OnCreate() override;
};

}  // namespace Dravik
