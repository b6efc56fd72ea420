#pragma once
// A designer-picked look for some element entries: an animated picture and control over the state views.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Engine {
class Animator;
}
namespace Engine::Ui {
class Image;
}

namespace Dravik {

class UIElementStateViews;

/// For the entries it lists, turns the animator's "enabled" on, shows a copy of the icon to animate and hides or
/// shows the state views; for any other element it stays off.
class UICustomElementView : public UIBoardElementComponent {
    DESCRIBED(UICustomElementView, UIBoardElementComponent)

public:
    /// The names of the entries this look is for.
    std::vector<std::string> elementData;
    bool useDublicateImageForAnimationPurpose = false;
    Engine::Ref<Engine::Ui::Image> ImageDublicate;
    bool takeControlOverStatesViews = false;
    Engine::Ref<Engine::Node> statesTransform;
    bool notTakeControlOverCertainStateViews = false;
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void TurnOff();

    ElementPtr element;
    Engine::Ref<UIElementStateViews> stateView;
};

}  // namespace Dravik
