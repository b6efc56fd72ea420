#pragma once
// The step that drives the animators of a sequence's targets.
#include <string>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

enum class AnimUsageMode : int32_t { Animation = 0, Trigger = 1, Bool = 2, Float = 3 };

/// For the view of each target entity, then each UI target, finds the first animator on it or below it and plays
/// the state `AnimationName`, sets the trigger of that name, or sets the parameter of that name to `IsEnabled` or
/// `Value`. An object without an animator, or without that state, is logged as a warning and passed over; the
/// step always completes at once.
class TutorialActionPlayAnim : public TutorialAction {
    DESCRIBED(TutorialActionPlayAnim, TutorialAction)

public:
    static constexpr const char* Name = "Visual/PlayAnim";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override { return "PlayAnim: " + AnimationName; }

    std::string AnimationName = "idle";
    AnimUsageMode UsageMode = AnimUsageMode::Animation;
    bool IsEnabled = true;
    float Value = 0;

protected:
    void Begin() override;

private:
    void Drive(Engine::Node& object) const;
};

}  // namespace Dravik
