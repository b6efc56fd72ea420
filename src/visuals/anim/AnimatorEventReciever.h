#pragma once
// A relay from animation events to code.
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Animation events call `MakeEvent` by name; code listens to `onEvent`.
class AnimatorEventReciever : public Engine::Component {
    DESCRIBED(AnimatorEventReciever, Engine::Component)

public:
    void MakeEvent(std::string eventName);

    Engine::Event<const std::string&> onEvent;
};

}  // namespace Dravik
