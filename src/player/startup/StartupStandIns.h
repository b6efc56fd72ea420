#pragma once
// Start-up pieces with no behaviour of their own on the desktop.
#include "engine/scene/Component.h"

namespace Dravik {

/// Starts the social network's stand-in on its first frame and logs when it is ready.
class FBConnector : public Engine::Component {
    DESCRIBED(FBConnector, Engine::Component)

protected:
    void OnStart() override;
};

/// A placeholder for debug hotkeys; it does nothing.
class DebugHotkeys : public Engine::Component {
    DESCRIBED(DebugHotkeys, Engine::Component)
};

}  // namespace Dravik
