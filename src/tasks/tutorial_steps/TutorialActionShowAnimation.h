#pragma once
// The step that shows a gesture over the sequence's first UI target for a while.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

enum class ShowAnimationType : int32_t { Zoom = 0 };

/// Shows the zoom gesture ("FloatingHandZoom" of the pointer pool) on the first UI target for `duration`
/// seconds, then puts it back; without a first UI target it shows nothing. It completes at once.
class TutorialActionShowAnimation : public TutorialAction {
    DESCRIBED(TutorialActionShowAnimation, TutorialAction)

public:
    static constexpr const char* Name = "Misc/Animation";
    std::string_view EditorPath() const override { return Name; }

    ShowAnimationType Type = ShowAnimationType::Zoom;
    float duration = 5;

protected:
    void Begin() override;
};

}  // namespace Dravik
