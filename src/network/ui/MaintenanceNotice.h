#pragma once
// The notice the town shows while the game server is under maintenance.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Shows its `panel` while the server answers "technical works" and hides it as soon as an answer comes without
/// it; the game plays on meanwhile. Without a panel it shows nothing.
class MaintenanceNotice : public Engine::Component {
    DESCRIBED(MaintenanceNotice, Engine::Component)

public:
    Engine::Ref<Engine::Node> panel;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dravik
