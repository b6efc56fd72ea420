#pragma once
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class WindowBase;

/// The close button of a window: hidden while a lesson holds the window open (`WindowHold`) and shown again once
/// the hold ends. Outside a window it changes nothing.
class WindowCloseButton : public Engine::Component {
    DESCRIBED(WindowCloseButton, Engine::Component)

protected:
    void OnCreate() override;

private:
    void Changed(WindowBase* changed);

    Engine::Ref<WindowBase> window;
};

}  // namespace Dravik
