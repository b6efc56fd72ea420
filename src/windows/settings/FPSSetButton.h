#pragma once
// A frame-rate choice of the settings window.
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine
namespace Engine::Ui {
class Image;
}

namespace Dravik {

/// One frame-rate choice: a tap makes `TargetFPS` the town camera's choice (0 or less for the rate that drops
/// while nobody touches), and every enabled choice then shows its mark exactly when it is the current one. Without
/// a town camera nothing changes and no mark shows.
class FPSSetButton : public Engine::Component {
    DESCRIBED(FPSSetButton, Engine::Component)

public:
    void ApplyFPS();
    void RefreshTick();
    int Target() const { return TargetFPS; }
    static const std::vector<FPSSetButton*>& ActiveButtons() { return activeButtons; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> Button;
    int TargetFPS = -1;
    Engine::Ref<Engine::Ui::Image> ActiveMark;

    static inline std::vector<FPSSetButton*> activeButtons = [] {
        std::vector<FPSSetButton*> buttons;
        buttons.reserve(4);
        return buttons;
    }();
};

}  // namespace Dravik
