#pragma once
// A two-state switch that slides.
#include <string>

#include "base/Ref.h"
#include "engine/anim/Animator.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// A mode switcher whose animator's "isOn" follows the mode: on for mode 1, off otherwise.
class ToggleSlider : public ModeSwitcher {
    DESCRIBED(ToggleSlider, ModeSwitcher)

protected:
    void OnEnable() override;

private:
    void RefreshAnimator(int mode);

    std::string nameIsOnBool;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Dravik
