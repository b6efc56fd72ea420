#pragma once
// A place where ready buttons take turns.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Node;
}  // namespace Engine

namespace Dravik {

class IRotatingButton;

/// Shows one ready button of its list at a time for `timer` seconds, hides it with an animation, pauses and moves
/// on to the next ready one; a tap on a shown button hides it at once. With no button ready it tries again after
/// `delayRepeat` seconds. An object without a rotating button is skipped.
class ButtonsBox : public Engine::Component {
    DESCRIBED(ButtonsBox, Engine::Component)

public:
    /// The button shown now, if any.
    Engine::Node* Shown() const { return shown.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeButton();
    IRotatingButton* Choose();
    void ShowButton(Engine::Node* button);
    void HideStep();
    void AfterHide();
    void HideAll();
    void Queue(void (ButtonsBox::*step)(), int seconds);

    /// The buttons' objects; each holds a rotating button.
    std::vector<Engine::Ref<Engine::Node>> _buttons;
    Engine::Ref<Engine::Animator> _animator;
    std::string hideTrigger = "hide";
    std::string showTrigger = "show";
    int timer = 0;
    int delayHidden = 0;
    int delayRepeat = 300;
    Engine::Ref<Engine::Node> shown;
};

}  // namespace Dravik
