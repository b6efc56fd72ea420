#pragma once
// A button that reports the start of a press.
#include "base/Event.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

/// Raises `OnPressed` as a press begins, after the button's own press handling.
class LongPressButton : public Engine::Button {
    DESCRIBED(LongPressButton, Engine::Button)

public:
    void OnPointerDown(Engine::PointerEventData& data) override;

    Engine::Event<> OnPressed;
};

}  // namespace Dravik
