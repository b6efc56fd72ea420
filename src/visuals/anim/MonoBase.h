#pragma once
#include "engine/scene/Component.h"

namespace Dravik {

/// An empty component that only hosts timed routines, for code that has no component of its own to run them on.
class MonoBase : public Engine::Component {
    DESCRIBED(MonoBase, Engine::Component)
};

}  // namespace Dravik
