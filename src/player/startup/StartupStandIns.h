#pragma once
// Start-up pieces with no behaviour of their own on the desktop.
#include "engine/scene/Component.h"

namespace Dravik {

/// Logs on its first frame that the social network's start is complete; the network's adapter is what starts it.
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
