#pragma once
// A check box.
#include "base/Event.h"
#include "base/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A tap toggles the tick and reports the new state; setting `Active` from code reports nothing.
class CheckBoxButton : public Engine::Component, public Engine::IPointerClickHandler {
    DESCRIBED(CheckBoxButton, Engine::Component)

public:
    bool Active() const;
    void Active(bool value);
    void OnPointerClick(Engine::PointerEventData& data) override;

    Engine::Event<bool> OnChange;

private:
    Engine::Ref<Engine::Node> checkImage;
};

}  // namespace Dravik
