#pragma once
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Looks at `Target` every frame and stretches its local z to the distance: a connector between two objects.
class LookAtRealtime : public Engine::Component {
    DESCRIBED(LookAtRealtime, Engine::Component)

public:
    Engine::Ref<Engine::Node> Target;

protected:
    void Update() override;
};

}  // namespace Dravik
