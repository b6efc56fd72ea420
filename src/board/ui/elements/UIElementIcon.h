#pragma once
// The picture of an element view.
#include "base/Ref.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Engine::Ui {
class Image;
}

namespace Dravik {

class ModeSwitcher;

/// Shows the element's icon (a bubble's wrapped element's), in mode 1 while the element is unlocked and mode 0
/// (grey) while it is locked. An entry without an icon shows its item's icon, or an empty image.
class UIElementIcon : public UIBoardElementComponent {
    DESCRIBED(UIElementIcon, UIBoardElementComponent)

public:
    Engine::Ref<Engine::Ui::Image> _image;
    Engine::Ref<ModeSwitcher> _modeSwitcher;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnEnableChanged(bool enabled);

    ElementPtr bound;
};

}  // namespace Dravik
