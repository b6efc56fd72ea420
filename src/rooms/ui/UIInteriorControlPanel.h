#pragma once
// The stage control panel of the room windows: pays a stage and offers its looks.
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Raises `OnNeedClose` once it has finished: a look was picked, or the chooser's back button was pressed.
class UIInteriorControlPanel : public Engine::Component {
    DESCRIBED(UIInteriorControlPanel, Engine::Component)

public:
    Engine::Event<> OnNeedClose;
};

}  // namespace Dravik
