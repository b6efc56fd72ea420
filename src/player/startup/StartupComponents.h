#pragma once
// The loading scene's two small components: the social network's start log and the debug hotkeys' slot.
#include "engine/scene/Component.h"

namespace Dravik {

/// Logs on its first frame that the social network's start is complete; the network's adapter is what starts it.
class FBConnector : public Engine::Component {
    DESCRIBED(FBConnector, Engine::Component)

protected:
    void OnStart() override;
};

/// The debug hotkeys' component: empty, it only has to be there for the loading scene.
class DebugHotkeys : public Engine::Component {
    DESCRIBED(DebugHotkeys, Engine::Component)
};

}  // namespace Dravik
