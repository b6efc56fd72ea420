#pragma once
// The step that makes a board element a target of its sequence.
#include "base/Math.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;
class EntityData;
class IElement;
class UIBoard;
class UIBoardElement;

enum class BoardSelectMode : int32_t { Position = 0, Type = 1 };

/// Adds the view of one board element to the UI targets, once, and lets the camera admit it: the element in cell
/// `elementPosition`, or the first view (in the board view's order) that is not a target yet and whose element
/// matches `elementData`, `isEnable` and `state`. An empty cell, a missing match or an element without a view
/// adds nothing; a missing window or context is logged. It always completes at once.
class TutorialActionSelectMergeElement : public TutorialAction {
    DESCRIBED(TutorialActionSelectMergeElement, TutorialAction)

public:
    static constexpr const char* Name = "Merge/Board Select";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;
    bool PositionMode() const { return itemMode == BoardSelectMode::Position; }

    BoardSelectMode itemMode = BoardSelectMode::Position;
    Engine::IVec2 elementPosition{0, 0};
    ElementData* elementData = nullptr;
    bool isEnable = true;
    TypeSerialized state;
    EntityData* boardData = nullptr;

protected:
    void Begin() override;

private:
    UIBoardElement* FindByType(const UIBoard& board) const;
    bool Matches(const IElement& element) const;
};

}  // namespace Dravik
