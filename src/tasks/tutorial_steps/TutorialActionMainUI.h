#pragma once
// A scripted step that hides or shows the parts of the heads-up display.
#include <string>
#include <string_view>
#include <vector>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Hides every part of the heads-up display except `parts` (or, with `show`, shows every always-visible part
/// except them) for as long as its sequence runs, then completes at once. The request is dropped when the
/// sequence's root stops.
class TutorialActionMainUI : public TutorialAction {
    DESCRIBED(TutorialActionMainUI, TutorialAction)

public:
    static constexpr const char* Name = "Windows/ShowHideMainUI";
    std::string_view EditorPath() const override { return Name; }
    /// What the list means for the current setting.
    std::string_view GetPartsLabel() const { return show ? "Ignored Parts" : "Remaining Parts"; }

    bool show = false;
    std::vector<std::string> parts;

protected:
    void Begin() override;

private:
    void ResetSetHidden(ITutorialStageController* controller);
};

}  // namespace Dravik
