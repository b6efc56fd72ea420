#pragma once
#include "engine/ui/controls/Button.h"
#include "gui/requests/HintData.h"

namespace Dravik {

/// Shows a hint about its own object when its button is tapped; nothing happens while no hint window serves it.
class ShowHintController : public Engine::Component {
    DESCRIBED(ShowHintController, Engine::Component)

public:
    HintData data;
    Engine::Ref<Engine::Button> button;

protected:
    void OnCreate() override;

private:
    void Clicked();
};

}  // namespace Dravik
