#pragma once
// The step that points at one board element, or shows the drag from one element onto another.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

enum class MergeArrowMode : int32_t { OneItem = 0, TwoItem = 1 };

/// Replaces its root's pointer: a frame around the first UI target that is a board element view, or, in
/// `TwoItem` mode, a hand moving from that view to the next target after it. Without the targets it needs it
/// shows nothing; it always completes at once.
class TutorialActionMergeArrow : public TutorialAction {
    DESCRIBED(TutorialActionMergeArrow, TutorialAction)

public:
    static constexpr const char* Name = "Merge/Arrow";
    std::string_view EditorPath() const override { return Name; }
    bool TwoItemMode() const { return arrowMode == MergeArrowMode::TwoItem; }

    MergeArrowMode arrowMode = MergeArrowMode::OneItem;

protected:
    void Begin() override;
};

}  // namespace Dravik
