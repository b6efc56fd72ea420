#pragma once
// The step that waits for a merge on any board.
#include "board/model/IBoard.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;

/// Completes at the next merge, or at the next one whose result is `targetData` when that is set.
class TutorialConditionItemMerged : public TutorialCondition {
    DESCRIBED(TutorialConditionItemMerged, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/WaitMerge";
    std::string_view EditorPath() const override { return Name; }

    ElementData* targetData = nullptr;

protected:
    void Begin() override;
    void End() override;

private:
    void Merged(IBoard* board, const ElementPtr& result);
};

}  // namespace Dravik
