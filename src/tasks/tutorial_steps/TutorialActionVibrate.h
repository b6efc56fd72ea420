#pragma once
// The step that makes the device vibrate.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Makes the device vibrate once, then completes; a device without a vibrator stays still.
class TutorialActionVibrate : public TutorialAction {
    DESCRIBED(TutorialActionVibrate, TutorialAction)

public:
    static constexpr const char* Name = "Misc/Vibration";
    std::string_view EditorPath() const override { return Name; }

protected:
    void Begin() override;
};

}  // namespace Dravik
