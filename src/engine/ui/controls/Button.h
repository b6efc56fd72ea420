#pragma once
// A widget that does something when tapped: a click on an interactable button calls onClick, content's calls
// first. A tap on a button that is not interactable is taken and does nothing, so it does not reach what is behind.
#include "engine/scene/ContentEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    DESCRIBED(Button, Selectable)

public:
    ContentEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    /// Clicks from code, as a tap would (nothing when the button is not usable).
    void Click();
};

}  // namespace Engine
