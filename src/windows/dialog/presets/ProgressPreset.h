#pragma once
// The dialog that shows a running timer of a building.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/sprites/SpriteHandle.h"
#include "gui/requests/GUIController.h"
#include "windows/dialog/presets/UIDialogPresets.h"

namespace Dravik {

/// Answers a request to show the progress of a timer: the title, a line of text, the bar with the time left and,
/// when a speed-up is given, its gem button (the price of the time left). The dialog closes when the time is up
/// or the speed-up is taken. A price function and a tap speed-up are not offered here: the button asks the
/// time-left price of the game's pricing.
class ProgressPreset : public UIDialogPresets::Preset {
    DESCRIBED(ProgressPreset, UIDialogPresets::Preset)

public:
    void Init(UIDialogPresets& owner) override;
    void ShowProgress(const std::any& entity, int64_t finishTime, int32_t length, const std::string& name,
                      GUIController::Callback speedUp, std::function<double()> price,
                      std::function<int64_t()> tapSpeedUp);

    /// The line above the bar; none when empty.
    std::string messageText;
    Engine::SpriteHandle icon;
};

}  // namespace Dravik
