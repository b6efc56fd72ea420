#pragma once
#include "engine/scene/Component.h"

namespace Dravik {

/// An empty component that hosts routines which must survive when their owner stops its own.
class MonoBase : public Engine::Component {
    DESCRIBED(MonoBase, Engine::Component)
};

}  // namespace Dravik
