#pragma once
// A scene object with a tap action wired in content.
#include "core/interfaces/ClickInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Dravik {

/// Runs the calls wired to its "OnTap" when the map taps it; nothing when none are wired.
class OnTapListener : public Engine::Component, public IClickable {
    DESCRIBED(OnTapListener, Engine::Component)

public:
    void OnTap() override { onTap.Invoke(); }

private:
    Engine::ContentEvent<> onTap;
};

}  // namespace Dravik
