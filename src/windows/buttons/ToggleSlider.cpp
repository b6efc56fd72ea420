/*
 * Listens to its own mode changes and mirrors them to the animator.
 */
#include "windows/buttons/ToggleSlider.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ToggleSlider)

void ToggleSlider::Describe(Engine::Type<ToggleSlider>& type) {
    type.Field("nameIsOnBool", &ToggleSlider::nameIsOnBool);
    type.Field("animator", &ToggleSlider::animator);
}

void ToggleSlider::OnEnable() {
    ModeSwitcher::OnEnable();
    OnSetMode.Add(this, &ToggleSlider::RefreshAnimator);
    Refresh(false);
    // Raised by hand so that the animator takes the present mode on enabling, without waiting for
    // a change; other listeners hear it too.
    OnSetMode.Raise(Mode());
}

void ToggleSlider::RefreshAnimator(int mode) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("isOn", mode == 1);
}

}  // namespace Dravik
