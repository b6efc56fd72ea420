#pragma once
// The step that waits until given elements lie on a board, and can make them targets.
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "board/model/IBoard.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class Board;
class ElementData;
class EntityData;
class UIBoard;

enum class WaitItemMode : int32_t { Enabled = 0, Disabled = 1, Any = 2 };

/// Waits until the board of the player's entity `mergeContext` holds an element of `_data` in the wanted state
/// (unlocked and movable, neither, or any), at once or when one is added. With `setAsTarget` it then appends the
/// views of those elements to the UI targets on the next frame and completes. Without the board entity, or
/// without a merge window showing it when targets are due, it logs an error and completes.
class TutorialConditionWaitItemInBoard : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitItemInBoard, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/WaitItemInBoard";
    std::string_view EditorPath() const override { return Name; }

    EntityData* mergeContext = nullptr;
    std::vector<ElementData*> _data;
    bool setAsTarget = false;
    WaitItemMode mode = WaitItemMode::Enabled;
    std::shared_ptr<Dravik::Board> board;
    Engine::Ref<Dravik::UIBoard> uiBoard;

    bool IsTarget(const IElement& element) const;

protected:
    void Begin() override;
    void End() override;

private:
    void Added(const ElementPtr& element);
    void SetTarget(std::vector<ElementPtr> elements);
    void AppendTargets(const std::vector<ElementPtr>& elements);
    bool waiting = false;
};

}  // namespace Dravik
