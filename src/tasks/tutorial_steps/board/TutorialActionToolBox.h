#pragma once
// The steps that set up the tool boxes a sequence points at.
#include <functional>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;
class ToolBoxState;

/// Calls `change` for the tool-box state of each UI target that shows an element currently in one; targets that
/// are no such element are passed over.
void ForEachTargetToolBox(const TutorialUITargets& targets, const std::function<void(ToolBoxState&)>& change);

/// Makes the next successful tap of each targeted tool box drop `elementData` (when its drop table has a row for
/// it), then completes.
class TutorialActionSetForceToolBoxDrop : public TutorialAction {
    DESCRIBED(TutorialActionSetForceToolBoxDrop, TutorialAction)

public:
    static constexpr const char* Name = "Merge/SetForceDrop";
    std::string_view EditorPath() const override { return Name; }

    ElementData* elementData = nullptr;

protected:
    void Begin() override;
};

/// Sets the count of used taps of each targeted tool box to `countTaps`, then completes; a box whose count
/// reaches its limit moves on to its next state.
class TutorialActionSetToolboxTaps : public TutorialAction {
    DESCRIBED(TutorialActionSetToolboxTaps, TutorialAction)

public:
    static constexpr const char* Name = "Merge/SetToolboxTaps";
    std::string_view EditorPath() const override { return Name; }

    int32_t countTaps = 0;

protected:
    void Begin() override;
};

}  // namespace Dravik
