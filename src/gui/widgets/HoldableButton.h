#pragma once
#include "engine/ui/controls/Button.h"

namespace Dravik {

/// A button that reports press and release apart; a button disabled while held still reports the release.
class HoldableButton : public Engine::Button {
    DESCRIBED(HoldableButton, Engine::Button)

public:
    Engine::ContentEvent<> onPress;
    Engine::ContentEvent<> onRelease;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void OnDisable() override;
};

}  // namespace Dravik
