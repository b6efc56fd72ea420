#pragma once
#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Dravik {

class WindowBase;

/// A button that opens its window when it is closed and closes it when it is open. Without its button or its
/// window class it logs an error when it comes alive and does nothing; a class with no registered window makes
/// the taps do nothing.
class SwitchUIController : public Engine::Component {
    DESCRIBED(SwitchUIController, Engine::Component)

public:
    Engine::Ref<Engine::Button> button;
    /// The window's exact class.
    TypeSerialized Target;

    void CloseInterface();

protected:
    void OnCreate() override;

private:
    Engine::Ref<WindowBase> wnd;
};

}  // namespace Dravik
