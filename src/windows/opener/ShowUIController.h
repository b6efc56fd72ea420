#pragma once
// A button that opens a chosen window: the bank on an item's page, an entity's window for the player's entity of
// a kind, or any window plainly.
#include <cstdint>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Dravik {

class WindowBase;

/// Replaces its button's handlers with `ShowInterface`. Without its button or its window class it logs an error
/// when it comes alive and stays inert; a class with no registered window makes the taps do nothing.
class ShowUIController : public Engine::Component {
    DESCRIBED(ShowUIController, Engine::Component)

public:
    void ShowInterface();

    Engine::Ref<Engine::Button> button;
    bool closeAllWindows = false;
    /// The window's exact class.
    TypeSerialized Target;
    bool BankPage = false;
    int32_t ItemID = 0;
    int32_t entityID = 0;

protected:
    void OnCreate() override;

private:
    Engine::Ref<WindowBase> window;
};

}  // namespace Dravik
