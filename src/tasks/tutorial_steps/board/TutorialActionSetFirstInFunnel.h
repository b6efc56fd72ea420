#pragma once
// The step that puts one element at the head of a board's funnel.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;
class EntityData;

/// Moves the first element of `elementData` in the funnel of the player's board `boardData` to the front,
/// keeping the others in order behind it, then completes. Without such an element nothing moves; without the
/// board entity it logs an error.
class TutorialActionSetFirstInFunnel : public TutorialAction {
    DESCRIBED(TutorialActionSetFirstInFunnel, TutorialAction)

public:
    static constexpr const char* Name = "Merge/SetFirstInFunnel";
    std::string_view EditorPath() const override { return Name; }

    ElementData* elementData = nullptr;
    EntityData* boardData = nullptr;

protected:
    void Begin() override;
};

}  // namespace Dravik
