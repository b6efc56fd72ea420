#pragma once
// The step that waits for a full board, or for a free cell.
#include "board/model/IBoard.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class EntityData;
class MergeContext;

/// Waits until the board of the player's entity `boardData` is full, or, with `invert`, has a free cell: at once,
/// after an addition, or (with `invert`) at the first frame that finds a cell free, since a removal is announced
/// while its element still counts. An element only replaced in its cell frees nothing. Without the board entity
/// it logs an error and completes.
class TutorialConditionFullBoard : public TutorialCondition {
    DESCRIBED(TutorialConditionFullBoard, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/FullBoard";
    std::string_view EditorPath() const override { return Name; }

    EntityData* boardData = nullptr;
    bool invert = false;
    Engine::Ref<MergeContext> mergeContext;

protected:
    void Begin() override;
    void StageUpdate() override { Check(); }
    void End() override;

private:
    void Changed(const ElementPtr&) { Check(); }
    void Check();
};

}  // namespace Dravik
