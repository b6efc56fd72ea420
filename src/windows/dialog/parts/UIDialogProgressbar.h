#pragma once
// A progress line of a dialog: a plain bar, a storage's growth or a running timer.
#include <memory>
#include <string>

#include "base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/sliders/UIValueSlider.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// Shows a bar with its figures. A timer follows the game clock each second, offers its speed-up (which closes the
/// dialog) when it has one, and runs its end action once when its time is reached, at once if it has passed.
class UIDialogProgressbar : public UIDialogPart {
    DESCRIBED(UIDialogProgressbar, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

protected:
    void OnDisable() override;

private:
    void Tick();

    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<UIValueSlider> slider;
    Engine::Ref<Engine::Text> FillText;
    Engine::Ref<Engine::Button> SpeedUpButton;
    Engine::Ref<Engine::Text> SpeedUpPrice;
    std::shared_ptr<DialogParts::TimerProgressbar> currentTimer;
    /// {0} is the size after the upgrade, {1} the step.
    std::string pattern = "{0}+{1}";
};

}  // namespace Dravik
